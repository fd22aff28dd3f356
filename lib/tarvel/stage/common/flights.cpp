/*
 * Expands each named figure into calls on the cue it is given. Chains become a list of points for
 * one snake, and the other figures become timed rows, slants or wedges of single enemies. The cue
 * supplies the starting frame.
 */
#include "lib/tarvel/stage/common/flights.hpp"

#include "lib/util/mathutil.hpp"

namespace ombrax::flights {

using namespace vocabulary;

namespace {

constexpr double CHAIN_SPEED = 3;

void chain(Cue cue, const std::vector<Point>& path, int count) {
    cue.snake(path, {.num = count, .speed = CHAIN_SPEED});
}

} // namespace

void hook(Cue cue, double in, double out, int count) {
    chain(cue, {{R, in}, {210, in}, {175, (in + out) / 2}, {210, out}, {R, out}}, count);
}

void zigzag(Cue cue, double first, double second, int count) {
    chain(cue, {{R, first}, {340, second}, {260, first}, {180, second}, {L, second}}, count);
}

void orbit(Cue cue, double y, Point centre, int count) {
    constexpr int CORNERS = 10;
    // The loop starts on the side of the centre where the chain comes in. With y 60 and a centre
    // at 120, the radius is 60 and the angles run from -90 to -450 in steps of 36, one full turn
    // that ends where it began.
    const double start = y < centre.y ? -90 : 90;
    std::vector<Point> path{{R, y}};
    for (int corner = 0; corner <= CORNERS; ++corner) {
        path.push_back(centre + calcMovement(start + 4 * start * corner / CORNERS, std::abs(y - centre.y)));
    }
    path.push_back({L, y});
    chain(cue, path, count);
}

void swoop(Cue cue, Edge from, double y, int count) {
    const double edge = from == Edge::Top ? T : B;
    // The second point lies a quarter of the way back to the edge: from -20 to a height of 100, it
    // is at 70.
    chain(cue, {{380, edge}, {350, y + (edge - y) / 4}, {290, y}, {L, y}}, count);
}

void ambush(Cue cue, double in, double out, int count) {
    cue.snake({{L, in}, {340, in}, {375, (in + out) / 2}, {340, out}, {L, out}},
              {.isAlert = true, .num = count, .speed = CHAIN_SPEED});
}

void ribbon(Cue cue, double y, int count, double radius) {
    cue.row(ZAKO_SIN_1, count, {.y = y, .every = 13, .param = {.radius = radius, .sinspeed = 0.05}});
}

void helix(Cue cue, double y, int pairs, double radius) {
    // Both ribbons share frames and height, and the opposite sign of the radius mirrors the wave.
    for (const double side : {radius, -radius}) ribbon(cue, y, pairs, side);
}

void wedge(Cue cue, double y, int count, double gap) {
    cue.vee(ZAKO_STRAIGHT_1, count, {.y = y, .gap = gap, .every = 9, .param = {.angle = 180, .speed = 2.4}});
}

void volley(Cue cue, double first, double last, int count) {
    // Needs a count of at least 2 for the division. From 40 to 180 with 8 wasps the gap is 20, and
    // the last enters 56 frames after the first.
    cue.slant(ZAKO_STRAIGHT_1, count,
              {.y = first, .gap = (last - first) / (count - 1), .every = 8, .param = {.speed = 3}});
}

void scissors(Cue cue, int pairs) {
    cue.row(ZAKO_STRAIGHT_1, pairs, {.x = 390, .y = T, .every = 12, .param = {.angle = 140, .speed = 2.6}});
    cue.row(ZAKO_STRAIGHT_1, pairs, {.x = 390, .y = B, .every = 12, .param = {.angle = -140, .speed = 2.6}});
}

} // namespace ombrax::flights
