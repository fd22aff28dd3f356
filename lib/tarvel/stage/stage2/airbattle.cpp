// Stage 2 up to frame 4080: the battleship's escort, met in the open storm.
#include "lib/tarvel/stage/common/flights.hpp"
#include "lib/tarvel/stage/stage2/sections.hpp"

namespace ombrax::sequence2_1 {

using namespace vocabulary;
using namespace flights;

namespace {

// Pickets: wedges and chains, high and low in turn, each ending where the next begins.
void pickets(Script& s) {
    wedge(s.at(110), 120);
    wedge(s.at(210), 65);
    hook(s.at(300), 65, 175);
    scissors(s.at(380));
    wedge(s.at(450), 175);
    hook(s.at(520), 175, 65);
    s.at(600).carrier(GunbitColor::RED, 120);
    for (const double y : {50, 190}) ribbon(s.at(600), y, 5, 8);
    helix(s.at(660), 120);
    volley(s.at(740), 30, 210);
    orbit(s.at(790), 60, {280, 120});
    scissors(s.at(880));
}

// Lightning: darts hang under the clouds for a moment, then strike.
void lightning(Script& s) {
    const auto strike = [&](int frame, double edge, double angle) {
        for (int i = 0; i < 5; ++i) {
            s.at(frame + 12 * i).enemy(ZAKO_STRAIGHT_2, 400 - 30 * i, edge, {.angle = angle});
        }
    };
    strike(970, T, 120);
    ribbon(s.at(1040), 170);
    strike(1150, B, -120);
    ribbon(s.at(1220), 70);
    volley(s.at(1290), 210, 30);
    s.at(1340).column(ZAKO_STRAIGHT_2, 4, {.gap = 50});
    zigzag(s.at(1400), 70, 170, 12);
    strike(1470, T, 135);
}

// Gunships: their needles fence off lanes, and the moths fly down the lanes. Far behind, the battleship looms.
void gunships(Script& s) {
    s.terrain({50, view::FAR_SHIP + 30}, battleship::pieces().farShip);
    s.at(1550).enemy(MIDDLE_LASER_1, R, 120);
    ribbon(s.at(1640), 120, 8, 8);
    scissors(s.at(1700));
    s.at(1780).column(MIDDLE_LASER_1, 2, {.gap = 130});
    ribbon(s.at(1800), 120, 10, 14);
    ribbon(s.at(1930), 55, 6, 8);
    ribbon(s.at(1990), 185, 6, 8);
    volley(s.at(2070), 30, 210);
    s.at(2100).carrier(GunbitColor::BLUE, 80);
}

// The eye of the storm: nothing but chains, to boost through.
void eyeOfTheStorm(Script& s) {
    orbit(s.at(2160), 190, {290, 130}, 14);
    orbit(s.at(2260), 50, {270, 110}, 14);
    s.at(2400).uturns(Edge::Right, 120);
    ambush(s.at(2420), 22, 120, 14);
    helix(s.at(2560), 150, 6, 30);
    swoop(s.at(2700), Edge::Top, 110);
    swoop(s.at(2730), Edge::Bottom, 130);
}

// The flagship's guard: a fortress alone, then two behind a roller.
void fortresses(Script& s) {
    s.at(2850).enemy(MIDDLE_FORTRESS_1, R, 120);
    wedge(s.at(3010), 55, 5);
    wedge(s.at(3070), 185, 5);
    scissors(s.at(3110));
    s.at(3180).enemy(MIDDLE_ROLLER_1, R, 30, {.tx = {290}, .ty = {120}, .type = 2});
    hook(s.at(3220), 150, 90);
    volley(s.at(3310), 210, 30);
    s.at(3370).slant(MIDDLE_FORTRESS_1, 2, {.y = 65, .gap = 110, .every = 110});
    helix(s.at(3540), 120, 6, 24);
    zigzag(s.at(3680), 160, 80, 12);
}

// The escort scatters before the bow.
void partingOfTheEscort(Script& s) {
    s.at(3820).carrier(GunbitColor::GREEN, 120);
    for (const double side : {-1.0, 1.0}) {
        s.at(3900).row(ZAKO_STRAIGHT_1, 12, {.y = 120 - 35 * side, .param = {.angle = 180 + 10 * side, .speed = 2.6}});
    }
}

} // namespace

void airBattle(Script& s) {
    pickets(s);
    lightning(s);
    gunships(s);
    eyeOfTheStorm(s);
    fortresses(s);
    partingOfTheEscort(s);
}

} // namespace ombrax::sequence2_1
