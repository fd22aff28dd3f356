// The Ombrax's beam: it grows out of the mouth, breaks off, and sweeps left at the height of the head.
#include "lib/tarvel/enemy/kinds.hpp"

namespace ombrax {
namespace {

// Drives one beam from its spawn to its removal. A render takes the height from baseins_, then for
// 50 frames adds speed_ to the width and refits both pictures and the hit box; after that the
// width is fixed and the position moves left. The pictures are centred at -w / 2, so x is the
// beam's right end and x - w its tip.
constexpr int GROWTH_FRAMES = 50;
constexpr double HARMLESS_TIP = 20;
constexpr double HARMLESS_ROOT = 130;

class OmbraxBoost final : public GameObject {
public:
    OmbraxBoost(World& world, Point at, Param& param)
        : GameObject(world, at + Point{20, 0}), img_(addImage(IMAGE)), img2_(addImage(IMAGE)),
          speed_(orDefault(param.speed, dt().b4_l2)), baseins_(param.baseins) {
        set.durability = 1;
        w = 8;
        h = orDefault(param.h, dt().b4_l3);
        alpha = 0;
        img_.blendMode = BlendMode::Multiply;
        img2_.blendMode = BlendMode::Add;
        img2_.alpha = 0.8;
        setHit({});
        fitToLength();
    }

    void render(Scroll) override {
        ++frames_;
        // The reference is weak, so it is tested on each render; when it tests false, the beam
        // keeps its last height.
        if (baseins_) y = baseins_->y + 15;
        alpha = std::min(1.0, alpha + 0.05);
        if (frames_ <= GROWTH_FRAMES) {
            w += speed_;
            fitToLength();
        } else {
            x -= speed_;
        }
        if (world.env.isHigh && x > 0) {
            addEffect(EffectType::PARTICLE_THUNDER,
                      {x - w + 20 + world.visual.between(0, w), y + world.visual.spread(0, h / 2)});
        }
    }

    void screenouted() override {
        // The frame test keeps a beam that is still growing from being removed.
        if (frames_ >= GROWTH_FRAMES && (w <= 16 || x + w < -20)) set.removed = true;
    }

private:
    static constexpr std::string_view IMAGE = "asset/st3boss2/boost_dragon.png";

    void fitToLength() {
        img_.setSize(w, h * 2.1);
        img2_.setSize(w, h * 1.4);
        img_.x = img2_.x = -w / 2;
        // Even a box without width would overlap a ship that straddles it.
        hit.enabled = w > HARMLESS_TIP + HARMLESS_ROOT;
        // A width of 200 gives a box from -180 to -130. At 150 or less, std::min puts both sides
        // at -130, so the left edge never passes the right one.
        hit.resize({std::min(-w + HARMLESS_TIP, -HARMLESS_ROOT), -h / 2, -HARMLESS_ROOT, h / 2});
    }

    Image& img_;
    Image& img2_;
    const double speed_;
    const Weak<GameObject> baseins_;
    int frames_ = 0;
};

} // namespace

std::unique_ptr<GameObject> createOmbraxBoost(World& world, Point at, Param& param) {
    return std::make_unique<OmbraxBoost>(world, at, param);
}

} // namespace ombrax
