// The turning block. Four small upright walls circle inside its picture, and up to four cannons ride on its faces.
#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/enemy/canon.hpp"
#include "lib/tarvel/wall/kinds.hpp"
#include "lib/tarvel/wall/stage3movewall_tl.hpp"

namespace ombrax {
namespace {

constexpr double WALL_SIDE = 26;
constexpr double WALL_RADIUS = 16;
constexpr double CANNON_RADIUS = 35;

using CannonFactory = std::unique_ptr<Canon>(World&);
using Layout = std::array<CannonFactory*, 4>;

// Any other type is a bare block.
Layout layoutOf(int type) {
    // The index in a layout is the face: cannon i starts at 90 * i degrees from the block's
    // rotation. Type 3 thus puts its two lasers on opposite faces, 0 and 180, and type 2 has one
    // gun at 0.
    constexpr CannonFactory* gun = createCarriedCanonNormal1;
    constexpr CannonFactory* laser = createCarriedCanonNormal2;
    switch (type) {
    case 2: return {gun};
    case 3: return {laser, nullptr, laser};
    case 4: return {laser, laser, laser, laser};
    default: return {};
    }
}

// The block owns none of its riders. They live in the parts list, and the block holds weak
// references through which it moves them in each render and removes them when it is destroyed.
class TurningBlock final : public GameObject {
public:
    TurningBlock(World& world, Point at, Param& param)
        : GameObject(world, at), type_(orDefault(param.type, [this] { return randomInt(1, 4); })),
          rspeed_(orDefault(param.rspeed, 0.3)) {
        // Set before addParts runs, which adds this rotation to the cannons' starting angles.
        rotation = orDefault(param.rotation, 45);
        set.durability = INDESTRUCTIBLE;
        img_.roopSetup("light", "light_end");
    }

    void addParts(PartsList& parts) {
        for (std::size_t i = 0; i < walls_.size(); ++i) {
            // A named variable, because the factory takes its param by non-const reference.
            Param size{.h = WALL_SIDE, .w = WALL_SIDE};
            walls_[i] = {parts.add(PartType::WALL, createWallHitStand(world, {}, size)),
                         90.0 * static_cast<double>(i + 1)};
        }
        const Layout layout = layoutOf(type_);
        for (std::size_t i = 0; i < layout.size(); ++i) {
            if (layout[i] == nullptr) continue;
            enemys_[i] = {parts.add(PartType::ENEMY, layout[i](world)), 90.0 * static_cast<double>(i) + rotation};
        }
    }

    // Moves the block first, so that the riders are placed around its new position. At the default
    // speed of 0.3 a full turn takes 1200 renders.
    void render(Scroll scroll) override {
        img_.render();
        moveBy(scroll);
        rotation -= rspeed_;
        for (auto& [wall, angle] : walls_) {
            angle -= rspeed_;
            // A wall is placed by its top-left corner, so half a side is taken off to centre it on
            // the circle. WallHitStand ignores the scroll and would stay behind without this call.
            if (wall)
                wall->setPosition(position() + calcMovement(angle, WALL_RADIUS) - Point{WALL_SIDE / 2, WALL_SIDE / 2});
        }
        for (auto& [cannon, angle] : enemys_) {
            // A cannon may be gone before the block is, and its place then stays empty.
            if (!cannon) continue;
            angle -= rspeed_;
            cannon->turnMount(angle + 90);
            cannon->setPosition(position() + calcMovement(angle, CANNON_RADIUS));
        }
    }

private:
    template <class Part>
    struct Rider {
        Weak<Part> part;
        double angle = 0;

        // Does nothing when the part no longer exists.
        void dismiss() const {
            if (part) part->set.removed = true;
        }
    };

    void onDestroy() override {
        world.log.create("lib.tarvel.wall.stage3movewall1").info("destroy!");
        for (const auto& wall : walls_) wall.dismiss();
        for (const auto& cannon : enemys_) cannon.dismiss();
    }

    int type_;
    double rspeed_;
    TimelineClip& img_ = addClip(stage3movewall_tl());
    std::array<Rider<GameObject>, 4> walls_;
    std::array<Rider<Canon>, 4> enemys_;
};

} // namespace

PartsList createSt3Movewall1(World& world, Point at, Param& param) {
    PartsList parts;
    // The block enters the list first, and addParts then appends its walls and cannons to the same
    // list.
    parts.add(PartType::BG3, std::make_unique<TurningBlock>(world, at, param)).addParts(parts);
    return parts;
}

} // namespace ombrax
