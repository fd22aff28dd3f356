/*
 * Scripts a short scene that counts its frames from 0: a rush through a gate, four carriers, a
 * last attack and the boss. The scroll stops at frame 145, so the hunters and all that follows
 * them meet the ship in a standing field.
 */
#include "lib/tarvel/stage/stage3/sequence3_2.hpp"

namespace ombrax::sequence3_2 {

using namespace vocabulary;

namespace {

void scroll(Script& s) {
    s.scrollY({{0, 0}});
    s.scrollX({{0, -0.03}, {5, -7.7}, {15, -7.69}, {20, -7.7}, {45, -7.69}, {50, -7.7}});
    s.scrollX({{60, -8.15}, {70, -8.14}, {75, -8.15}, {85, -8.14}, {90, -8.15}, {110, -8.14}, {115, -8.15}});
    s.scrollX({{135, -8.14}, {140, -8.15}, {145, 0}});
}

Request gatePiece(int number, double x, double y) {
    const std::string img = "asset/st3bg/change_bg" + std::to_string(number) + ".png";
    return addBg2(WallType::IMAGE_BG, x, y, {.a = 1, .img = img, .sx = 0.5, .sy = 0.5});
}

// The gate fills the screen at frame 60 and hides the swap.
void seaGate(Script& s) {
    // Pieces 1 to 8 form two rows of four columns, one column every 15 frames. In that time the
    // scroll carries a column about 115.5 to the left, and the next starts about 12.5 further
    // right, so they join 128 apart. Scroll speeds, frames and x values must change together.
    s.at(10).add(gatePiece(1, 382.4, 0)).add(gatePiece(5, 382.4, 128));
    s.at(25).add(gatePiece(2, 394.9, 0)).add(gatePiece(6, 394.9, 128));
    s.at(25).add(addWall(WallType::HIT, 411, 190, {.h = 49, .w = 129}));
    s.at(40).add(gatePiece(3, 407.4, 0)).add(gatePiece(7, 407.4, 128));
    s.at(45).add(addWall(WallType::HIT, 387, 220, {.h = 19, .w = 381}));
    s.at(55).add(gatePiece(4, 419.5, 0)).add(gatePiece(8, 419.5, 128));
    s.at(60).add(swapBackground);
    s.at(75).add(gatePiece(9, 386.8, 128));
}

void lastGuard(Script& s) {
    using enum GunbitColor;
    s.at(110).carrier(BLUE, 52).carrier(RED, 97).carrier(GREEN, 141).carrier(YELLOW, 186);
    for (const int frame : {150, 185, 220}) {
        // Nine heights about 25 apart fill the field from 11 to 211, in each of three waves.
        for (const double y : {161, 186, 211, 85, 110, 135, 11, 36, 61}) s.at(frame).enemy(ZAKO_HOMING_1, 410, y, {});
    }
    const auto pincer = [&](int frame, double x) {
        s.at(frame).enemy(ZAKO_UTURN_1_DUPLICATER, x, -19, {.total = 12, .type = 3});
        s.at(frame).enemy(ZAKO_UTURN_1_DUPLICATER, x + 40, 258, {.total = 12, .type = 4});
    };
    pincer(310, 309);
    pincer(360, 239);
}

void finale(Script& s) {
    s.at(620).add(addEffect(EffectType::OMBRAX_ARRIVE, 0, 0));
    s.at(800).enemy(OMBRAX, 200, 260, {.isBoss = true});
}

} // namespace

Sequence getData() {
    Script s;
    scroll(s);
    seaGate(s);
    lastGuard(s);
    finale(s);
    return s.finish();
}

} // namespace ombrax::sequence3_2
