// The first half of stage 1: above the clouds, where each flyer is met with room to spare.
#include "lib/tarvel/stage/common/flights.hpp"
#include "lib/tarvel/stage/stage1/sections.hpp"
#include "lib/tarvel/stage/stage1/terrain.hpp"
#include "lib/util/mathutil.hpp"

namespace ombrax::stage1 {

using namespace vocabulary;
using namespace flights;
using enum GunbitColor;

namespace {

// Two chains that wind into the middle of the field from above and below, and are flung out of it.
void whirl(Cue cue, int count) {
    constexpr Point EYE{290, H / 2};
    for (const double start : {-90, 90}) {
        std::vector<Point> path{{R, EYE.y + start}};
        for (int turn = 0; turn <= 15; ++turn) {
            path.push_back(EYE + calcMovement(start + start / 3 * turn, 90 - 4.5 * turn));
        }
        cue.snake(path, {.num = count, .speed = 2.5});
    }
}

// Frames 100-1100. Moths pass above the guns and below them, then in two lanes at once.
void firstLight(Script& s) {
    ribbon(s.at(100), 75, 6, 8);
    ribbon(s.at(230), 160, 6, 14);
    for (const double y : {90, 150}) ribbon(s.at(350), y, 4, 8);
    s.at(420).carrier(BLUE, 120);
    for (const double y : {60, 170}) ribbon(s.at(490), y, 5, 14);
    s.at(650).uturns(Edge::Right, 55, {.num = 6});
    s.at(790).slant(ZAKO_SIN_1, 7, {.y = 170, .gap = -20, .every = 12, .param = {.radius = 6, .speed = 1.6}});
    s.at(900).carrier(BLUE, 100);
    helix(s.at(970), 120, 7, 44);
}

// Frames 1130-2150. Chains draw shapes ahead of the dragon; the whirl is the first call to boost. Then wasps.
void skyDance(Script& s) {
    Plot(s, SKERRIES, s.worldAt(1400, {W, 0}).x);
    hook(s.at(1130), 50, 120, 12);
    swoop(s.at(1250), Edge::Bottom, 150, 12);
    orbit(s.at(1370), 40, {270, 100}, 14);
    whirl(s.at(1520), 26);
    ribbon(s.at(1660), 120, 8, 10);
    wedge(s.at(1830), 70, 5);
    wedge(s.at(1910), 160, 5);
    s.at(1970).carrier(YELLOW, 120);
    scissors(s.at(1980), 3);
    wedge(s.at(2040), 115, 9, 22);
}

// Frames 2130-3100. A rock that bursts, alone; darts that stop and dash, alone; then both.
void driftingRocks(Script& s) {
    Plot(s, SKERRIES, s.worldAt(2560, {W, 0}).x, -24);
    s.at(2130).enemy(MIDDLE_ROCK_1, R, 45, {.type = 1});
    ribbon(s.at(2170), 150, 7, 12);
    s.at(2260).enemy(MIDDLE_ROCK_1, R, 110, {.type = 3});
    s.at(2380).slant(ZAKO_STRAIGHT_2, 4, {.y = 50, .gap = 42, .every = 24, .param = {.angle = 180}});
    s.at(2480).enemy(MIDDLE_ROCK_1, R, 20, {.type = 2}).after(40).enemy(MIDDLE_ROCK_1, R, 150, {.type = 4});
    s.at(2620).slant(ZAKO_STRAIGHT_2, 4, {.y = 180, .gap = -45, .every = 24});
    s.at(2660).enemy(MIDDLE_ROCK_1, R, 40, {.type = 1}).after(40).enemy(MIDDLE_ROCK_1, R, 100, {.type = 3});
    zigzag(s.at(2760), 60, 130, 20);
    zigzag(s.at(2830), 170, 100, 20);
    helix(s.at(2900), 120, 8, 50);
    s.at(3000).add(showSecondBG).carrier(GREEN, 120);
}

// Frames 3050-4600. The first solid rock, well out of the way; then cannons on it, and gunships in the lanes between.
void islands(Script& s) {
    const auto island = [&](int frame, const Land& land, double drop) {
        return Plot(s, land, s.worldAt(frame, {W, 0}).x, drop);
    };
    island(3050, ISLET, 172).plant(PINE, 32);
    swoop(s.at(3140), Edge::Top, 90, 12);
    island(3260, ISLAND, 156).plant(GROVE, 84).stand(CANON_NORMAL_1, {30});
    ribbon(s.at(3290), 110, 8);
    s.at(3420).enemy(MIDDLE_LASER_1, R, 95);

    island(3560, ISLET, 26).stand(CANON_NORMAL_1, {36});
    s.at(3600).uturns(Edge::Right, 130, {.num = 8});
    wedge(s.at(3740), 125);
    volley(s.at(3800), 90, 160, 5);
    island(3740, ISLET, 178).stand(CANON_NORMAL_1, {36});
    s.at(3860).enemy(MIDDLE_LASER_1, R, 60).after(90).enemy(MIDDLE_LASER_1, R, 130);

    island(4020, CITADEL, 158).plant(COLONNADE, 98).stand(CANON_NORMAL_1, {30, 98, 164});
    orbit(s.at(4080), 30, {280, 80}, 22);
    hook(s.at(4170), 130, 70, 22);
    helix(s.at(4240), 95, 9, 30);
    island(4400, ISLET, 8).plant(PINE, 40);
    wedge(s.at(4390), 110);
    s.at(4440).carrier(YELLOW, 125);
    for (const double y : {95, 165}) ribbon(s.at(4530), y, 6, 12);
}

} // namespace

void openSky(Script& s) {
    firstLight(s);
    skyDance(s);
    driftingRocks(s);
    islands(s);
}

} // namespace ombrax::stage1
