// The screen switcher: the only way from one screen to the next, behind a black curtain that swallows touches.
#pragma once

#include "lib/tarvel/content/content.hpp"
#include "lib/tarvel/type/contenttype.hpp"
#include "lib/util/log.hpp"

namespace ombrax {

class ContentManager {
public:
    // Two fade-outs that are not times.
    static constexpr double NO_FADE = 0;
    static constexpr double BLACK_AT_ONCE = 1;

    // The shell is not used before the first switch.
    ContentManager(const Toolkit& toolkit, Shell& shell);
    ~ContentManager();

    // Times in milliseconds. A later request replaces one that has not switched yet.
    void change(ContentType target, double fadeOut = 1000, double fadeIn = 1000);
    void changeReady();
    // Switches now, without the curtain. Not from inside a screen's own callback.
    void show(ContentType target);
    // Takes the current screen down, and drops a pending switch.
    void close();

    [[nodiscard]] std::optional<ContentType> currentType() const { return currentType_; }
    [[nodiscard]] Content* current() const { return current_.get(); }
    [[nodiscard]] bool isCurtainShown() const { return curtain_.isVisible; }

private:
    void switchContent(double fadeIn);

    Shell& shell_;
    Logger logger_;
    Group contentLayer_;
    Rect curtain_;
    std::unique_ptr<Content> current_;
    std::optional<ContentType> currentType_;
    std::optional<ContentType> target_;
    Handle pending_; // the curtain's tween, or the wait before a switch
};

} // namespace ombrax
