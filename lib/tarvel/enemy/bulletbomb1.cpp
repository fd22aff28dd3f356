// The spider's bomb: lies harmless on the ground until its fuse, given as `speed`, has burnt down.
#include "lib/tarvel/enemy/bullet.hpp"

namespace ombrax {
namespace {

constexpr int BLAST_FRAMES = 20;

class BulletBomb1 final : public Bullet {
public:
    BulletBomb1(World& world, Point at, Param& param)
        : Bullet(world, at, 24), img_(addImage("asset/cmenemy/BULLET_BOMB_1.png")),
          fuse_(std::floor(orDefault(param.speed, 30))) {
        param.speed = fuse_;
        // Picks from 10 to 40 become scales of 0.1 to 0.4, drawn separately for each axis, so
        // bombs differ in shape as well as size.
        img_.xScale = world.visual.between(10, 40) / 100;
        img_.yScale = world.visual.between(10, 40) / 100;
        img_.rotation = orDefault(param.rotate, 0);
        img_.blendMode = BlendMode::Add;
        hit.enabled = false;
        addSE(SEType::EMEMY_SHOT_2);
    }

    void hittedWall(const WallContact& /*contact*/) override {}

private:
    void step(Scroll scroll) override {
        moveBy(scroll);
        img_.setScale(img_.xScale + 0.001, img_.yScale + 0.001);
        if (frames == fuse_) explode();
        // With a fuse of 30 the hit box is live from frame 30 until the cull at frame 50, although
        // the picture is hidden from the start of the blast.
        if (frames == fuse_ + BLAST_FRAMES) cull();
    }

    void explode() {
        hit.enabled = true;
        img_.isVisible = false;
        addEffect(EffectType::EXPLOSION_ZAKO_1, position(), {.isGround = true});
        addEffect(EffectType::EXPLOSION_BOMB_1, position());
    }

    Image& img_;
    // Kept whole because step tests it for equality with the frame count: 30.7 is floored to 30,
    // while 30.7 itself would never match.
    double fuse_;
};

} // namespace

std::unique_ptr<GameObject> createBulletBomb1(World& world, Point at, Param& param) {
    return std::make_unique<BulletBomb1>(world, at, param);
}

} // namespace ombrax
