/*
 * Turns drags and pinches on a half-transparent rectangle into a place and scale for the game
 * screen. `fingers_` holds the last point of each finger; its first entry takes the display's
 * focus and its last removal gives it back. Changes pass through `apply`, which updates the
 * environment and then announces them.
 */
#include "lib/tarvel/base/ui/gamescreenresizer.hpp"

#include "lib/tarvel/event/statusevent.hpp"
#include "lib/util/env.hpp"
#include "lib/util/mathutil.hpp"
#include "platform/display.hpp"

#include <algorithm>

namespace ombrax {
namespace {

constexpr Point HALF_SIZE{Env::gameScreen_width / 2, Env::gameScreen_height / 2};
constexpr double SMALLEST_SCALE = 0.6;

} // namespace

GameScreenResizer::GameScreenResizer(const Toolkit& toolkit) : toolkit_(toolkit) {
    const UserData& user = toolkit.env.userData;
    const double scale = user.gameScreen_scale;
    add<Rect>(Env::gameScreen_width, Env::gameScreen_height, platform::BLACK);
    alpha = 0.5;
    // The shade is placed by its centre, the stored game screen by its corner; `apply` converts
    // back.
    setPosition({user.gameScreen_x + HALF_SIZE.x * scale, user.gameScreen_y + HALF_SIZE.y * scale});
    setScale(scale);
    onTouch = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            began(event.id, {event.x, event.y});
        } else if (!fingers_.empty()) {
            event.isLift() ? lifted(event.id) : moved(event.id, {event.x, event.y});
        }
        return true;
    };
}

// Without this the display would keep its focus on a destroyed object.
GameScreenResizer::~GameScreenResizer() {
    if (!fingers_.empty()) toolkit_.display.releaseFocus();
}

void GameScreenResizer::began(int finger, Point at) {
    // Keeps the finger's offset from the centre: grabbed at 200 with the centre at 160, a move to
    // 210 puts the centre at 170.
    grab_ = at - position();
    if (fingers_.empty()) toolkit_.display.setFocus(*this);
    // The distance is a later divisor, so zero starts no pinch. A third finger leaves a running
    // pinch as it is.
    if (const double distance = distanceToAnother(finger, at).value_or(0); !pinch_ && distance > 0) {
        pinch_ = {distance, xScale};
    }
    fingers_[finger] = at;
}

void GameScreenResizer::moved(int finger, Point at) {
    if (!pinch_) {
        setPosition(at - grab_);
        apply();
    } else if (const std::optional<double> distance = distanceToAnother(finger, at)) {
        // Measured from the pinch's start, so errors do not add up: 100 to 150 turns scale 1 into
        // 1.5, while 50 is held at 0.6.
        const double ratio = *distance / pinch_->distance;
        toolkit_.log.print("newDistance(" + numberText(*distance) + ") / distance(" + numberText(pinch_->distance) +
                           ") = scale(" + numberText(ratio) + ")");
        if (ratio > 0) {
            setScale(std::max(SMALLEST_SCALE, pinch_->scale * ratio));
            apply();
        }
    }
    fingers_[finger] = at;
}

void GameScreenResizer::lifted(int finger) {
    fingers_.erase(finger);
    pinch_.reset();
    if (fingers_.empty()) toolkit_.display.releaseFocus();
}

std::optional<double> GameScreenResizer::distanceToAnother(int finger, Point at) const {
    for (const auto& [other, place] : fingers_) {
        if (other != finger) return calcDistance(place, at);
    }
    return std::nullopt;
}

void GameScreenResizer::apply() const {
    const GameScreenPlacement results{x - HALF_SIZE.x * xScale, y - HALF_SIZE.y * xScale, xScale};
    toolkit_.env.gameScreenSetup(results);
    toolkit_.dispatcher.send(StatusEvent{.name = StatusEvent::GAMESCREEN_CHANGE, .param = results});
}

} // namespace ombrax
