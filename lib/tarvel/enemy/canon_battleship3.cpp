// The laser turret: waits, charges, and fires one length of beam.
#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/enemy/laserturret.hpp"
#include "lib/tarvel/enemy/motiontables.hpp"

namespace ombrax {
namespace {

class CanonBattleship3 final : public LaserTurret {
public:
    CanonBattleship3(World& world, Point at, Param& param)
        : LaserTurret(world, at, param, card), clip_(show(addClip(canon_battleship3_tl(), 0.6))) {
        clip_.rotation = 180;
        // The first wait counts from -60 and later ones from 0, so the first charge takes 60
        // frames longer: with bm_cb3 at 120, about 180 frames against 120.
        frames = -60;
    }

private:
    static constexpr KindCard card = cardWith({-20, -20, 20, 20}, 48, 1500);

    void operate() override {
        swingToward(calcAngle(myship(), position()), 8);
        if (frames == dt().bm_cb3) {
            clip_.gotoAndPlay("shoot_ready");
            addSE(SEType::EMEMY_CHARGE);
        }
        if (clip_.isFrame("shoot")) {
            // The muzzle is on the left of the clip, at negative x, so the clip is aimed half a
            // turn away from the ship and the beam adds 180: a clip at 0 fires to the left.
            world.post(ObjectAddEvent::ADD_TO_BULLETH, EnemyType::BULLET_4, position(),
                       exactlyAlong(clip_.rotation + 180));
        }
        if (clip_.isFrame("shoot_finish")) {
            // The count restarts only when the shot has played out, so the length of the animation
            // adds to the wait between shots.
            clip_.gotoAndStop("normal");
            frames = 0;
        }
        clip_.render();
    }

    TimelineClip& clip_;
};

} // namespace

std::unique_ptr<GameObject> createCanonBattleship3(World& world, Point at, Param& param) {
    return std::make_unique<CanonBattleship3>(world, at, param);
}

} // namespace ombrax
