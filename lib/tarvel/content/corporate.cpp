// The maker's logo, for three seconds.
#include "lib/tarvel/content/contentmanager.hpp"
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "lib/util/env.hpp"
#include "platform/scheduler.hpp"

namespace ombrax {
namespace {

// The white sheet is added before the logo and so lies beneath it.
class Corporate final : public Content {
public:
    explicit Corporate(Shell& shell) : Content(shell) {
        displayObject.setPosition(shell.env.screenCenter());
        displayObject.add<Rect>(shell.env.total_width, shell.env.total_height, platform::WHITE);
        shell.addImage(displayObject, "asset_ui/logo_quorvi.png", 0.5);
        shell.bgm.fadeoutBGM(1000);
        // The callback refers to the shell itself, not to the constructor's parameter, so it stays
        // valid after the constructor returns. The handle is a member because the timer has to
        // outlast the constructor but not the screen.
        leaving_ = shell.scheduler.after(3000, [&shell] { shell.switcher.change(ContentType::TITLE); });
    }

private:
    Handle leaving_;
};

} // namespace

std::unique_ptr<Content> createCorporate(Shell& shell) {
    return std::make_unique<Corporate>(shell);
}

} // namespace ombrax
