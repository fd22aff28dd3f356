// The trial's second act, from about frame 4000 to 7600: through the ruins, and out at their far gate into the storm.
#include "lib/tarvel/stage/common/flights.hpp"
#include "lib/tarvel/stage/stage3/terrain.hpp"
#include "lib/tarvel/stage/trial/sections.hpp"

namespace ombrax::sequence_trial {

using namespace vocabulary;
using namespace flights;
using namespace ruins;
using enum GunbitColor;

namespace {

constexpr double FLOOR = 212;
constexpr double CEILING = 26;

// A gate in the cave's end. Beams bar the hall behind it: one to shoot out, one to pass in the shadow of a lintel.
void gatehouse(Site site) {
    layFloor(site, {0, FLOOR}, 5);
    layCeiling(site, {0, CEILING}, 5);
    layBackdrop(site, 0, 5, {TABLET, WINDOW, WINDOW});
    site.stand(BASTION, {0, FLOOR + 28});
    site.hang(KEYSTONE, {0, 0});
    site.mount(CANON_NORMAL_2, site.stand(BASTION, {200, FLOOR}));
    site.mountUnder(CANON_NORMAL_2, {390, CEILING});
    site.stand(LINTEL, {390, 120});
    site.mount(CANON_NORMAL_1, {470, FLOOR});
    site.mountUnder(MIDDLE_HATCH_1, {540, CEILING});
    site.stand(SHORT_PILLAR, {616, FLOOR});
    site.hang(SHORT_PENDANT, {616, CEILING});

    wedge(site.reaching(10), 120, 7);
    site.reaching(50).carrier(RED, 120);
    for (const double y : {75, 135}) ribbon(site.reaching(100), y, 8, 10);
    ribbon(site.reaching(220), 125, 10, 10);
    site.reaching(300).row(ZAKO_HOMING_2, 6, {.y = 60, .param = {.type = 1}});
    hook(site.reaching(380), 190, 150, 20);
    ribbon(site.reaching(480), 160, 10, 14);
    zigzag(site.reaching(560), 150, 100, 18);
}

// The open court: a gun on a pillar, a chain about the colossus, and a roller that keeps the altar.
void court(Site site) {
    layFloor(site, {0, FLOOR}, 6);
    site.mount(CANON_NORMAL_1, site.stand(TALL_PILLAR, {130, FLOOR}));
    site.stand(COLOSSUS, {290, FLOOR});
    site.place(ZAKO_JUMPER_1, {400, 160});
    site.mount(CANON_NORMAL_3, site.stand(ALTAR, {560, FLOOR}));
    for (const double x : {523, 597}) site.mount(CANON_NORMAL_1, {x, FLOOR - 33});
    site.stand(STUMP, {710, FLOOR});

    wedge(site.reaching(20), 100, 7);
    swoop(site.reaching(90), Edge::Top, 90, 18);
    site.reaching(170).slant(ZAKO_HOMING_1, 5, {.y = 20, .gap = 20});
    helix(site.reaching(240), 75, 9, 26);
    // A halo that keeps its place over the colossus as the world scrolls. So does its source: hence the top edge.
    site.reaching(350).snake({{W, T}, {340, 25}, {290, 45}, {275, 80}, {300, 110}, {350, 110}, {R + 200, 70}},
                             {.isScrolled = true, .num = 20, .speed = 3});
    site.reaching(400).carrier(YELLOW, 100);
    site.reaching(500).enemy(MIDDLE_ROLLER_1, R, 80, {.tx = {300}, .ty = {80}, .type = 2});
    orbit(site.reaching(580), 25, {290, 80}, 24);
    ribbon(site.reaching(680), 110, 10);
}

// The set piece: the floor falls away, and three blocks turn in the deep, each better armed than the last.
void wheels(Site site) {
    site.place(ST3_MOVEWALL_1, {35, 165}, {.rotation = 45, .rspeed = 0.5, .type = 1});
    site.place(ST3_MOVEWALL_1, {120, 45}, {.rotation = 45, .rspeed = -0.6, .type = 2});
    site.place(ST3_MOVEWALL_1, {215, 180}, {.rotation = 100, .rspeed = 0.2, .type = 3});

    for (const double y : {45, 115}) ribbon(site.reaching(0), y, 10, 12);
    orbit(site.reaching(70), 60, {270, 115}, 24);
    wedge(site.reaching(140), 125, 9);
    site.reaching(190).uturns(Edge::Bottom, 330, {.num = 8});
    ribbon(site.reaching(250), 85, 10, 14);
    hook(site.reaching(300), 40, 95, 20);
    site.reaching(370).carrier(110);
}

// The sea is changed for the storm behind a blind wall, and first seen through the windows that follow it.
void sanctum(Script& s, Site site) {
    constexpr int BLIND = 5;
    constexpr int BAYS = 10;
    std::vector<TerrainPiece> bays(BLIND, TABLET);
    bays.resize(BAYS, WINDOW);
    for (TerrainPiece& bay : bays) bay.layer = addBg2; // a new sky covers all that is already in the first layer
    layBackdrop(site, 0, BAYS, bays);
    layFloor(site, {0, FLOOR}, BAYS + 2);
    layCeiling(site, {0, CEILING}, BAYS);
    s.at(site.frameAt(0, L)).add(bgSwap2).add(bgPause);
    s.at(site.frameAt(BLIND * BAY, R)).add(bgResume);

    // A slalom at speed, with moths to mark each opening.
    for (int turn = 0; turn < 4; ++turn) {
        const double x = (2 + 2 * turn) * BAY;
        const bool isOver = turn % 2 == 0;
        isOver ? site.stand(TALL_PILLAR, {x, FLOOR}) : site.hang(TALL_PENDANT, {x, CEILING});
        helix(site.reaching(x - 150), isOver ? 75 : 165, 7, 14);
    }
    site.stand(SHORT_PILLAR, {BAYS * BAY - 24, FLOOR});
    site.hang(SHORT_PENDANT, {BAYS * BAY - 24, CEILING});
    site.stand(STUMP, {(BAYS + 1.5) * BAY, FLOOR});
    for (const double y : {100, 140}) ribbon(site.reaching(1130), y, 8, 6);
    site.reaching(1320).carrier(BLUE, 120);
}

} // namespace

void drownedCity(Script& s, double x) {
    const Site city(s, {x, 0});
    gatehouse(city);
    court(city.shifted({5 * BAY, 0}));
    wheels(city.shifted({11 * BAY, 0}));
    sanctum(s, city.shifted({14 * BAY, 0}));
}

} // namespace ombrax::sequence_trial
