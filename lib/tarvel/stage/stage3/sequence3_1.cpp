/*
 * Builds the frame-by-frame script of the ruins, from open water to the dragonfly. getData sets
 * the scroll keys first, because turning a frame into a world position, or back, rests on them.
 * The sections then work in two ways: s.at cues flyers at a fixed frame, while a Site sets stone
 * and guns in the world, to be met when the scroll brings them in. A change of scroll speed
 * therefore shifts the scenery against the flyers. Cues need not be written in frame order: sluice
 * has 10930 after 11480.
 */
#include "lib/tarvel/stage/stage3/sequence3_1.hpp"

#include "lib/tarvel/stage/common/flights.hpp"
#include "lib/tarvel/stage/stage3/maze.hpp"
#include "lib/util/mathutil.hpp"

namespace ombrax::sequence3_1 {

using namespace vocabulary;
using namespace flights;
using namespace ruins;
using enum GunbitColor;

namespace {

constexpr double FLOOR = 208;
constexpr double CEILING = 30;
constexpr int STAIRS = 6;
constexpr double RISER = 24;
constexpr int SEAL_FRAME = 8100; // the scroll comes to rest

// The `type` of a turning block and of a roller.
enum Armament { BARE = 1, ONE_GUN, TWO_LASERS, FOUR_LASERS };
enum Shot { HOMING = 1, FANS };

void scroll(Script& s) {
    s.scrollX({{0, -0.03}, {5, -0.5}, {10, -0.51}, {15, -0.5}, {30, -0.52}, {35, -0.49}, {40, -0.5}, {45, -0.51}});
    s.waverX(50, 850, {-0.5, -0.5, -0.5, -0.51, -0.49, -0.5});
    s.scrollX({{850, -0.5}});
    s.rampX({1000, -0.5}, {1100, -0.8});
    s.rampX({2500, -0.8}, {2600, -0.6});
    s.rampX({4200, -0.6}, {4250, -0.7});
    // Follows the stairs down: 6 steps of 24 make 144, spread over the 1080 frames from 4400 to
    // 5480. A change to STAIRS or RISER carries over by itself, but a change to either frame needs
    // a new divisor.
    s.scrollY({{4400, -STAIRS * RISER / 1080}, {5480, 0}});
    s.rampX({5700, -0.7}, {5800, -0.5});
    s.rampX({7700, -0.5}, {7800, -1.5});
    s.rampX({7900, -1.5}, {SEAL_FRAME, 0});
    s.rampX({8700, 0}, {8800, -0.7});
    s.rampX({11000, -0.7}, {11120, -2.2});
    s.rampX({11900, -2.2}, {12020, -0.6});
    s.rampX({13000, -0.6}, {13100, -0.5});
}

// A snake that folds back and forth down or up the right half of the field, and leaves as it came.
void switchback(Cue at, double fromY, double toY, int length = 16) {
    const double middle = (fromY + toY) / 2;
    at.snake({{R, fromY}, {210, fromY}, {340, middle}, {210, toY}, {R + 20, toY}}, {.num = length, .speed = 3});
}

// Two snakes that drop in from above and below, cross in front of the ship, and leave behind it.
void crossover(Cue at, double x, int length = 12) {
    // Side 1 starts 140 below the middle of the field and ends 100 above it; side -1 is its mirror
    // image. The sign of the distance flips between the second and third points, so the two
    // strings meet at H / 2, somewhere between x and x - 110.
    for (const double side : {1, -1}) {
        const auto off = [&](double distance) { return H / 2 + side * distance; };
        at.snake({{x, off(140)}, {x, off(50)}, {x - 110, off(-70)}, {L - 20, off(-100)}},
                 {.num = length, .speed = 2.5});
    }
}

// Hunters that close in from above and below.
void pincer(Cue at, int pairs) {
    for (int i = 0; i < pairs; ++i) {
        for (const double y : {T, B}) at.after(i * 20).enemy(ZAKO_HOMING_1, 290 + i * 20, y);
    }
}

void dart(Cue at, double y, int length) {
    at.snake({{R, y}, {L - 20, y}}, {.num = length, .speed = 3.5});
}

// Enters at the height of its goal, so that it travels level to `to`.
void roller(Cue at, Shot shot, Point to) {
    at.enemy(MIDDLE_ROLLER_1, R, to.y, {.tx = {to.x}, .ty = {to.y}, .type = shot});
}

void gunner(Cue at, double y) {
    at.enemy(ZAKO_LASER_1, R, y, {.tx = {290}, .ty = {y}});
}

// Open water: shoals to warm the rate up on.
void shoals(Script& s) {
    for (const double y : {70, 170}) ribbon(s.at(110), y, 8, 14);
    s.at(200).carrier(YELLOW, 120);
    orbit(s.at(300), 35, {270, 90}, 16);
    orbit(s.at(450), 205, {270, 150}, 16);
    crossover(s.at(600), 340);
    helix(s.at(720), 70, 7, 26);
    helix(s.at(800), 160, 7, 26);
    s.at(900).vee(ZAKO_STRAIGHT_2, 7, {.y = 105, .gap = 28});
}

// Guns on pillars of every height: each must be met on its own level.
void colonnade(Script& s, Site site) {
    layFloor(site, {0, FLOOR}, 10);
    layBackdrop(site, BAY, 4, {COLONNADE});
    layBackdrop(site, 7 * BAY, 3, {COLONNADE});
    site.stand(STUMP, {60, FLOOR});
    // stand returns a point that mount takes as the gun's seat, so a gun goes with its pillar when
    // the pillar is moved.
    site.mount(CANON_NORMAL_1, site.stand(SHORT_PILLAR, {192, FLOOR}));
    site.mount(CANON_NORMAL_1, site.stand(TALL_PILLAR, {320, FLOOR}));
    site.mount(CANON_NORMAL_3, site.stand(SHORT_PILLAR, {448, FLOOR}));
    site.mount(CANON_NORMAL_1, site.stand(TALL_PILLAR, {576, FLOOR}));
    site.stand(COLOSSUS, {770, FLOOR});
    for (const double x : {900, 960}) site.place(ZAKO_JUMPER_1, {x, 150});
    site.mount(MIDDLE_HATCH_1, site.stand(ALTAR, {1090, FLOOR}));
    // The guns sit 37 to either side of the altar's middle, on its second tier. In terrain.cpp the
    // free ledges of that tier run from 24 to 46 and from 98 to 120 of a picture 144 wide; their
    // middles, 35 and 109, both lie 37 from 72. A new altar shape needs new numbers here.
    for (const double x : {1053, 1127}) site.mount(CANON_NORMAL_1, {x, FLOOR - 33});

    s.at(1050).uturns(Edge::Right, 50);
    s.at(1130).uturns(Edge::Top, 280);
    helix(s.at(1260), 60, 8, 20);
    s.at(1400).slant(ZAKO_HOMING_1, 5, {.y = 20, .gap = 20});
    s.at(1500).row(ZAKO_SIN_1, 12, {.y = 55, .every = 10});
    ambush(s.at(1480), 25, 80, 16);
    gunner(s.at(1640), 40);
    gunner(s.at(1680), 85);
    orbit(s.at(1830), 25, {250, 80}, 20);
    roller(s.at(1850), FANS, {340, 45});
    s.at(1960).uturns(Edge::Top, 330);
    s.at(2050).vee(ZAKO_STRAIGHT_1, 7, {.y = 80});
    helix(s.at(2170), 70, 9, 26);
    roller(s.at(2200), HOMING, {330, 50});
    s.at(2330).carrier(RED, 90);
}

// Beams bar the hall. They are shot out, or passed in the shadow of a lintel.
void hallOfBeams(Script& s, Site site) {
    layFloor(site, {0, FLOOR}, 8);
    layCeiling(site, {0, CEILING}, 8);
    layBackdrop(site, 0, 8, {WINDOW, TABLET});
    site.stand(SHORT_PILLAR, {24, FLOOR});
    site.hang(SHORT_PENDANT, {24, CEILING});
    site.mount(CANON_NORMAL_2, site.stand(BASTION, {192, FLOOR}));
    site.mountUnder(CANON_NORMAL_2, {340, CEILING});
    site.stand(LINTEL, {340, 132});
    site.stand(SHORT_PILLAR, {482, FLOOR});
    site.mount(CANON_NORMAL_2, {530, FLOOR});
    site.mount(CANON_NORMAL_1, site.stand(LINTEL, {530, 134}) + Point{28, 0});
    site.mountUnder(CANON_NORMAL_2, site.hang(KEYSTONE, {690, CEILING}));
    site.mount(CANON_NORMAL_1, {750, FLOOR});
    site.mount(CANON_NORMAL_2, {810, FLOOR});
    site.mountUnder(CANON_NORMAL_2, {880, CEILING});
    site.mount(CANON_NORMAL_2, site.stand(BASTION, {975, FLOOR}));
    site.mountUnder(CANON_NORMAL_1, {110, CEILING});
    // Bay 3 shows a tablet, since the odd bays take the second of the two backdrops. The turret
    // sits on its medallion, at x 3 * 128 + 64 = 448, so the bay and the order of the backdrops
    // must change together.
    site.place(CANON_BATTLESHIP_3, MEDALLION + Point{3 * BAY, 0});

    for (const double y : {96, 142}) dart(s.at(2520), y, 10);
    helix(s.at(2680), 120, 6, 20);
    s.at(2810).vee(ZAKO_HOMING_1, 5, {.y = 100});
    gunner(s.at(2900), 70);
    s.at(2960).row(ZAKO_SIN_1, 8, {.y = 75});
    s.at(3130).row(ZAKO_SIN_1, 10, {.y = 170, .every = 10});
    s.at(3200).slant(ZAKO_STRAIGHT_1, 6, {.y = 50, .gap = 12});
    s.at(3300).uturns(Edge::Right, 70);
    s.at(3480).column(ZAKO_STRAIGHT_2, 4, {.gap = 40});
    helix(s.at(3620), 150, 8, 20);
    roller(s.at(3650), FANS, {330, 150});
    s.at(3760).column(ZAKO_HOMING_1, 5, {.gap = 30});
    dart(s.at(3830), 186, 14);
    dart(s.at(3960), 52, 14);
    s.at(3900).enemy(MIDDLE_LASER_1, R, 105);
    helix(s.at(4110), 100, 7, 26);
}

// The hall steps down under the city. Hatches open above and below, and spiders come along the wall.
void grandStair(Script& s, Site site) {
    // Each step is a site of its own, one bay further on and 24 lower than the last, so its pieces
    // can use x 0 to 128 and the usual FLOOR and CEILING. Step 1 is already 24 down, with its
    // floor at 232; step 6 begins at x 640 with its floor at 352.
    const auto step = [&](int number) { return site.shifted({(number - 1) * BAY, number * RISER}); };
    for (int number = 1; number <= STAIRS; ++number) {
        layFloor(step(number), {0, FLOOR}, 1);
        layCeiling(step(number), {0, CEILING}, 1);
        layBackdrop(step(number), 0, 1, {number % 3 == 0 ? TABLET : WINDOW});
    }
    step(1).mountUnder(MIDDLE_HATCH_1, {70, CEILING});
    step(2).mount(MIDDLE_HATCH_1, step(2).stand(SHORT_PILLAR, {64, FLOOR}));
    for (const double x : {20, 108}) step(3).mountUnder(CANON_NORMAL_3, {x, CEILING});
    step(3).place(CANON_BATTLESHIP_2, MEDALLION);
    step(4).mount(CANON_NORMAL_1, step(4).stand(SHORT_PILLAR, {64, FLOOR}));
    step(5).mountUnder(MIDDLE_HATCH_1, {40, CEILING});
    step(5).mount(MIDDLE_HATCH_1, step(5).stand(BASTION, {80, FLOOR}));
    step(6).place(CANON_BATTLESHIP_3, MEDALLION);
    step(6).stand(STUMP, {84, FLOOR});

    s.at(4330).slant(ZAKO_SPIDER_1, 2, {.y = 120, .gap = 40, .every = 40});
    s.at(4440).uturns(Edge::Right, 150);
    helix(s.at(4590), 130, 8, 20);
    s.at(4720).vee(ZAKO_SPIDER_1, 5, {.y = 150, .gap = 20, .every = 30});
    switchback(s.at(4880), 100, 170);
    s.at(5010).vee(ZAKO_HOMING_1, 7, {.y = 140, .gap = 18});
    s.at(5130).row(ZAKO_SIN_1, 10, {.y = 125, .every = 10});
    s.at(5320).vee(ZAKO_SPIDER_1, 5, {.y = 150, .gap = 20, .every = 30});
    helix(s.at(5400), 150, 8, 20);
    s.at(5540).carrier(BLUE, 110).after(120).carrier(GREEN, 170);
}

// The floor falls away and the whole city turns, once in 2400 frames. So do the blocks, each better armed than the
// last.
void whirl(Script& s) {
    // `frame` sets a place rather than a cue: the block goes to the world point that lies at x = W
    // in that frame. If the scroll changes, the block still meets the right edge on time.
    const auto block = [&](int frame, double y, Armament arms, double rspeed, double rotation = 45) {
        s.place(ST3_MOVEWALL_1, s.worldAt(frame, {W, y}), {.rotation = rotation, .rspeed = rspeed, .type = arms});
    };
    wedge(s.at(5620), 120, 9);
    s.at(5650).add(bgRotateStart);
    block(5720, 120, BARE, 0.5);
    orbit(s.at(5800), 190, {290, 120}, 24);
    crossover(s.at(5930), 370);
    block(6000, 45, ONE_GUN, 0.6);
    block(6060, 195, ONE_GUN, -0.6);
    helix(s.at(6090), 120, 10, 26);
    pincer(s.at(6220), 5);
    s.at(6270).enemy(MIDDLE_ROCK_1, R, 70);
    block(6480, 120, TWO_LASERS, 0.2, 100);
    s.at(6400).uturns(Edge::Right, 200).after(150).uturns(Edge::Right, 35);
    roller(s.at(6560), HOMING, {340, 45});
    s.at(6640).column(ZAKO_STRAIGHT_2, 5, {.gap = 48});
    orbit(s.at(6740), 45, {260, 120}, 24);
    s.at(6850).enemy(MIDDLE_ROCK_1, R, 150);
    block(6880, 40, ONE_GUN, -0.6);
    s.at(6920).uturns(Edge::Bottom, 290);
    roller(s.at(7060), FANS, {300, 200});
    block(7150, 130, FOUR_LASERS, 0.2);
    helix(s.at(7020), 190, 7, 20);
    helix(s.at(7260), 45, 7, 20);
    ambush(s.at(7200), 215, 170, 16);
    gunner(s.at(7330), 30);
    gunner(s.at(7330), 210);
    pincer(s.at(7430), 6);
    switchback(s.at(7570), 50, 190, 20);
    s.at(7600).column(MIDDLE_LASER_1, 2, {.gap = 110});
    s.at(7720).carrier(YELLOW, 120);
}

// The scroll stops before the great seal, and its keepers come out in turn.
void seal(Script& s, Site site) {
    // HUB lies on the seam between the two tablets, at 32 + 2 * 128 = 288. The seal and its
    // turrets are measured from it: the picture, 216 wide, reaches from x 180 to 396, and the four
    // outer turrets lie 72 out on the diagonals.
    constexpr Point HUB{288, 120};
    layFloor(site, {32, 218}, 3);
    layCeiling(site, {32, 22}, 3);
    layBackdrop(site, 32, 3, {WINDOW, TABLET, TABLET});
    site.lay(SEAL, HUB - Point{SEAL.w / 2, SEAL.w / 2});
    site.place(CANON_BATTLESHIP_2, HUB);
    for (const double angle : {135, 225}) site.place(CANON_BATTLESHIP_1, HUB + calcMovement(angle, 72));
    for (const double angle : {45, 315}) site.place(CANON_BATTLESHIP_3, HUB + calcMovement(angle, 72));

    orbit(s.at(8120), 204, HUB, 24);
    roller(s.at(8200), FANS, {300, 65});
    roller(s.at(8230), FANS, {300, 175});
    pincer(s.at(8300), 5);
    s.at(8330).column(ZAKO_SPIDER_1, 4, {.gap = 44});
    helix(s.at(8350), 120, 10, 60);
    roller(s.at(8440), HOMING, HUB);
    orbit(s.at(8540), 36, HUB, 24);
    s.at(8720).carrier(RED, 120);
}

// A lone block, a door and two shuttles show how the blocks flash, then slide along their rails. Then come the gates.
void slidingMaze(Script& s, Site site) {
    layFloor(site, {416, Maze::FLOOR}, 11);
    layCeiling(site, {416, Maze::CEILING}, 11);
    layBackdrop(site, 416, 11, {TABLET, WINDOW, TABLET});
    const Maze maze(s, site, 8800, 11000);
    // Each rail lies within one bay, so that its blocks are drawn wholly over the floor and the ceiling.
    maze.piston(480, 0, "v^");
    maze.door(640);
    // The two shuttles run in the top and bottom rows on the same beats. Rows 1 and 2, y 66 to
    // 174, stay clear of them.
    maze.shuttle(850, 0);
    maze.shuttle(850, 3);
    maze.gate(990, 0, "v^");
    maze.gate(1140, 2, "^v");
    // This opening travels two cells, from rows 0 and 1 to rows 2 and 3 and back over four beats,
    // so no row stays open throughout. A rhythm needs as many ups as downs, or the gate would
    // wander out of the hall as it repeats.
    maze.gate(1340, 0, "vv^^");
    maze.gate(1490, 2, "^^vv");
    maze.gate(1645, 1, "v^^v");
    site.mount(CANON_NORMAL_1, {560, Maze::FLOOR});
    site.mountUnder(CANON_NORMAL_1, {720, Maze::CEILING});
    site.mountUnder(CANON_NORMAL_3, {1065, Maze::CEILING});
    site.place(CANON_BATTLESHIP_2, MEDALLION + Point{416 + 6 * BAY, 0});
    site.mount(MIDDLE_HATCH_1, {1240, Maze::FLOOR});
    site.mount(CANON_NORMAL_1, {1415, Maze::FLOOR});
    site.mountUnder(CANON_NORMAL_1, {1568, Maze::CEILING});

    wedge(s.at(8780), 130);
    helix(s.at(8880), 160, 7, 26);
    wedge(s.at(9060), 120, 9);
    orbit(s.at(9170), 75, {290, 120}, 20);
    for (const double y : {85, 155}) dart(s.at(9310), y, 12);
    helix(s.at(9440), 120, 8, 26);
    wedge(s.at(9530), 120, 7);
    s.at(9640).carrier(GREEN, 120);
    roller(s.at(9850), HOMING, {330, 90});
    roller(s.at(10480), HOMING, {330, 150});
    // Three rounds, at 9760, 10140 and 10520; the next would be 10900, which is no longer below
    // the bound. The hunters follow each row after 210 frames, the length of one beat of the maze.
    for (int frame = 9760; frame < 10900; frame += 380) {
        s.at(frame).row(ZAKO_SIN_1, 8, {.every = 16, .param = {.radius = 40, .sinspeed = 0.03, .speed = 1.5}});
        s.at(frame + 210).column(ZAKO_HOMING_1, 5, {.gap = 45});
    }
}

// The current takes hold: a slalom at speed, with a string of flyers to mark each opening.
void sluice(Script& s, Site site) {
    constexpr double BED = 214;
    constexpr double ROOF = 26;
    layFloor(site, {0, BED}, 14);
    layCeiling(site, {0, ROOF}, 14);
    layBackdrop(site, 0, 14, {COLONNADE});
    const auto lure = [&](double x, double y) { dart(site.reaching(x).after(-45), y, 10); };
    double x = 260;
    // The step runs from left to right, so `turn` has already gone up when x moves: the gaps are
    // 240, 230, 220, 210, 200 and 190. The stones stand at 260, 500, 730, 950, 1160 and 1360,
    // pillar and pendant by turns. x is declared outside the loop because the code after it goes
    // on from 1550.
    for (int turn = 0; turn < 6; ++turn, x += 250 - 10 * turn) {
        const bool isOver = turn % 2 == 0;
        isOver ? site.stand(TALL_PILLAR, {x, BED}) : site.hang(TALL_PENDANT, {x, ROOF});
        lure(x, isOver ? 80 : 160);
        site.reaching(x + 60).row(ZAKO_STRAIGHT_1, 3, {.y = isOver ? 50.0 : 190.0, .every = 8});
    }
    // Here both sides close in at once. The way through is at 120, halfway between ROOF at 26 and
    // BED at 214, and the last string flies there.
    site.stand(SHORT_PILLAR, {x, BED});
    site.hang(SHORT_PENDANT, {x, ROOF});
    roller(s.at(11250), FANS, {310, 120});
    roller(s.at(11480), HOMING, {330, 70});
    lure(x, 120);
    helix(s.at(10930), 120, 6, 20);
}

// Everything the city has left, over its last altar.
void lastCourt(Script& s, Site site) {
    layFloor(site, {0, FLOOR}, 4);
    site.mount(CANON_NORMAL_2, site.stand(ALTAR, {200, FLOOR}));
    site.stand(COLOSSUS, {350, FLOOR});
    site.mount(CANON_NORMAL_1, site.stand(SHORT_PILLAR, {480, FLOOR}));
    site.place(ST3_MOVEWALL_1, {470, 50}, {.rotation = 90, .rspeed = 0.25, .type = TWO_LASERS});

    s.at(11790).vee(ZAKO_STRAIGHT_2, 7, {.y = 100, .gap = 24});
    s.at(11900).column(MIDDLE_LASER_1, 2, {.y = 85, .gap = 80});
    helix(s.at(12020), 90, 10, 26);
    roller(s.at(12080), FANS, {320, 45});
    s.at(12180).enemy(MIDDLE_FORTRESS_1, R, 70);
    s.at(12260).uturns(Edge::Top, 340).after(40).uturns(Edge::Top, 280);
    roller(s.at(12380), FANS, {310, 120});
    s.at(12450).enemy(MIDDLE_FORTRESS_1, R, 165);
    s.at(12480).column(ZAKO_SPIDER_1, 4, {.gap = 56});
    s.at(12540).vee(ZAKO_STRAIGHT_2, 5, {.gap = 30});
    roller(s.at(12600), HOMING, {320, 190});
    ambush(s.at(12620), 215, 150, 16);
    orbit(s.at(12640), 190, {280, 120}, 24);
    s.at(12720).column(MIDDLE_LASER_1, 2, {.gap = 150});
    helix(s.at(12800), 120, 10, 26);
    crossover(s.at(12930), 360, 16);
    s.at(13040).vee(ZAKO_SIN_1, 11, {.gap = 18, .every = 10});
}

// It backs in along the top from behind the ship. Signs blink in its lane, and prey draws the ship below it.
// Its driver owns the scroll from here on: no keys, and nothing placed in the world.
void dragonfly(Script& s) {
    constexpr double LANE = 50;
    s.at(13140).add(fadeoutBGM).carrier(YELLOW, 180);
    for (const int frame : {13190, 13310, 13430}) s.at(frame).add(addEffect(EffectType::ALERT, L, LANE));
    // RuinStage answers bossBgArrive by adding the dragonfly's background duplicater, in the same
    // frame as the boss.
    s.at(13320).add(bossBgArrive).add(changeBossBGM).enemy(DRAGONFLY, -150, LANE, {.isBoss = true});
    // The last of the eight comes at 13300 + 7 * 22 = 13454, ahead of OUTLINE's loopStart at
    // 13465, so no cue of this function falls within the loop.
    s.at(13300).row(ZAKO_SIN_1, 8, {.y = 185, .every = 22, .param = {.radius = 12, .speed = 0.8}});
}

} // namespace

Sequence getData() {
    Script s(OUTLINE);
    scroll(s);
    const Site city(s, {800, 0});
    // Must come after scroll(s). The origin is the place the field shows when the scroll comes to
    // rest, so until it moves again at 8700 a point of this site is also a point on the screen.
    // That is why seal can use HUB both for its turrets and for the orbits around them.
    const Site depths(s, s.worldAt(SEAL_FRAME));
    shoals(s);
    colonnade(s, city);
    // Each shift adds up the bays laid before it: 10 of the colonnade and 8 of the hall make the
    // 18 below. In the depths the seal's floor ends at 416, then come 11 bays of maze and 14 of
    // sluice, which make 25. A section that grows or shrinks must move those after it, or a gap or
    // an overlap appears.
    hallOfBeams(s, city.shifted({10 * BAY, 0}));
    grandStair(s, city.shifted({18 * BAY, 0}));
    whirl(s);
    seal(s, depths);
    slidingMaze(s, depths);
    sluice(s, depths.shifted({416 + 11 * BAY, 0}));
    lastCourt(s, depths.shifted({416 + 25 * BAY, 0}));
    dragonfly(s);
    return s.finish();
}

} // namespace ombrax::sequence3_1
