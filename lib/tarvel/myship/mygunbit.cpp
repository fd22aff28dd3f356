// A gunbit: flies with the ship in the manner of its colour and absorbs what touches it. The controller fires for it.
#include "lib/tarvel/myship/gunbittail.hpp"
#include "lib/tarvel/myship/kinds.hpp"
#include "lib/tarvel/myship/mygunbit_color_ss.hpp"
#include "lib/tarvel/myship/mygunbit_ss.hpp"

namespace ombrax {
namespace {

using enum GunbitColor;

// Half the side of the square hit box: blue's is 8 units wide, green's 32, the others' 12.
constexpr double halfSizeOf(GunbitColor color) {
    return color == BLUE ? 4 : color == GREEN ? 16 : 6;
}

// Status events change the state between frames; render then either keeps the gunbit parked or
// runs renderCommon and the one movement that belongs to its colour. Blue and red record their
// offset from the ship at the end of each frame, and a boost holds on to the last one.
class MyGunbit final : public ShipObject {
public:
    MyGunbit(World& world, Point at)
        : ShipObject(world, at), logger_(world.log.create("lib.tarvel.myship.mygunbit")),
          option_id_(world.status.myoption_num), side_(option_id_ == 1 ? -1 : +1), img_(addSprite(mygunbit_ss, 0.5)),
          glow_(addSprite(mygunbit_color_ss, 0.4, {-3, 0})), tail_(add<GunbitTail>()), anchor_(at),
          green_rotation_(option_id_ == 1 ? 90 : 270) {
        logger_.debug("myoption new -> id: ", id, " option_id: ", option_id_);
        glow_.blendMode = BlendMode::Add;
        glow_.alpha = 0.7;
        // color_ is still empty here, so this first call always counts as a change and sets the
        // glow, the hit box and the tail. render reads *color_ and relies on that.
        changeGunbit();
        listen(StatusEvent::GET_WEAPON, [this] { changeGunbit(); });
        listen(StatusEvent::MYSHIP_DEAD, [this] { setDead(); });
        listen(StatusEvent::MYSHIP_RESTART_FINISH, [this] { setRestartFinish(); });
        listen(StatusEvent::STAGE_CLEAR, [this] { newTale(); });
        listen(StatusEvent::GREENBOOST_HIT, [this] { waiting_ = 16; });
    }

    void render(Point /*target*/) override {
        // Returning here also leaves the tail and the frame count untouched while the ship is
        // gone.
        if (isParked_) return setPosition({-1000, 120});
        renderCommon();
        const bool isBoost = world.status.current_boost;
        switch (*color_) {
        case BLUE: return followPath(isBoost);
        case RED: return flank(isBoost);
        case GREEN: return orbit(isBoost);
        case YELLOW: return escort(isBoost);
        }
    }

private:
    void onDestroy() override { logger_.debug("myoption destroy -> id: ", id); }

    void renderCommon() {
        ++frames_;
        glow_.rotation = world.visual.angle();
        cycle(img_, frames_, 8, 3);
        // This runs before the colour's movement, so the tail gets the place where the last frame
        // ended.
        tail_.step(position());
        // build hides the tail, and each new one stays hidden until the tenth frame.
        if (frames_ == 10) tail_.isVisible = true;
    }

    void followPath(bool isBoost) {
        img_.rotation = 0;
        if (isBoost) {
            setPosition(myship() + anchor_);
        } else {
            // The second gunbit looks twice as deep into the ship's history: with a
            // normaloption_pos of 10 they head for entries 10 and 20.
            approach(world.status.myship_history[option_id_ * world.status.normaloption_pos], 10);
        }
        // Taken every frame, so a boost starts from the current offset without a jump: at (-30,
        // 0), a ship moving to (150, 100) puts the gunbit at (120, 100).
        anchor_ = position() - myship();
    }

