// The pieces that bosses are put together from.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"
#include "lib/tarvel/wall/wall.hpp"

#include <functional>

namespace ombrax {

// Stays in play wherever it strays; its boss decides when it goes.
class BossPart : public GameObject {
public:
    void screenouted() override {}

    // Brightens the damage flash by one frame. True while the pictures need `tint()` anew.
    bool fadeFlash();
    [[nodiscard]] Color tint() const { return Color::grey(set.damagecolored); }

protected:
    using GameObject::GameObject;

    // The answer to a hit that hurts and does not destroy.
    void flinch(BossPart& hurt, SEType sound) const;
};

// A link of a tail, a leg or a trailing body. It stops shots unharmed, and its boss moves, turns and tints it.
class Segment final : public BossPart {
public:
    Segment(World& world, Point at, std::string_view image, double scale, Box edges);

    Image& img;
};

// For the eye only: a picture stretched from under a segment to a neighbour, so that a chain whose links lag behind
// each other stays in one piece.
class Sinew {
public:
    struct Card {
        std::string_view image; // drawn along its x axis
        double girth = 1;       // its scale across
        double slack = 0;       // up to this distance the links cover the gap themselves
    };

    Sinew(const World& world, Segment& from, const Card& card);

    // After the segment has been moved and turned.
    void reach(Point to) const;
    void snap() const { img_.isVisible = false; }

private:
    Segment& from_;
    Image& img_;
    double slack_;
};

// A hit-stand wall that keeps its place on a boss. Filed among the enemies it renders before the body and so trails
// it by a frame; filed among the walls it does not.
class BossWall final : public WallHitStand {
public:
    BossWall(World& world, Point size, std::function<Point()> topLeft);
    // At a fixed place relative to the body.
    BossWall(World& world, const Node& body, Box edges);

    void render(Scroll) override { setPosition(topLeft_()); }
    void dismiss();

private:
    std::function<Point()> topLeft_;
};

} // namespace ombrax
