// The trial's last act, from frame 7600: through the escort, over the battleship and in to the spider's turbine.
#include "lib/tarvel/stage/common/flights.hpp"
#include "lib/tarvel/stage/stage2/terrain.hpp"
#include "lib/tarvel/stage/trial/sections.hpp"
#include "lib/tarvel/stage/trial/sequence_trial.hpp"

namespace ombrax::sequence_trial {

using namespace vocabulary;
using namespace flights;
using namespace battleship;
using enum GunbitColor;

namespace {

// The escort comes from every side, and last of all a fortress between two gunships.
void escort(Script& s) {
    wedge(s.at(7700), 110, 9);
    scissors(s.at(7790));
    ambush(s.at(7820), 22, 120, 20);
    s.at(7880).column(ZAKO_STRAIGHT_2, 4, {.gap = 46});
    helix(s.at(7930), 120, 8, 28);
    s.at(8060).enemy(MIDDLE_FORTRESS_1, R, 120).after(60).column(MIDDLE_LASER_1, 2, {.gap = 140});
    orbit(s.at(8180), 55, {285, 120}, 22);
    orbit(s.at(8210), 185, {285, 120}, 22);
    volley(s.at(8360), 30, 210);
}

// The ram slides in under the dragon, which climbs past its turrets to the guns of the foredeck.
void foredeck(Script& s, const Pieces& p, double bow) {
    for (const double y : {128, 200}) turret(s, CANON_BATTLESHIP_1, {bow + 290, y});
    turret(s, CANON_BATTLESHIP_1, {bow + 200, 172});
    ribbon(s.at(8450), 150, 10);
    hook(s.at(8560), 170, 110, 18);
    swoop(s.at(8690), Edge::Top, 100, 18);

    constexpr double FLOOR_Y = DECK_Y - 4;
    constexpr double ROOF_Y = FLOOR_Y - GUN_HEIGHT + 1;
    s.terrain({bow + 450, DECK_Y - SKYLINE_HEIGHT}, p.masts);
    s.terrain({bow + 880, DECK_Y - SKYLINE_HEIGHT}, {p.funnels, p.masts});
    s.terrain({bow + 540, FLOOR_Y}, {p.deckNose, p.deck, p.deck, p.deckTail});
    s.terrain({bow + 630, ROOF_Y}, p.mainGun);
    Site(s).mount(CANON_NORMAL_1, {bow + 590, FLOOR_Y});
    Site(s).mount(CANON_NORMAL_3, {bow + 736, ROOF_Y});
    Site(s).mount(MIDDLE_HATCH_1, {bow + 774, ROOF_Y});
    wedge(s.at(8810), 100, 9);
    helix(s.at(8900), 95, 8, 28);
    s.at(9030).enemy(ZAKO_LASER_1, R, 20, {.tx = {270}, .ty = {80}});
    zigzag(s.at(9090), 40, 115, 18);
    volley(s.at(9210), 10, 140);
    s.at(9290).carrier(RED, 110);
    for (const double y : {55, 135}) ribbon(s.at(9330), y, 6, 10);
}

// The dive down the flank, to the spiders on the plating and the two heavy turrets.
void flank(Script& s) {
    const auto onHull = [&](int frame, double y) { return Point{s.worldAt(frame, {W, 0}).x, FLANK_VIEW + y}; };
    s.at(FLANK_FRAME).add(bgPause); // the hull fills the screen
    swoop(s.at(9450), Edge::Bottom, 120, 20);
    turret(s, CANON_BATTLESHIP_2, onHull(9630, 120));
    s.at(9600).slant(ZAKO_SPIDER_1, 3, {.y = 70, .gap = 50, .every = 30});
    helix(s.at(9690), 120, 8, 26);
    for (const double y : {34, 206}) turret(s, CANON_BATTLESHIP_1, onHull(9750, y));
    scissors(s.at(9810));
    turret(s, CANON_BATTLESHIP_3, onHull(9870, 120));
    hook(s.at(9910), 60, 120, 20);
}

// These lie in the second layer, to cover the dawn's stars as well when a short stage begins here.
void rooms(Script& s, const Pieces& p, double portal) {
    const auto lay = [&](double x, TerrainPiece room, int count) {
        room.layer = addBg2;
        return s.terrain({x, FLANK_VIEW}, room, count);
    };
    // The last portal hides the turbine's rim, which is already on screen as the arena is made.
    const double last = s.worldAt(ARENA_FRAME, {350, 0}).x;
    double x = portal + p.portal.w / 2;
    for (bool isBoiler = true; x < last; isBoiler = !isBoiler) x = lay(x, isBoiler ? p.boiler : p.flywheel, 1);
    lay(x, p.chamber, 5);
    for (const double left : {portal, last}) s.terrain({left, FLANK_VIEW}, p.portal);
    s.at(s.frameAt(portal, L)).add(bgDestroy);
    s.at(OUTLINE.shortStage).add(bulletChangeWhite);
}

// The climax: the whole crew turns out in the engine room. Then a gift of each colour, and silence.
void engineRoom(Script& s) {
    ribbon(s.at(10030), 120, 10);
    s.at(10100).enemy(MIDDLE_ROLLER_1, R, 120, {.tx = {300}, .ty = {120}, .type = 1});
    hook(s.at(10160), 40, 113, 20);
    hook(s.at(10160), 200, 127, 20);
    volley(s.at(10290), 210, 30);
    s.at(10360).vee(ZAKO_SPIDER_1, 5, {.gap = 32, .every = 26});
    helix(s.at(10440), 120, 8);
    scissors(s.at(10550));
    orbit(s.at(10620), 50, {280, 120}, 26);
    orbit(s.at(10650), 190, {280, 120}, 26);
    wedge(s.at(10790), 120, 11);
    s.at(10890).carrier(BLUE, 65).carrier(RED, 100).carrier(GREEN, 135).carrier(YELLOW, 170);
}

} // namespace

void storm(Script& s) {
    const Pieces& p = pieces();
    const double bow = s.worldAt(BOW_FRAME, {W, 0}).x;
    const double portal = s.worldAt(PORTAL_FRAME, {W, 0}).x;
    const std::array hull{&p.carapace, &p.plating, &p.bay, &p.plating};
    double x = s.terrain({bow, DECK_Y - BOW_RISE}, p.bow);
    for (std::size_t i = 0; x < portal; ++i) x = s.terrain({x, DECK_Y}, *hull[i % hull.size()]);

    escort(s);
    foredeck(s, p, bow);
    flank(s);
    rooms(s, p, portal);
    engineRoom(s);
}

} // namespace ombrax::sequence_trial
