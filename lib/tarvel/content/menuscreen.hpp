// What the screens outside the game share: a centred picture, an inner group that appears, and buttons that lead away.
#pragma once

#include "lib/control/button.hpp"
#include "lib/tarvel/content/contentmanager.hpp"
#include "lib/util/env.hpp"
#include "platform/scheduler.hpp"

namespace ombrax {

// Positions are relative to the middle of the content area.
class MenuScreen : public Content {
public:
    Group displayObject_main;

protected:
    struct Exit {
        ContentType to;
        double fadeOut = 1000;
        double fadeIn = 1000;
        bool fadesMusic = true;
    };

    explicit MenuScreen(Shell& shell);

    // Under the inner group, covering the whole display.
    Image& addBackground(std::string_view path);
    // Darkens the background, and keeps touches from it.
    void addDimming(double opacity);
    // At half scale, in the inner group.
    Image& addArt(std::string_view path, Point at);

    Button& addAction(Group& group, std::string_view image, Point at, std::function<void()> action,
                      const ButtonOptions& options = {});
    // Opens the address in the system browser.
    Button& addLink(std::string_view image, Point at, std::string url);
    // A one-push button that leaves after its blink, doing `beforeLeaving` first.
    Button& addExit(Group& group, std::string_view image, Point at, Exit exit, std::function<void()> beforeLeaving = {},
                    std::string_view text = {});

    // Fades the inner group in while it settles from that scale.
    void appear(double fromScale = 1.3, double time = 1000, double delay = 0);

    Handle mainTween;
};

} // namespace ombrax
