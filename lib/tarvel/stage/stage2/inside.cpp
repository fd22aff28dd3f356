// Stage 2 from frame 10500: in at the main intake, through the engine room, to the turbine where the spider lives.
#include "lib/tarvel/stage/common/flights.hpp"
#include "lib/tarvel/stage/stage2/sections.hpp"

namespace ombrax::sequence2_1 {

using namespace vocabulary;
using namespace flights;
using namespace battleship;

namespace {

constexpr double FLOOR_Y = view::KEEL + H - 26;
constexpr double DUCT_X = INTAKE_X + 64;
constexpr int DUCT_TILES = 8;

// The last portal hides the turbine's rim, which is already on screen as the arena is made.
double lastPortalX(Script& s) {
    return s.worldAt(ARENA_FRAME, {350, 0}).x;
}

void rooms(Script& s, const Pieces& p) {
    const double last = lastPortalX(s);
    const double engineRoom = s.terrain({DUCT_X, view::KEEL}, p.duct, DUCT_TILES);
    for (const double x : {DUCT_X - 28, engineRoom - 28, last}) s.terrain({x, view::KEEL}, p.portal);

    const std::array machines{&p.boiler, &p.gallery, &p.flywheel};
    double x = engineRoom;
    for (std::size_t i = 0; x < last; ++i) x = s.terrain({x, view::KEEL}, *machines[i % machines.size()]);
    // Wide enough for the drift after the spider's death as well.
    s.terrain({x, view::KEEL}, p.chamber, 5);

    s.terrain({INTAKE_X, CEILING_Y - 30}, p.intakeRoof);
    x = s.terrain({INTAKE_X, FLOOR_Y + 30 - INTAKE_HEIGHT + 4}, p.intakeFloor);
    for (bool isDucted = false; x + p.deck.w + p.deckTail.w < last + p.portal.w; isDucted = !isDucted) {
        s.terrain({x, CEILING_Y - SLAB}, isDucted ? p.ductedKeel : p.keel);
        x = s.terrain({x, FLOOR_Y}, isDucted ? p.ductedDeck : p.deck);
    }
    s.terrain({x, CEILING_Y - SLAB}, p.keelTail);
    s.terrain({x, FLOOR_Y}, p.deckTail);

    s.at(s.frameAt(DUCT_X, L)).add(bgDestroy);
}

// The intake: a slalom at speed, with moths to show the line through it.
void intake(Script& s, const Pieces& p) {
    for (const double y : {95, 150}) ribbon(s.at(10540), y, 8, 8);
    bool isStanding = true;
    for (const double x : {4330, 4550, 4770}) {
        s.terrain({x, isStanding ? FLOOR_Y + 1 - BUTTRESS_HEIGHT : CEILING_Y - 2},
                  isStanding ? p.buttress : p.hangingButtress);
        ribbon(s.at(s.frameAt(x) - 50), isStanding ? 85 : 155, 8, 8);
        isStanding = !isStanding;
    }
    s.at(11090).carrier(GunbitColor::GREEN, 120);
    zigzag(s.at(11120), 80, 160, 12);
}

// The engine room: pistons narrow the way, and all the ship's crew turns out at once.
void engineRoom(Script& s, const Pieces& p) {
    constexpr double CROWN_Y = FLOOR_Y + 1 - PISTON_HEIGHT;
    s.terrain({5200, CROWN_Y}, p.piston);
    Site(s).mount(CANON_NORMAL_1, {5228, CROWN_Y + 1});
    s.terrain({5350, CEILING_Y - 2}, p.hangingPiston);
    Site(s).mountUnder(CANON_NORMAL_1, {5378, CEILING_Y + PISTON_HEIGHT - 2});
    Site(s).mountUnder(MIDDLE_HATCH_1, {5460, CEILING_Y});
    s.terrain({5520, CROWN_Y}, p.piston);
    Site(s).mount(CANON_NORMAL_3, {5548, CROWN_Y + 1});
    turret(s, CANON_BATTLESHIP_3, {5640, view::KEEL + 120});
    for (const double y : {56, 184}) turret(s, CANON_BATTLESHIP_1, {5700, view::KEEL + y});

    s.at(11230).enemy(ZAKO_JUMPER_1, R, 170);
    helix(s.at(11270), 100, 6, 28);
    volley(s.at(11370), 40, 140);
    s.at(11420).slant(ZAKO_SPIDER_1, 2, {.y = 70, .gap = 50, .every = 30});
    hook(s.at(11500), 130, 60);
    s.at(11580).enemy(ZAKO_JUMPER_1, R, 150);
    ribbon(s.at(11650), 140, 8, 14);
    volley(s.at(11730), 190, 100);
    s.at(11780).slant(ZAKO_SPIDER_1, 2, {.y = 140, .gap = -40, .every = 30});
    wedge(s.at(11860), 110);
    s.at(11900).enemy(MIDDLE_ROLLER_1, R, 110, {.tx = {300}, .ty = {105}, .type = 2});
    zigzag(s.at(11990), 60, 125, 12);
    volley(s.at(12070), 50, 140);
    helix(s.at(12130), 110, 6, 28);
}

// The nest: the brood pours out of the last portal; then a gift of each colour, and silence.
void nest(Script& s) {
    s.at(12270).vee(ZAKO_SPIDER_1, 5, {.gap = 32, .every = 26});
    volley(s.at(12380), 190, 50, 10);
    orbit(s.at(12450), 60, {280, 120}, 16);
    orbit(s.at(12560), 180, {280, 120}, 16);
    helix(s.at(12680), 120, 8);
    s.at(12860).carrier(GunbitColor::BLUE, 65).carrier(GunbitColor::RED, 100);
    s.at(12860).carrier(GunbitColor::GREEN, 135).carrier(GunbitColor::YELLOW, 170);
}

} // namespace

void inside(Script& s) {
    const Pieces& p = pieces();
    rooms(s, p);
    intake(s, p);
    engineRoom(s, p);
    nest(s);
}

} // namespace ombrax::sequence2_1
