/*
 * Builds four chains of segments at the anchors of the body's clip and drags them after the body.
 * grow must run once before dangle, since it fills the pointers and sinews that dangle uses. Each
 * dangle finds where the joints belong from where the ones before them were left by the last call,
 * then eases the segments there, so a movement of the body travels down a leg with a lag.
 */
#include "lib/tarvel/bigenemy/dragonfly_legs.hpp"

#include "lib/flash/timelineclip.hpp"

namespace ombrax {
namespace {

constexpr std::size_t TIP = DragonflyLegs::JOINTS - 1;
constexpr std::array<std::string_view, 4> ANCHORS{"leg1", "leg2", "leg3", "leg4"};

// Distance and largest turn are against the segment before.
struct Joint {
    double scale;
    double distance;
    double maxTurn;
};
// follow starts at joint 1, so only the scale of the first row is read.
constexpr std::array<Joint, DragonflyLegs::JOINTS> CHAIN{
    {{0.6, 0, 0}, {0.6, 30, 30}, {0.5, 30, 18}, {0.5, 24, 14}, {0.5, 24, 14}, {0.6, 24, 10}}};

void follow(const DragonflyLegs::Leg& leg, Point root, double angle) {
    std::array<Point, DragonflyLegs::JOINTS> places{root};
    for (std::size_t j = 1; j <= TIP; ++j) {
        const Segment& before = *leg[j - 1];
        places[j] = before.position() - calcMovement(angle + 90, CHAIN[j].distance);
        // The turn is held within maxTurn of the segment before: with that one at 180, joint 2 may
        // take 162 to 198.
        angle = std::clamp(calcAngle(places[j], calcMovement(angle - 360, 800)), before.rotation - CHAIN[j].maxTurn,
                           before.rotation + CHAIN[j].maxTurn);
    }
    // A second pass, because the first needs every segment still at its old place.
    for (std::size_t j = 0; j <= TIP; ++j) {
        Segment& segment = *leg[j];
        easeToward(segment.x, places[j].x, 6);
        easeToward(segment.y, places[j].y, 6);
        // The tip has no next link to point at, so it takes the last angle of the first pass
        // instead.
        if (j == TIP) break;
        const Point next = leg[j + 1]->position();
        segment.rotation = 90 + calcAngle(segment.position(), next);
        segment.img.setSize(segment.img.width(), 6 + 2.1 * calcDistance(segment.position(), next));
    }
    easeToward(leg[TIP]->rotation, angle, 6);
}

} // namespace

void DragonflyLegs::grow(World& world, PartsList& parts, Point body, const TimelineClip& clip) {
    for (std::size_t n = 0; n < legs_.size(); ++n) {
        const Image& anchor = clip.part(ANCHORS[n]);
        const Point root = body + Point{anchor.x / 2, anchor.y / 2};
        for (std::size_t j = 0; j <= TIP; ++j) {
            const char* image = j == TIP ? "asset/st3boss1/parts6.png" : "asset/st3boss1/parts5.png";
            Segment& segment = parts.add(
                PartType::ENEMY, std::make_unique<Segment>(world, root, image, CHAIN[j].scale, Box{-5, -5, 5, 5}));
            segment.hit.enabled = false;
            segment.img.rotation = 180;
            // With the half turn above, this hangs a link from its own joint toward the next, so
            // follow can lengthen it from one end.
            if (j != TIP) segment.img.setReferencePoint(ReferencePoint::TopCenter);
            legs_[n][j] = &segment;
        }
        hips_.emplace_back(world, *legs_[n].front(), Sinew::Card{"asset/st3boss1/sinew.png", 0.6, 4});
    }
}

void DragonflyLegs::dangle(Point body, const TimelineClip& clip) {
    for (std::size_t n = 0; n < legs_.size(); ++n) {
        const Image& anchor = clip.part(ANCHORS[n]);
        // 0.6 is the scale at which Dragonfly adds the clip. An anchor at x 50 puts the root 20 to
        // the right of the body.
        const Point root{body.x - 10 + 0.6 * anchor.x, body.y - 10 + 0.6 * anchor.y};
        follow(legs_[n], root, 180 + anchor.rotation);
        hips_[n].reach(root);
    }
}

} // namespace ombrax
