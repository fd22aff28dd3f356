// Every flight starts well off the screen, where the body lies heaped, and leaves the left third to the ship.
#include "lib/tarvel/bigenemy/ombraxmove_tl.hpp"

#include "lib/util/mathutil.hpp"

#include <algorithm>
#include <array>

namespace ombrax {
namespace {

struct Waypoint {
    int frame;
    Point at;
    double heading;
};

constexpr auto WAYPOINTS = std::to_array<Waypoint>({
    // "arrive": out of the sea, over the top, and round to rear up facing the ship.
    {2, {226, 390}, -100},
    {22, {222, 170}, -82},
    {44, {335, -70}, -40},
    {62, {505, -50}, 45},
    {80, {535, 135}, 115},
    {95, {432, 215}, -140},
    {111, {392, 135}, -118},
    {126, {319, 100}, 178},
    // "roll": one wide round with a hump in its lower side.
    {128, {515, 170}, -115},
    {147, {450, 80}, -145},
    {166, {353, 50}, -170},
    {184, {262, 42}, 170},
    {204, {195, 115}, 95},
    {226, {255, 198}, 5},
    {245, {330, 155}, -10},
    {264, {405, 200}, 0},
    {287, {472, 125}, -100},
    {310, {425, 65}, -165},
    {331, {353, 50}, -170},
    // "roll2": a figure of eight through the end of "arrive", shallow enough to leave room above and below the beam.
    {332, {196, 390}, -80},
    {354, {255, 222}, -45},
    {370, {346, 186}, -5},
    {388, {406, 140}, -92},
    {407, {319, 100}, 178},
    {424, {272, 140}, 120},
    {441, {228, 180}, 180},
    {463, {186, 120}, -90},
    {485, {232, 62}, 0},
    {509, {285, 125}, 65},
    {535, {346, 186}, -5},
    // "dead": a last climb. The segments that the finale leaves behind stay below the screen.
    {536, {389, 450}, -85},
    {560, {392, 290}, -95},
    {578, {350, 175}, -130},
    {593, {272, 135}, -160},
    {605, {216, 100}, -150},
});

// A cubic from each waypoint to the next that keeps both their headings.
void fly(int frame, Pose& head) {
    frame = std::clamp(frame, WAYPOINTS.front().frame, WAYPOINTS.back().frame);
    const auto next = std::ranges::lower_bound(WAYPOINTS.begin() + 1, WAYPOINTS.end(), frame, {}, &Waypoint::frame);
    const Waypoint& from = *(next - 1);
    const double t = static_cast<double>(frame - from.frame) / (next->frame - from.frame);
    const double reach = 0.38 * calcDistance(from.at, next->at);
    const auto between = [t](Point a, Point b) { return Point{a.x * (1 - t) + b.x * t, a.y * (1 - t) + b.y * t}; };

    const Point leaving = from.at + calcMovement(from.heading, reach);
    const Point arriving = next->at - calcMovement(next->heading, reach);
    const Point middle = between(leaving, arriving);
    const Point behind = between(between(from.at, leaving), middle);
    const Point ahead = between(middle, between(arriving, next->at));
    const Point at = between(behind, ahead);
    head = {.x = at.x, .y = at.y, .rotation = calcAngle(ahead, behind)};
}

} // namespace

const MotionTable& ombraxmove_tl() {
    static const MotionTable table({
        .filename = "ombraxmove_tl",
        .frameRate = 30,
        .totalFrames = 606,
        .labels = {{"arrive", 2},
                   {"arrive_end", 126},
                   {"roll", 128},
                   {"roll_loop", 166},
                   {"roll_end", 331},
                   {"roll2", 332},
                   {"roll2_loop", 370},
                   {"arrive_to_roll2", 407},
                   {"roll2_end", 535},
                   {"dead", 536},
                   {"dead_end", 605}},
        .parts = {{.mc = "head", .asset = "asset/st3boss2/head1.png", .derive = fly}},
    });
    return table;
}

} // namespace ombrax