    // Beside the ship, square to the way it came.
    void flank(bool isBoost) {
        if (isBoost) {
            setPosition(myship() + anchor_);
        } else {
            const Point wake = world.status.myship_history.wake();
            easeToward(wake_.x, wake.x, 2);
            easeToward(wake_.y, wake.y, 2);
            img_.rotation = calcAngle({}, wake_);
            // With the wake pointing left, at 180 degrees, the first gunbit goes to 270, above the
            // ship, and the second to 90, below it, both 28 units away.
            approach(myship() + calcMovement(img_.rotation - 90 * side_, 28), 10);
        }
        anchor_ = position() - myship();
    }

    // Around the ship; a boost sends the circle forward, slowly while it is biting into something.
    void orbit(bool isBoost) {
        img_.rotation = 0;
        // At 8 degrees a frame a full circle takes 45 frames; a boost doubles the pace.
        green_rotation_ += isBoost ? 16 : 8;
        if (isBoost) {
            // A hit sets waiting_ to 16, and the values 16 down to 0 give 17 slow frames, 8.5
            // units in all, unless another hit starts the count again. The centre keeps its height
            // during a boost, whatever the ship does.
            anchor_.x += waiting_ < 0 ? 2 : 0.5;
            --waiting_;
        } else {
            anchor_ = myship();
        }
        approach(anchor_ + calcMovement(green_rotation_, 96), 10);
    }

    void escort(bool isBoost) {
        approach(myship() + (isBoost ? Point{48, 20 * side_} : Point{-16, 16 * side_}), 6);
        img_.rotation = (isBoost ? 38 : 12) * side_;
    }

    void approach(Point target, double divisor) {
        easeToward(x, target.x, divisor);
        easeToward(y, target.y, divisor);
    }

    void changeGunbit() {
        const GunbitColor color = world.status.current_gunbit;
        logger_.info("changeGunbit -> ", nameOf(color), color == color_ ? " (no change)" : " (changed)");
        // exchange returns the old colour, so picking up the same one again keeps the running
        // tail. The log line above has to come first, while color_ still holds the old value.
        if (std::exchange(color_, color) == color) return;
        glow_.currentFrame = static_cast<int>(color);
        const double half = halfSizeOf(color);
        setHit({-half, -half, half, half});
        newTale();
    }

    void newTale() {
        frames_ = 0;
        // Green's joints are closer together, so its tail spans 16 frames of path and the others'
        // 24.
        if (world.env.isHigh) tail_.build(world, *color_, color_ == GREEN ? 2 : 3, position());
    }

    void setDead() {
        setParked(true);
        tail_.clear();
        // The flash must come before the move, as it takes the gunbit's current place.
        addEffect(EffectType::LIGHT_1, position());
        setPosition({1000, 120});
    }

    void setRestartFinish() {
        setParked(false);
        // The gunbit has to be back at the ship before newTale, which starts the tail from its
        // position.
        setPosition(myship());
        newTale();
        addEffect(EffectType::LIGHT_1, position());
    }

    void setParked(bool isParked) {
        isParked_ = isParked;
        // Picture, glow and hit box switch together, so a parked gunbit is neither seen nor hit.
        img_.isVisible = glow_.isVisible = hit.enabled = !isParked;
    }

    Logger logger_;
    const int option_id_;
    const double side_; // -1 for the first gunbit, +1 for the second
    Sprite& img_;
    Sprite& glow_;
    GunbitTail& tail_;
    std::optional<GunbitColor> color_;
    int frames_ = 0; // since the tail was built
    bool isParked_ = false;
    Point anchor_; // blue and red: the offset from the ship; green: the centre of the circle
    Point wake_;   // red's smoothed direction
    double green_rotation_;
    // Counts down during boosts only; below zero the circle moves at full pace.
    int waiting_ = 0;
};

} // namespace

std::unique_ptr<ShipObject> createMyGunbit(World& world, Point at) {
    return std::make_unique<MyGunbit>(world, at);
}

} // namespace ombrax
