/*
 * Makes touches under finger numbers of its own and dispatches them through the display. Before a
 * new gesture the code asks the display which node would receive a touch at the chosen point, and
 * gives up if it is not the wanted one. A pause press or a pinch is complete within one call; only
 * the power-up touch stays down between calls, at the point kept in powerUpHeldAt_.
 */
#include "lib/standins.hpp"

#include "lib/app.hpp"
#include "lib/tarvel/content/gamecontent.hpp"

#include <cmath>

namespace ombrax {
namespace {

// Negative, so that they meet no real finger.
enum Finger { POWER_UP = -1, PAUSE = -2, THUMB = -3, FOREFINGER = -4 };

// The fingers start 100 apart. Two notches end them 100 * 1.04^2 = 108.16 apart, minus two about
// 92.46.
constexpr double SCALE_PER_NOTCH = 1.04;
constexpr double PINCH_SPAN = 100;

} // namespace

StandIns::StandIns(const App& app) : app_(app), display_(app.platform.display) {}

void StandIns::holdPowerUp(bool isHeld) {
    // The old touch ends first, where it began, even if the button has since moved or gone.
    // Holding twice thus lifts and presses again.
    if (powerUpHeldAt_) touch(POWER_UP, TouchPhase::Ended, *powerUpHeldAt_);
    powerUpHeldAt_ = isHeld && !isKeyLayout() ? middleOfButton("asset_gameui/button_boost.png") : std::nullopt;
    if (powerUpHeldAt_) touch(POWER_UP, TouchPhase::Began, *powerUpHeldAt_);
}

void StandIns::pressPause() {
    auto at = middleOfButton("asset_gameui/button_pause.png");
    if (!at) at = middleOfButton("asset_ui/button_pause.png"); // the replay screen's
    if (!at || isKeyLayout()) return;
    touch(PAUSE, TouchPhase::Began, *at);
    touch(PAUSE, TouchPhase::Ended, *at);
}

void StandIns::pinch(double notches) {
    if (!isKeyLayout() || display_.isTouched()) return;
    const auto thumb = freeSpotOfGameScreen();
    if (!thumb) return;
    const Point spread = *thumb + Point{PINCH_SPAN * std::pow(SCALE_PER_NOTCH, notches), 0};
    touch(THUMB, TouchPhase::Began, *thumb);
    touch(FOREFINGER, TouchPhase::Began, *thumb + Point{PINCH_SPAN, 0});
    touch(FOREFINGER, TouchPhase::Moved, spread);
    touch(FOREFINGER, TouchPhase::Cancelled, spread);
    touch(THUMB, TouchPhase::Cancelled, *thumb);
}

bool StandIns::isKeyLayout() const {
    return app_.game() && app_.game()->isKeyLayout();
}

std::optional<Point> StandIns::middleOfButton(std::string_view picture) const {
    const Node* face = display_.find(picture);
    if (!face) return std::nullopt;
    const Point middle = face->contentBounds().center();
    // The picture hangs directly under the node that listens, so that parent must be the receiver;
    // a cover over the button would make it another node.
    if (display_.receiverAt(middle) != face->parent()) return std::nullopt;
    return middle;
}

// Buttons may lie anywhere on the game screen; the resizer is the one listener that is as wide as it.
std::optional<Point> StandIns::freeSpotOfGameScreen() const {
    const GameScreenPlacement& placement = app_.env.userData;
    const double width = Env::gameScreen_width * placement.gameScreen_scale;
    const double height = Env::gameScreen_height * placement.gameScreen_scale;
    for (const double down : {0.5, 0.1, 0.9}) {
        for (const double across : {0.5, 0.1, 0.9}) {
            const Point spot{placement.gameScreen_x + across * width, placement.gameScreen_y + down * height};
            const Node* receiver = display_.receiverAt(spot);
            // The widths are floating-point products, so a difference below 1 counts as equal.
            if (receiver && std::abs(receiver->contentBounds().width() - width) < 1) return spot;
        }
    }
    return std::nullopt;
}

void StandIns::touch(int finger, TouchPhase phase, Point at) {
    display_.dispatch({finger, phase, at.x, at.y});
}

} // namespace ombrax
