// The trial's first act, to about frame 4000: from the open sky over the shore and down into the cave.
#include "lib/tarvel/stage/common/flights.hpp"
#include "lib/tarvel/stage/stage1/terrain.hpp"
#include "lib/tarvel/stage/trial/sections.hpp"

namespace ombrax::sequence_trial {

using namespace vocabulary;
using namespace flights;
using namespace stage1;
using enum GunbitColor;

namespace {

constexpr double THRESHOLD = 110; // from the left of a cave's mouth to where it hides the sky

// Both gunbits at once, and then two wings of chains to try them and the boost on.
void overture(Script& s) {
    for (const double y : {80, 160}) ribbon(s.at(100), y, 6, 10);
    s.at(170).carrier(RED, 120);
    helix(s.at(240), 120, 7, 30);
    wedge(s.at(320), 70, 5);
    s.at(370).carrier(BLUE, 120);
    wedge(s.at(440), 120, 9);
    orbit(s.at(530), 40, {285, 120}, 24);
    orbit(s.at(560), 200, {285, 120}, 24);
    ribbon(s.at(700), 120, 10, 14);
}

// Islands with a gun each, a rock to burst and a gunship, with chains in the lanes between them.
void archipelago(Script& s) {
    const auto island = [&](int frame, const Land& land, double drop) {
        return Plot(s, land, s.worldAt(frame, {W, 0}).x, drop);
    };
    island(560, ISLET, 178).plant(PINE, 34);
    island(820, ISLAND, 152).plant(GROVE, 84).stand(CANON_NORMAL_1, {30});
    island(1090, ISLET, 22).stand(CANON_NORMAL_1, {36});
    s.at(840).uturns(Edge::Right, 70, {.num = 8});
    s.at(930).enemy(MIDDLE_ROCK_1, R, 60, {.type = 1});
    hook(s.at(1010), 135, 95, 20);
    helix(s.at(1150), 135, 8, 24);
    s.at(1280).enemy(MIDDLE_LASER_1, R, 130);
    swoop(s.at(1350), Edge::Bottom, 130, 16);
    wedge(s.at(1460), 110);
}

// The shore's guns, a jumper, and a hatch on the terrace.
double shore(Script& s, double x) {
    const Plot beach = Plot(s, SHORE, x).plant(PINE, 40).plant(GROVE, 250);
    beach.stand(CANON_NORMAL_1, {84, 116}).stand(ZAKO_JUMPER_1, {280});
    ribbon(beach.reaching(50), 160, 10, 10);
    zigzag(beach.reaching(150), 70, 140, 18);
    beach.reaching(250).slant(ZAKO_STRAIGHT_2, 3, {.y = 40, .gap = 45, .every = 20});

    const Plot terrace = Plot(s, TERRACE, x + TILE).plant(PINE, 240);
    terrace.stand(CANON_NORMAL_3, {70}).stand(MIDDLE_HATCH_1, {156});
    helix(terrace.reaching(0), 105, 9, 28);
    hook(terrace.reaching(120), 50, 120, 20);
    terrace.reaching(250).carrier(GREEN, 115);
    return x + 2 * TILE;
}

// Lays the mouth of a cave, where the shots turn white, and returns its floor.
Plot mouth(Script& s, double x) {
    Plot(s, CAVE_MOUTH, x);
    Plot(s, MOUTH_ROOF, x);
    s.at(s.frameAt(x + THRESHOLD, W / 2)).add(bulletChangeWhite);
    return {s, MOUTH_FLOOR, x};
}

// At speed through a short tunnel and out between the spires, on the tail of the chains.
double tunnel(Script& s, double x) {
    const Plot sill = mouth(s, x);
    for (const double y : {100, 155}) ribbon(sill.reaching(40), y, 7, 10);
    zigzag(sill.reaching(200), 90, 160, 18);

    Plot(s, CAVE_EXIT, x + TILE);
    Plot(s, EXIT_ROOF, x + TILE).hang(CANON_NORMAL_1, {90});
    const Plot exit = Plot(s, EXIT_FLOOR, x + TILE).stand(CANON_NORMAL_1, {164});
    helix(exit.reaching(40), 125, 8, 26);
    wedge(exit.reaching(230), 115, 9);
    s.at(s.frameAt(x + 2 * TILE - THRESHOLD, W / 2)).add(bulletChangeBlack);

    const Plot spires = Plot(s, SPIRES, x + 2 * TILE).plant(GROVE, 150).stand(CANON_NORMAL_1, {75, 228});
    orbit(spires.reaching(30), 25, {280, 75}, 22);
    volley(spires.reaching(220), 20, 120);
    const Plot terrace = Plot(s, TERRACE, x + 3 * TILE).plant(PINE, 70).plant(GROVE, 156);
    terrace.stand(CANON_NORMAL_3, {236});
    terrace.reaching(0).enemy(MIDDLE_FORTRESS_1, R, 85);
    swoop(terrace.reaching(130), Edge::Top, 85, 18);
    ribbon(terrace.reaching(280), 110, 10);
    return x + 4 * TILE;
}

// The way down. The roof sheds stones over the old engine, and the sky is changed for the ruins behind the rock.
double descent(Script& s, double x) {
    const Plot sill = mouth(s, x).stand(CANON_NORMAL_1, {138}).stand(ZAKO_JUMPER_1, {270});
    sill.reaching(50).carrier(YELLOW, 125);
    helix(sill.reaching(100), 125, 8, 24);
    sill.reaching(200).uturns(Edge::Right, 90, {.num = 8});
    hook(sill.reaching(280), 170, 115, 20);
    s.at(s.frameAt(x + THRESHOLD, L)).add(bgSwap1);

    Plot(s, ENGINE_HALL, x + TILE);
    Plot(s, FANGS, x + TILE).hang(CANON_NORMAL_1, {94, 192});
    const Plot basin = Plot(s, BASIN, x + TILE).stand(CANON_NORMAL_3, {160});
    for (int stone = 0; stone < 12; ++stone) {
        basin.reaching(30 + 6 * stone).enemy(ZAKO_ROCK_2, 390 - 29 * (stone % 4), 8);
    }
    ribbon(basin.reaching(60), 140, 10, 16);
    basin.reaching(130).enemy(ZAKO_LASER_1, R, 130, {.tx = {280}, .ty = {130}});
    orbit(basin.reaching(190), 190, {275, 138}, 24);
    for (const double y : {95, 160}) ribbon(basin.reaching(280), y, 7, 10);
    return x + 2 * TILE;
}

} // namespace

double dawn(Script& s) {
    overture(s);
    archipelago(s);
    return descent(s, tunnel(s, shore(s, s.worldAt(LANDFALL, {W, 0}).x)));
}

} // namespace ombrax::sequence_trial
