// Every number by which the difficulties differ. Intervals are in game frames.
#pragma once

#include "lib/tarvel/type/difficulty.hpp"

namespace ombrax {

// Small and middle enemies and their bullets.
struct StandardRow {
    int diff = 0;     // count level: multiplies counts and chances
    double bs1 = 0;   // bullet speed factor
    double bs2 = 0;   // further speed factor of the battleship's beam
    double md1 = 0;   // durability factor
    int bm1 = 0;      // fire interval of most small flyers
    int bm2 = 0;      // fire interval of the aimed cannons
    int bm3 = 0;      // fire interval of the four-way turner
    int bm4 = 0;      // fire interval of the waypoint flyer
    int bm5 = 0;      // fire interval of the battleship's sprinkler
    int bm6 = 0;      // fire interval of the needle cannon
    int dm1 = 0;      // release interval of the fortress and the hatch
    int bm_cb3 = 0;   // count at which the laser turret starts to charge
    int bm_zl1 = 0;   // fire interval of the hovering gunner
    int bm_zj1 = 0;   // fire interval of the jumper
    int bm_ml1 = 0;   // fire interval of the laser ship
    int bm_mr1_1 = 0; // interval of the roller's homing bullets
    int bm_mr1_2 = 0; // interval of the roller's fans
};

// The scorpion.
struct Boss1Row {
    double b1_d = 0; // durability factor
    int b1_b1 = 0;   // interval of homing bullets
    int b1_b2 = 0;   // interval of thrown rocks
    int b1_b3 = 0;   // interval of aimed fans
    int b1_b4 = 0;   // interval of tail shots
};

// The spider.
struct Boss2Row {
    double b2_d = 0;  // durability factor
    int b2_b1 = 0;    // interval of small spiders throughout the fight
    int b2_b2 = 0;    // interval of small spiders in their own mode
    double b2_b3 = 0; // easing divisor of its turn while bombing
    int b2_b32 = 0;   // fuse added per bomb of a row
    int b2_b4 = 0;    // interval of bursts
    int b2_b5 = 0;    // interval of homing bullets
    double b2_b6 = 0; // sweep of the death laser, degrees a frame
};

// The dragonfly.
struct Boss3Row {
    double b3_d = 0;  // durability factor
    double b3_d2 = 0; // durability left when it closes to attack
    double b3_sp = 0; // fastest scroll of its arena
    int b3_b1 = 0;    // interval of shootable bullets
    int b3_b2 = 0;    // interval of homing bullets
    int b3_b3 = 0;    // period of search bullets
    double b3_b4 = 0; // length of the rolling bars
    int b3_b5 = 0;    // interval of aimed fans
};

// The Ombrax.
struct Boss4Row {
    double b4_d = 0;   // durability factor
    double b4_s1 = 0;  // speed gained a frame while charging
    double b4_s2 = 0;  // speed lost a frame while rolling
    double b4_r1 = 0;  // turn rate while charging
    double b4_r2 = 0;  // turn rate while rolling
    int b4_gy1 = 0;    // fire interval of the yellow gunbit
    int b4_gb1 = 0;    // fire interval of the blue gunbit
    int b4_gb2 = 0;    // frames in each 150 in which the blue gunbit fires
    double b4_gg1 = 0; // turn limit of the green gunbit per 100 units of distance
    double b4_gg2 = 0; // base speed of the green gunbit
    double b4_gg3 = 0; // distance term of the green gunbit's speed
    int b4_gg4 = 0;    // interval of mines
    int b4_gg5 = 0;    // age at which a mine shrinks away
    int b4_gr1 = 0;    // fire interval of the red gunbits
    int b4_gr2 = 0;    // fire interval of red gunbits riding on its tail
    int b4_gr3 = 0;    // interval of homing flyers
    int b4_l1 = 0;     // interval of its beam
    double b4_l2 = 0;  // speed of its beam
    double b4_l3 = 0;  // height of its beam
};

struct DifficultyRow : StandardRow, Boss1Row, Boss2Row, Boss3Row, Boss4Row {};

[[nodiscard]] DifficultyRow difficultyRow(Difficulty difficulty);

} // namespace ombrax
