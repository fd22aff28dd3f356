// The second half of stage 1: from the shore, through the canyon and the cave, to the scorpion's flats.
// Each section lays its tiles from `x` of the world, times its flyers by them, and returns where the next one joins.
#include "lib/tarvel/stage/common/flights.hpp"
#include "lib/tarvel/stage/stage1/sections.hpp"
#include "lib/tarvel/stage/stage1/terrain.hpp"

namespace ombrax::stage1 {

using namespace vocabulary;
using namespace flights;
using enum GunbitColor;

namespace {

// Two chains that come in along the top and the bottom of a lane and leave side by side through its middle.
void pincer(Cue cue, double top, double bottom, int count) {
    const double middle = (top + bottom) / 2;
    hook(cue, top, middle - 7, count);
    hook(cue, bottom, middle + 7, count);
}

// Turrets, needle guns and a hatch, one kind at a time; the flyers keep low, to lead the dragon down to them.
double landfall(Script& s, double x) {
    const Plot shore = Plot(s, SHORE, x).plant(PINE, 40).plant(GROVE, 270).stand(CANON_NORMAL_1, {84, 116, 180});
    ribbon(shore.reaching(60), 160, 8, 10);
    swoop(shore.reaching(160), Edge::Top, 150, 14);
    wedge(shore.reaching(260), 110);

    const Plot meadow = Plot(s, MEADOW, x + TILE).plant(GROVE, 210).stand(CANON_NORMAL_3, {86, 136, 240});
    meadow.reaching(30).uturns(Edge::Right, 70, {.num = 8});
    zigzag(meadow.reaching(140), 90, 160, 16);
    meadow.reaching(230).slant(ZAKO_STRAIGHT_2, 4, {.y = 40, .gap = 40, .every = 20});

    const Plot terrace = Plot(s, TERRACE, x + 2 * TILE).plant(PINE, 240);
    terrace.stand(CANON_NORMAL_1, {70}).stand(MIDDLE_HATCH_1, {156});
    pincer(terrace.reaching(0), 50, 150, 22);
    helix(terrace.reaching(70), 100, 9, 28);
    terrace.reaching(220).carrier(RED, 110);
    return x + 3 * TILE;
}

// Jumpers: one to watch, then a pair in their hollow.
double jumpers(Script& s, double x) {
    const Plot hollow = Plot(s, HOLLOW, x).plant(GROVE, 150).plant(PINE, 266).stand(ZAKO_JUMPER_1, {50, 170, 220});
    ribbon(hollow.reaching(0), 70, 8);
    volley(hollow.reaching(110), 30, 140, 6);
    ribbon(hollow.reaching(210), 130, 10);
    hollow.reaching(290).uturns(Edge::Right, 50, {.num = 8});
    return x + TILE;
}

// The set piece. The scroll all but stops over the causeway for a fortress, its escort and its swarm.
double fortress(Script& s, double x) {
    const Plot causeway = Plot(s, CAUSEWAY, x).plant(COLONNADE, 100).plant(COLONNADE, 236);
    causeway.stand(CANON_NORMAL_1, {60, 160}).stand(CANON_NORMAL_3, {270});
    wedge(causeway.reaching(60), 100, 9);
    causeway.reaching(130).carrier(BLUE, 140);

    const Cue arrival = causeway.reaching(210);
    arrival.enemy(MIDDLE_FORTRESS_1, R, 105);
    arrival.after(110).column(MIDDLE_LASER_1, 2, {.y = 105, .gap = 124});
    orbit(arrival.after(230), 30, {290, 105}, 24);
    orbit(arrival.after(260), 165, {290, 105}, 24);
    arrival.after(420).enemy(MIDDLE_FORTRESS_1, R, 60).after(90).enemy(MIDDLE_FORTRESS_1, R, 150);
    helix(arrival.after(620), 105, 8);

    const Plot meadow = Plot(s, MEADOW, x + TILE).plant(PINE, 110).stand(ZAKO_JUMPER_1, {230});
    ribbon(meadow.reaching(150), 120, 8);
    meadow.reaching(210).carrier(GREEN, 100);
    return x + 2 * TILE;
}

// Fast flying, over the buttes and under the overhangs. The chains show the way through.
double canyon(Script& s, double x) {
    for (int i = 0; i < 7; ++i) Plot(s, i % 3 == 1 ? ARCHWAY : CLIFFS, x - 40 + 235 * i);

    const Plot first = Plot(s, BUTTE, x).plant(PINE, 200).stand(CANON_NORMAL_1, {124});
    swoop(first.reaching(0), Edge::Top, 90, 14);
    const Plot second = Plot(s, HOLLOW, x + TILE).stand(CANON_NORMAL_3, {160});
    Plot(s, OVERHANG, x + TILE + 30).hang(CANON_NORMAL_1, {115});
    for (const double y : {95, 150}) ribbon(first.reaching(220), y, 5, 10);
    zigzag(second.reaching(80), 115, 165, 14);

    const Plot third = Plot(s, SPIRES, x + 2 * TILE).stand(CANON_NORMAL_1, {75, 228}).stand(ZAKO_JUMPER_1, {150});
    third.reaching(0).slant(ZAKO_STRAIGHT_2, 4, {.y = 30, .gap = 30, .every = 16});
    pincer(third.reaching(200), 40, 125, 20);
    const Plot fourth = Plot(s, MEADOW, x + 3 * TILE).plant(GROVE, 210).stand(CANON_NORMAL_1, {110});
    Plot(s, OVERHANG, x + 3 * TILE + 40).hang(CANON_NORMAL_3, {96, 136});
    helix(fourth.reaching(20), 140, 10, 26);

    const Plot fifth = Plot(s, BUTTE, x + 4 * TILE).stand(MIDDLE_HATCH_1, {124}).stand(CANON_NORMAL_1, {200});
    wedge(fifth.reaching(0), 80);
    swoop(fifth.reaching(190), Edge::Top, 100, 14);
    return x + 5 * TILE;
}

// Lays one tile of the cave, and returns its floor and its roof.
std::pair<Plot, Plot> chamber(Script& s, double x, const Land& backdrop, const Land& floor, const Land& roof) {
    Plot(s, backdrop, x);
    return {Plot(s, floor, x), Plot(s, roof, x)};
}

// Into the dark: guns above as well as below, and a winding way between them.
double cave(Script& s, double x) {
    const auto [sill, lintel] = chamber(s, x, CAVE_MOUTH, MOUTH_FLOOR, MOUTH_ROOF);
    sill.stand(CANON_NORMAL_1, {138});
    sill.reaching(40).carrier(YELLOW, 125);
    ribbon(sill.reaching(120), 125, 10);
    sill.reaching(240).uturns(Edge::Right, 90, {.num = 8});
    s.at(s.frameAt(x + 110, W / 2)).add(bulletChangeWhite);
    s.at(s.frameAt(x + 110, 0)).add(bgPause);

    const auto [grotto, vault] = chamber(s, x + TILE, CAVERN, GROTTO, VAULT);
    grotto.stand(CANON_NORMAL_1, {120}).stand(ZAKO_JUMPER_1, {250});
    vault.hang(CANON_NORMAL_1, {100, 220});
    zigzag(grotto.reaching(30), 70, 150, 16);
    grotto.reaching(130).enemy(ZAKO_LASER_1, R, 120, {.tx = {270}, .ty = {110}});
    ribbon(grotto.reaching(230), 90, 8);

    const auto [basin, keel] = chamber(s, x + 2 * TILE, ENGINE_HALL, BASIN, KEEL);
    keel.hang(CANON_NORMAL_3, {112, 180});
    basin.stand(CANON_NORMAL_1, {146, 260});
    pincer(basin.reaching(0), 110, 190, 22);
    helix(basin.reaching(70), 155, 9, 26);
    wedge(basin.reaching(210), 150, 5);

    const auto [stair, roof] = chamber(s, x + 3 * TILE, CAVERN, STAIR, VAULT);
    stair.stand(CANON_NORMAL_1, {66, 240}).stand(CANON_NORMAL_3, {146});
    roof.hang(MIDDLE_HATCH_1, {220});
    wedge(basin.reaching(290), 110, 5);
    stair.reaching(0).carrier(RED, 110);
    swoop(stair.reaching(60), Edge::Top, 100, 14);
    stair.reaching(160).enemy(MIDDLE_LASER_1, R, 95);

    const auto [teeth, fangs] = chamber(s, x + 4 * TILE, CAVERN, GROTTO, FANGS);
    teeth.stand(ZAKO_JUMPER_1, {130}).stand(CANON_NORMAL_1, {236});
    fangs.hang(CANON_NORMAL_1, {94, 192});
    for (const double y : {100, 155}) ribbon(teeth.reaching(0), y, 6, 10);
    teeth.reaching(100).enemy(MIDDLE_ROCK_1, R, 110, {.type = 2});
    hook(teeth.reaching(200), 110, 150, 16);
    return x + 5 * TILE;
}

// The engine hall: a roller guards the way out, between hatches in the floor and the roof.
double nest(Script& s, double x) {
    const auto [basin, vault] = chamber(s, x, ENGINE_HALL, BASIN, VAULT);
    basin.stand(MIDDLE_HATCH_1, {110}).stand(CANON_NORMAL_1, {250});
    vault.hang(MIDDLE_HATCH_1, {216});
    for (const double y : {85, 155}) ribbon(basin.reaching(0), y, 6, 10);
    basin.reaching(110).enemy(MIDDLE_ROLLER_1, R, 120, {.tx = {290}, .ty = {120}, .type = 2});
    orbit(basin.reaching(230), 60, {280, 120}, 24);
    orbit(basin.reaching(250), 180, {280, 120}, 24);

    const auto [sill, lintel] = chamber(s, x + TILE, CAVE_EXIT, EXIT_FLOOR, EXIT_ROOF);
    sill.reaching(80).carrier(BLUE, 125);
    ribbon(sill.reaching(130), 95, 10);
    ribbon(sill.reaching(230), 150, 10);
    sill.reaching(190).add(bgResume);
    s.at(s.frameAt(x + TILE + 210, W / 2)).add(bulletChangeBlack);
    return x + 2 * TILE;
}

// The climax: out into the light at full speed, into everything that flies.
double breakout(Script& s, double x) {
    const Plot first = Plot(s, MEADOW, x).plant(GROVE, 110).plant(PINE, 230);
    Plot(s, CAUSEWAY, x + TILE).plant(COLONNADE, 160).stand(CANON_NORMAL_1, {70, 250});
    Plot(s, HOLLOW, x + 2 * TILE).plant(PINE, 50).plant(GROVE, 170);
    Plot(s, DESCENT, x + 3 * TILE).plant(PINE, 50);

    const Cue out = first.reaching();
    wedge(out, 110, 9);
    pincer(out.after(90), 40, 170, 24);
    helix(out.after(170), 105, 10);
    out.after(310).column(ZAKO_STRAIGHT_2, 5, {.y = 100, .gap = 36, .param = {.angle = 180}});
    out.after(370).enemy(MIDDLE_FORTRESS_1, R, 105);
    orbit(out.after(430), 30, {280, 105}, 26);
    orbit(out.after(460), 170, {280, 105}, 26);
    wedge(out.after(600), 105, 11);
    volley(out.after(640), 170, 20);
    out.after(680).column(MIDDLE_LASER_1, 3, {.y = 105, .gap = 66});
    swoop(out.after(740), Edge::Top, 70, 16);
    swoop(out.after(790), Edge::Top, 140, 16);
    out.after(880).enemy(MIDDLE_ROLLER_1, R, 40, {.tx = {300}, .ty = {110}, .type = 1});
    for (const double y : {55, 165}) ribbon(out.after(960), y, 10);
    return x + 4 * TILE;
}

} // namespace

void overland(Script& s) {
    double x = s.worldAt(LANDFALL, {W, 0}).x;
    for (const auto section : {landfall, jumpers, fortress, canyon, cave, nest, breakout}) x = section(s, x);

    s.endlessTerrain({x, FLATS1.top}, {FLATS1.piece, FLATS2.piece});
    s.endlessTerrain({x - TILE, WRECKAGE.top}, {WRECKAGE.piece});
}

} // namespace ombrax::stage1
