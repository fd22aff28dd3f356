// A ball that rolls in untouchable and unfolds into a gun: homing bullets as type 1, fans as type 2.
#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/enemy/motiontables.hpp"
#include "lib/tarvel/enemy/rollingenemy.hpp"

namespace ombrax {
namespace {

// Passes through three stages by frame count: it rolls in, unfolds and fires, then folds up and
// spins. The base flies it in all of them.
class MiddleRoller1 final : public RollingEnemy {
public:
    static constexpr KindCard card = middleCard({-20, -20, 20, 20}, 48, 1500);

    MiddleRoller1(World& world, Point at, Param& param)
        : RollingEnemy(world, at, param, card), clip_(show(addClip(middle_roller1_tl(), 0.5))),
          type_(orDefault(param.type, 1)) {
        target = destination(param);
        // Two and a half turns, which the rolling stage eases off a tenth at a time: 900, 810,
        // 729. The ball thus spins fast at first and slows before it opens.
        clip_.rotation = 900;
    }

    void hitted(double damage) override {
        // The last rolling frame already takes damage, the same frame on which the shells start to
        // open.
        if (frames < LAST_OF_ROLLING) {
            addSE(SEType::NO_DAMAGE);
        } else {
            Enemy::hitted(damage);
        }
    }

private:
    void step(Scroll /*scroll*/) override {
        clip_.render();
        if (isRolling()) {
            easeToward(clip_.rotation, 0, 10);
            if (frames == LAST_OF_ROLLING) clip_.move("close_end", "close");
        } else if (isFiring()) {
            shootBullet();
            easeToward(clip_.rotation, calcAngle(myship(), position()), 24);
            // Swaying waits until the unfolding has reached its end; starting the loop earlier
            // would cut the opening short.
            if (clip_.isFrame("close_end")) clip_.roopSetup("normal", "normal_end");
            // Must come after the loop setup, so that on the last firing frame the folding is what
            // stays in force.
            if (frames == LAST_OF_FIRING) clip_.move("close_end", "normal");
        } else {
            clip_.rotation += 16;
        }
        fly();
    }

    // Each type has its own interval, and a type other than 1 or 2 never fires.
    void shootBullet() const {
        if (type_ == 1 && every(dt().bm_mr1_1)) {
            addBullet(EnemyType::BULLET_HOMING_1, position(), {.aim_myship = true, .angle_err = 30, .speed_err = 1});
        }
        if (type_ == 2 && every(dt().bm_mr1_2)) {
            addDuplicater(EnemyType::BULLET_2_RADIAL_DUPLICATER, position(),
                          {.aim_myship = true, .num = 5, .speed = 2});
        }
    }

    TimelineClip& clip_;
    int type_;
};

} // namespace

std::unique_ptr<GameObject> createMiddleRoller1(World& world, Point at, Param& param) {
    return std::make_unique<MiddleRoller1>(world, at, param);
}

} // namespace ombrax
