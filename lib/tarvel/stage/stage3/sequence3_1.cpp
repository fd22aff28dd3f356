#include "lib/tarvel/stage/stage3/sequence3_1.hpp"

namespace ombrax::sequence3_1 {

using namespace vocabulary;

namespace {

// From here on the dragonfly's fight driver owns the scroll: no keys, and nothing placed in the world.
constexpr int DRIVER_FRAME = 13400;

void scroll(Script& s) {
    const std::vector<double> cruise{-0.5, -0.5, -0.5, -0.51, -0.49, -0.5};
    s.scrollX({{0, -0.03}, {5, -0.5}, {10, -0.51}, {15, -0.5}, {30, -0.52}, {35, -0.49}, {40, -0.5}, {45, -0.51}});
    s.waverX(50, 850, cruise);
    s.waverX(850, DRIVER_FRAME, cruise);
}

// A full turn of the ruins takes 2400 frames.
void whirl(Script& s) {
    s.at(6000).add(bgRotateStart);
}

// It overtakes the ship from the left, high enough to leave room beneath it.
void dragonfly(Script& s) {
    s.at(13160).add(fadeoutBGM);
    s.at(DRIVER_FRAME).add(bossBgArrive).add(changeBossBGM).enemy(DRAGONFLY, -120, 50, {.isBoss = true});
}

} // namespace

Sequence getData() {
    Script s(OUTLINE);
    scroll(s);
    whirl(s);
    dragonfly(s);
    return s.finish();
}

} // namespace ombrax::sequence3_1
