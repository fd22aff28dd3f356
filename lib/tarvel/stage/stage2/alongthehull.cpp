// Stage 2 from frame 4080 to 10500: over the battleship, down its flank and under it, from bow to stern.
#include "lib/tarvel/stage/common/flights.hpp"
#include "lib/tarvel/stage/stage2/sections.hpp"

namespace ombrax::sequence2_1 {

using namespace vocabulary;
using namespace flights;
using namespace battleship;

namespace {

constexpr double BELT_Y = DECK_Y + HULL_DEPTH / 2;

void hull(Script& s, const Pieces& p) {
    double x = s.terrain({W, DECK_Y - BOW_RISE}, p.bow);
    while (x < INTAKE_X) x = s.terrain({x, DECK_Y}, {p.carapace, p.plating, p.bay, p.plating, p.cooler});

    const double skyline = DECK_Y - SKYLINE_HEIGHT;
    s.terrain({850, skyline}, p.masts);
    s.terrain({1030, skyline}, p.funnels);
    s.terrain({1370, skyline}, p.masts);
    s.terrain({1880, skyline}, {p.funnels, p.funnels, p.masts});
    for (const double fins : {2640, 2900, 3330, 3760}) s.terrain({fins, KEEL_Y - 1}, p.fins);
}

// The bow: the ram creeps in, and the small turret and the sprinkler are each met alone.
void bow(Script& s) {
    swoop(s.at(4130), Edge::Top, 70);
    swoop(s.at(4240), Edge::Bottom, 170);
    wedge(s.at(4290), 110, 9);
    s.at(4360).row(ZAKO_HOMING_1, 5, {.y = 60, .every = 18});
    s.at(4450).row(ZAKO_HOMING_1, 5, {.y = 190, .every = 18});
    orbit(s.at(4560), 50, {270, 110});
    scissors(s.at(4660));
    turret(s, CANON_BATTLESHIP_1, {600, 172});
    wedge(s.at(4760), 70);
    for (const double y : {128, 200}) turret(s, CANON_BATTLESHIP_1, {706, y});
    hook(s.at(4880), 128, 60);
    volley(s.at(4950), 20, 180);
    turret(s, CANON_BATTLESHIP_2, {868, 150});
    ribbon(s.at(5010), 150);
    scissors(s.at(5100));
    for (const double x : {970, 1020, 1100}) turret(s, CANON_BATTLESHIP_1, {x, 82});
    ribbon(s.at(5170), 70);
    turret(s, CANON_BATTLESHIP_1, {1000, 170});
    s.at(5260).column(ZAKO_STRAIGHT_2, 4, {.y = 100, .gap = 45});
    swoop(s.at(5330), Edge::Top, 100);
    s.at(5420).carrier(GunbitColor::YELLOW, 90);
    helix(s.at(5480), 100, 6, 30);
}

// The foredeck: the first solid ground. The main guns shelter cannons that must be shot from above.
void foredeck(Script& s, const Pieces& p) {
    constexpr double FLOOR_Y = DECK_Y - 4;
    constexpr double ROOF_Y = FLOOR_Y - GUN_HEIGHT + 1;
    s.terrain({1230, FLOOR_Y}, {p.deckNose, p.deck, p.ductedDeck, p.deck, p.deckTail});
    Site(s).mount(CANON_NORMAL_1, {1272, FLOOR_Y});
    for (const double x : {1296, 1476}) s.terrain({x, ROOF_Y}, p.mainGun);
    Site(s).mount(CANON_NORMAL_3, {1404, ROOF_Y});
    Site(s).mount(CANON_NORMAL_1, {1440, ROOF_Y});
    Site(s).mount(MIDDLE_HATCH_1, {1602, ROOF_Y});

    wedge(s.at(5640), 90);
    zigzag(s.at(5760), 40, 120);
    volley(s.at(5850), 10, 130);
    s.at(5900).enemy(ZAKO_LASER_1, R, 20, {.tx = {270}, .ty = {70}});
    ribbon(s.at(5960), 115, 8, 12);
    s.at(6090).uturns(Edge::Right, 70);
    s.at(6150).enemy(ZAKO_LASER_1, R, 20, {.tx = {250}, .ty = {110}});
    swoop(s.at(6230), Edge::Top, 125);
    volley(s.at(6360), 120, 10);
}

// The tower: the scroll all but stops, then climbs it storey by storey to the two laser turrets of the bridge.
void tower(Script& s, const Pieces& p) {
    const Point top{1640, DECK_Y - TOWER_HEIGHT};
    s.terrain(top, p.tower);
    turret(s, CANON_BATTLESHIP_3, top + Point{114, 360});
    for (const double x : {80, 144}) turret(s, CANON_BATTLESHIP_1, top + Point{x, 304});
    turret(s, CANON_BATTLESHIP_2, top + Point{114, 202});
    turret(s, CANON_BATTLESHIP_3, top + Point{118, 144});
    turret(s, CANON_BATTLESHIP_3, top + Point{140, 82});

    hook(s.at(6480), 40, 110);
    ribbon(s.at(6640), 100);
    volley(s.at(6730), 20, 160);
    swoop(s.at(6800), Edge::Top, 120);
    ribbon(s.at(6930), 140);
    orbit(s.at(7080), 190, {280, 120}, 14);
    s.at(7190).column(ZAKO_HOMING_1, 4, {.gap = 60});
    helix(s.at(7270), 120, 6);
    scissors(s.at(7360));
    orbit(s.at(7420), 50, {250, 120}, 14);
}

// The dive: a fall past the funnels, through chains that climb to meet it.
void dive(Script& s) {
    s.at(7580).carrier(GunbitColor::RED, 110);
    for (const auto& [frame, y] : {std::pair{7660, 150.0}, {7750, 110.0}, {7840, 70.0}}) {
        swoop(s.at(frame), Edge::Bottom, y, 12);
    }
    wedge(s.at(7950), 110);
    scissors(s.at(8000));
}

// The flank: spiders come over the plating, first alone, then among turrets and between buttresses.
void flank(Script& s, const Pieces& p) {
    s.at(FLANK_FROM).add(bgPause); // the hull fills the screen
    s.at(FLANK_UNTIL).add(bgResume);

    s.at(8060).slant(ZAKO_SPIDER_1, 3, {.y = 70, .gap = 50, .every = 30});
    ribbon(s.at(8170), 120);
    for (const double x : {2370, 2430}) turret(s, CANON_BATTLESHIP_1, {x, BELT_Y - 92});
    volley(s.at(8250), 20, 140);
    s.terrain({2440, view::FLANK + H - BUTTRESS_HEIGHT}, p.buttress);
    s.terrain({2590, view::FLANK - 1}, p.hangingButtress);
    turret(s, CANON_BATTLESHIP_2, {2535, BELT_Y});
    s.at(8320).slant(ZAKO_SPIDER_1, 2, {.y = 50, .gap = 60, .every = 30});
    zigzag(s.at(8400), 130, 60);
    wedge(s.at(8460), 130, 5);
    for (const double y : {BELT_Y + 92, BELT_Y - 92}) turret(s, CANON_BATTLESHIP_1, {2680, y});
    s.at(8540).slant(ZAKO_SPIDER_1, 3, {.y = 190, .gap = -35, .every = 24});
    helix(s.at(8630), 140, 6, 30);
    s.at(8700).enemy(ZAKO_SPIDER_1, 380, T, {.angle = 120}).enemy(ZAKO_SPIDER_1, 290, B, {.angle = -100});
    turret(s, CANON_BATTLESHIP_3, {2790, BELT_Y});
    hook(s.at(8790), 170, 110);
    volley(s.at(8880), 200, 60);
    for (const double x : {2890, 2945}) turret(s, CANON_BATTLESHIP_1, {x, BELT_Y + 92});
    swoop(s.at(8960), Edge::Bottom, 150);
    s.at(9080).carrier(GunbitColor::BLUE, 150);
    ribbon(s.at(9130), 150);
    orbit(s.at(9190), 190, {280, 140});
}

// The hangars: hatches drop flyers from above while the open sky below fills with escorts.
void hangars(Script& s, const Pieces& p) {
    double x = s.terrain({3072, CEILING_Y - SLAB}, p.keelNose);
    x = s.terrain({x, CEILING_Y - SLAB}, p.keel);
    while (x < INTAKE_X) x = s.terrain({x, CEILING_Y - SLAB}, {p.keel, p.ductedKeel});
    for (const double left : {3130, 3340}) {
        s.terrain({left, CEILING_Y - 1}, p.hangar);
        Site(s).mountUnder(MIDDLE_HATCH_1, {left + 64, CEILING_Y + HANGAR_HEIGHT - 1});
    }
    Site(s).mountUnder(CANON_NORMAL_3, {3300, CEILING_Y});

    wedge(s.at(9270), 150);
    zigzag(s.at(9400), 200, 120);
    volley(s.at(9480), 210, 120);
    s.at(9500).enemy(ZAKO_LASER_1, R, 230, {.tx = {240}, .ty = {130}});
    s.at(9540).enemy(MIDDLE_LASER_1, R, 170);
    ribbon(s.at(9600), 170, 8, 10);
    s.at(9690).column(ZAKO_STRAIGHT_2, 3, {.y = 160, .gap = 40});
    s.at(9760).uturns(Edge::Right, 140);
    swoop(s.at(9880), Edge::Bottom, 130, 12);
}

// The engines: their nacelles press the dragon down, where the rearguard waits.
void engines(Script& s, const Pieces& p) {
    constexpr double BELLY_Y = CEILING_Y + 85;
    for (const double left : {3500, 3730}) {
        s.terrain({left, CEILING_Y - 1}, p.engine);
        Site(s).mountUnder(CANON_NORMAL_1, {left + 58, BELLY_Y});
        Site(s).mountUnder(CANON_NORMAL_3, {left + 98, BELLY_Y});
    }
    s.at(10010).enemy(MIDDLE_ROLLER_1, R, 220, {.tx = {280}, .ty = {170}, .type = 1});
    ribbon(s.at(10060), 165, 10, 24);
    ambush(s.at(10120), 225, 150);
    wedge(s.at(10260), 170);
    volley(s.at(10340), 215, 130);
    hook(s.at(10400), 200, 135, 12);
}

} // namespace

void alongTheHull(Script& s) {
    const Pieces& p = pieces();
    hull(s, p);
    bow(s);
    foredeck(s, p);
    tower(s, p);
    dive(s);
    flank(s, p);
    hangars(s, p);
    engines(s, p);
}

} // namespace ombrax::sequence2_1
