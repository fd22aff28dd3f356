// The dragon: eases toward its target, and runs its damage blink, its death fall and its fly-in.
#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/myship/kinds.hpp"
#include "lib/tarvel/myship/myship_tl.hpp"

namespace ombrax {
namespace {

constexpr Point IMAGE_REST{-8, -2};
constexpr double IMAGE_SCALE = 0.4;

// The phases count down from these.
constexpr int BLINK_FRAMES = 180;
constexpr int FALL_FRAMES = 100;
constexpr int RESTART_FRAMES = 240;
constexpr int CONTROL_RETURNS = 150;

// Three countdowns, damaged_, died_ and restarted_, drive the ship's states. Status events start
// them and render() steps each one that is above zero, so several can run in the same frame.
class MyShip final : public ShipObject {
public:
    MyShip(World& world, Point at)
        : ShipObject(world, at), logger_(world.log.create("lib.tarvel.myship.myship")),
          img_(addClip(myship_tl(), IMAGE_SCALE, IMAGE_REST)) {
        logger_.debug("myship new -> id: ", id);
        // Both labels come from myship_tl(), at frames 1 and 43. A label renamed there has to be
        // renamed here too.
        img_.roopSetup("normal", "normal_end");
        setHit({-5, -1, 5, 2});
        listen(StatusEvent::GETED_WEAPON, [this] { logger_.error("getWeapon"); });
        listen(StatusEvent::MYSHIP_DAMAGE, [this] { setDamage(); });
        listen(StatusEvent::MYSHIP_DEAD, [this] { setDead(); });
        listen(StatusEvent::MYSHIP_RESTART, [this] { setRestart(); });
    }

    void render(Point target) override {
        ++frame_;
        // Without control the ship keeps its place; the fall and the fly-in move only the picture.
        if (world.status.myship_isActive) {
            easeToward(x, target.x, world.status.myspeed_ease);
            easeToward(y, target.y, world.status.myspeed_ease);
        }
        img_.render();
        if (damaged_ > 0) stepDamage();
        if (died_ > 0) stepFall();
        if (restarted_ > 0) stepRestart();
    }

    // At most one hit counts in a frame.
    void hitted(double /*damage*/) override {
        // A hit stores the current frame number. With frame_ at 57, the first hit finds an older
        // number and counts, while the second finds 57 and is dropped. Both fields start at 0, so
        // a hit before the first render() is dropped as well.
        if (std::exchange(keepframe_, frame_) == frame_) return;
        world.status.setDamage(1);
        logger_.info("hitted! ->", x, " : ", y);
    }

private:
    void onDestroy() override { logger_.debug("myship destroy -> id: ", id); }

    void setDamage() {
        logger_.info("setDamage!!");
        addSE(SEType::MY_DAMAGE);
        damaged_ = BLINK_FRAMES;
    }

    void setDead() {
        logger_.info("setDead!!");
        addSE(SEType::MY_DEAD);
        setControlled(false);
        died_ = FALL_FRAMES;
    }

    void setRestart() {
        logger_.info("setRestart!!");
        addSE(SEType::MY_RESTART);
        restarted_ = RESTART_FRAMES;
    }

    void stepDamage() {
        // Counts 179 to 151 shake the picture, 150 sets it straight, and lower counts leave the
        // rotation alone. Blood flows from 179 to 165, then in additive form from 164 to 160.
        if (--damaged_ >= 150) img_.rotation = damaged_ > 150 ? world.visual.between(-300, 300) / 10 : 0;
        if (damaged_ >= 165) {
            bleed(myship());
        } else if (damaged_ >= 160) {
            addEffect(EffectType::MY_BLOOD, myship(), {.isAdd = true});
        }
        blink(damaged_);
        hit.enabled = damaged_ == 0;
    }

    void stepFall() {
        // The first step, at 99, only clears the speed left by an earlier fall. After that it
        // grows by 0.2 a frame: 0.2 at 98, 0.4 at 97, 19.8 at 0.
        if (--died_ == FALL_FRAMES - 1) {
            hit.enabled = false;
            died_vy_ = 0;
        } else {
            died_vy_ += 0.2;
            img_.setPosition(img_.position() + Point{0.5, died_vy_});
            img_.rotation += 2;
        }
        if (died_ % 2 == 0) bleed(img_.position() + myship());
        // The status method waits for the end of the fall, though myship_isDead has been set since
        // its start.
        if (died_ == 0) world.status.setDead();
    }

    // The picture swoops in from close to the eye.
    void stepRestart() {
        // The first step places the picture and clears the turn that a fall leaves behind; the
        // later ones ease it back to rest.
        if (--restarted_ == RESTART_FRAMES - 1) {
            img_.setPosition({800, -200});
            img_.setScale(8);
            img_.rotation = 0;
        } else {
            easeToward(img_.x, IMAGE_REST.x, 20);
            easeToward(img_.y, IMAGE_REST.y, 20);
            easeToward(img_.xScale, IMAGE_SCALE, 14);
            img_.yScale = img_.xScale;
        }
        // Control returns after 90 steps, from 240 down to 150. The ship then blinks from 149 to
        // 0, and its hit box comes on at 0.
        if (restarted_ == CONTROL_RETURNS) {
            setControlled(true);
            hit.enabled = false;
            send(StatusEvent::MYSHIP_RESTART_FINISH);
            send(StatusEvent::BANISH_BULLET);
        } else if (restarted_ < CONTROL_RETURNS) {
            blink(restarted_);
            if (restarted_ == 0) hit.enabled = true;
        }
    }

    // Keeps the two flags opposite, so they have to be changed together.
    void setControlled(bool isControlled) {
        world.status.myship_isActive = isControlled;
        world.status.myship_isDead = !isControlled;
    }

    void blink(int framesLeft) { alpha = framesLeft == 0 ? 1 : frame_ % 2 == 0 ? 0.2 : 0.8; }
    void bleed(Point at) { addEffect(EffectType::MY_BLOOD, at, {.scx = world.visual.between(1, 100) / 40}); }

    Logger logger_;
    TimelineClip& img_;
    int frame_ = 0;
    int keepframe_ = 0; // of the last hit that counted
    int damaged_ = 0;
    int died_ = 0;
    int restarted_ = 0;
    double died_vy_ = 0;
};

} // namespace

std::unique_ptr<ShipObject> createMyShip(World& world, Point at) {
    return std::make_unique<MyShip>(world, at);
}

} // namespace ombrax
