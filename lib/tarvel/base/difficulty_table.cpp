/*
 * Gives the tuning numbers for one difficulty. Each table function picks one value per member from
 * five columns, and difficultyRow() joins the standard table with those of the four bosses.
 * Nothing is stored or shared, so the same difficulty gives the same row each time.
 */
#include "lib/tarvel/base/difficulty_table.hpp"

namespace ombrax {
namespace {

// Columns: EASY, NORMAL, VERYHARD, INSANE, HARD.

constexpr StandardRow table_standard(Difficulty d) {
    // HARD stands last, not between NORMAL and VERYHARD, so a new row must put its value fifth:
    // bm1 gives HARD 110, between 160 and 80. It need not lie there, though: bm4 gives it 100,
    // between VERYHARD's 150 and INSANE's 80. Members must be named in the order StandardRow
    // declares them, and one left out silently gets its default. Values with fractions need
    // byDifficulty<double>, as braces refuse to narrow 1.1 to int.
    return {
        .diff = byDifficulty<int>(d, {1, 2, 3, 4, 3}),
        .bs1 = byDifficulty<double>(d, {1, 1.1, 1.3, 1.5, 1.3}),
        .bs2 = byDifficulty<double>(d, {0.5, 0.8, 1.4, 1.8, 1.4}),
        .md1 = byDifficulty<double>(d, {1, 1.2, 1.4, 1.6, 1.4}),
        .bm1 = byDifficulty<int>(d, {200, 160, 80, 40, 110}),
        .bm2 = byDifficulty<int>(d, {160, 100, 10, 5, 40}),
        .bm3 = byDifficulty<int>(d, {400, 150, 60, 30, 100}),
        .bm4 = byDifficulty<int>(d, {600, 300, 150, 80, 100}),
        .bm5 = byDifficulty<int>(d, {10, 8, 4, 4, 4}),
        .bm6 = byDifficulty<int>(d, {80, 40, 20, 10, 30}),
        .dm1 = byDifficulty<int>(d, {20, 18, 16, 10, 16}),
        .bm_cb3 = byDifficulty<int>(d, {120, 70, 30, 4, 30}),
        .bm_zl1 = byDifficulty<int>(d, {100, 60, 30, 15, 30}),
        .bm_zj1 = byDifficulty<int>(d, {120, 80, 50, 30, 50}),
        .bm_ml1 = byDifficulty<int>(d, {100, 50, 24, 20, 24}),
        .bm_mr1_1 = byDifficulty<int>(d, {100, 60, 30, 24, 30}),
        .bm_mr1_2 = byDifficulty<int>(d, {160, 80, 30, 20, 30}),
    };
}

// The numbers of b1_d equal those of md1 and b2_d but are separate copies, so a change to one
// leaves the others as they are.
constexpr Boss1Row table_boss1(Difficulty d) {
    return {
        .b1_d = byDifficulty<double>(d, {1, 1.2, 1.4, 1.6, 1.4}),
        .b1_b1 = byDifficulty<int>(d, {50, 30, 24, 14, 24}),
        .b1_b2 = byDifficulty<int>(d, {8, 6, 5, 3, 5}),
        .b1_b3 = byDifficulty<int>(d, {60, 40, 30, 20, 30}),
        .b1_b4 = byDifficulty<int>(d, {80, 60, 30, 20, 30}),
    };
}

// Here b2_b32 reaches 0 on INSANE, so whatever reads it has to work with zero.
constexpr Boss2Row table_boss2(Difficulty d) {
    return {
        .b2_d = byDifficulty<double>(d, {1, 1.2, 1.4, 1.6, 1.4}),
        .b2_b1 = byDifficulty<int>(d, {200, 120, 100, 70, 100}),
        .b2_b2 = byDifficulty<int>(d, {80, 60, 30, 25, 30}),
        .b2_b3 = byDifficulty<double>(d, {20, 12, 8, 8, 8}),
        .b2_b32 = byDifficulty<int>(d, {5, 3, 1, 0, 1}),
        .b2_b4 = byDifficulty<int>(d, {60, 60, 60, 40, 60}),
        .b2_b5 = byDifficulty<int>(d, {60, 50, 40, 15, 40}),
        .b2_b6 = byDifficulty<double>(d, {0.2, 0.5, 0.6, 0.7, 0.6}),
    };
}

// The values of b3_sp are negative and grow away from zero, from -1 on EASY to -2.2 on INSANE; a
// new value must keep the sign.
constexpr Boss3Row table_boss3(Difficulty d) {
    return {
        .b3_d = byDifficulty<double>(d, {1.2, 1.6, 1.6, 1.8, 1.6}),
        .b3_d2 = byDifficulty<double>(d, {50, 60, 80, 100, 80}),
        .b3_sp = byDifficulty<double>(d, {-1, -1.2, -1.6, -2.2, -1.4}),
        .b3_b1 = byDifficulty<int>(d, {8, 6, 5, 4, 5}),
        .b3_b2 = byDifficulty<int>(d, {120, 120, 60, 50, 60}),
        .b3_b3 = byDifficulty<int>(d, {122, 80, 50, 30, 60}),
        .b3_b4 = byDifficulty<double>(d, {140, 150, 200, 250, 180}),
        .b3_b5 = byDifficulty<int>(d, {80, 80, 40, 30, 40}),
    };
}

// Harder does not mean larger throughout: from EASY to INSANE b4_gb1 falls from 10 to 6 while
// b4_gb2 rises from 60 to 150. In each column b4_gr2 is twice b4_gr1, as with 32 and 64 on EASY.
constexpr Boss4Row table_boss4(Difficulty d) {
    return {
        .b4_d = byDifficulty<double>(d, {1, 1.2, 1.8, 2, 1.8}),
        .b4_s1 = byDifficulty<double>(d, {0.02, 0.04, 0.08, 0.09, 0.07}),
        .b4_s2 = byDifficulty<double>(d, {0.12, 0.25, 0.5, 0.6, 0.4}),
        .b4_r1 = byDifficulty<double>(d, {0.3, 0.6, 1, 1.2, 1}),
        .b4_r2 = byDifficulty<double>(d, {1.5, 2, 3, 3, 3}),
        .b4_gy1 = byDifficulty<int>(d, {120, 90, 40, 16, 50}),
        .b4_gb1 = byDifficulty<int>(d, {10, 10, 8, 6, 8}),
        .b4_gb2 = byDifficulty<int>(d, {60, 80, 110, 150, 110}),
        .b4_gg1 = byDifficulty<double>(d, {1.5, 2, 2.5, 3, 2.5}),
        .b4_gg2 = byDifficulty<double>(d, {0.7, 1, 1.5, 2, 1.3}),
        .b4_gg3 = byDifficulty<double>(d, {1.05, 1.1, 1.15, 1.2, 1.15}),
        .b4_gg4 = byDifficulty<int>(d, {16, 12, 10, 8, 10}),
        .b4_gg5 = byDifficulty<int>(d, {60, 80, 120, 200, 110}),
        .b4_gr1 = byDifficulty<int>(d, {32, 16, 10, 8, 10}),
        .b4_gr2 = byDifficulty<int>(d, {64, 32, 20, 16, 20}),
        .b4_gr3 = byDifficulty<int>(d, {32, 24, 24, 16, 24}),
        .b4_l1 = byDifficulty<int>(d, {180, 180, 180, 120, 180}),
        .b4_l2 = byDifficulty<double>(d, {8, 10, 12, 16, 12}),
        .b4_l3 = byDifficulty<double>(d, {40, 40, 40, 40, 40}),
    };
}

} // namespace

// The parts are given by position, so their order must follow the members of DifficultyRow.
DifficultyRow difficultyRow(Difficulty difficulty) {
    return {table_standard(difficulty), table_boss1(difficulty), table_boss2(difficulty), table_boss3(difficulty),
            table_boss4(difficulty)};
}

} // namespace ombrax
