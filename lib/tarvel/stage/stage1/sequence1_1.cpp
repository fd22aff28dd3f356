#include "lib/tarvel/stage/stage1/sequence1_1.hpp"

namespace ombrax::sequence1_1 {

using namespace vocabulary;

namespace {

void scroll(Script& s) {
    // Exactly 20 units in every 40 frames.
    const std::vector<double> cruise{-0.5, -0.5, -0.5, -0.5, -0.49, -0.51, -0.5, -0.5};
    s.scrollX({{0, -0.01}, {5, -0.5}, {25, -0.49}, {30, -0.51}, {35, -0.5}, {50, -0.51}, {55, -0.49}, {1040, -0.51}});
    s.waverX(60, 1040, cruise);
    s.waverX(1045, OUTLINE.loopEnd, cruise);
}

void continent(Script& s) {
    s.at(3000).add(showSecondBG);
}

void scorpion(Script& s) {
    s.at(12700).add(fadeoutBGM);
    s.at(12900).add(changeBossBGM);
    s.at(13000).enemy(SCORPION, 310, 0, {.isBoss = true});
}

} // namespace

Sequence getData() {
    Script s(OUTLINE);
    scroll(s);
    continent(s);
    scorpion(s);
    return s.finish();
}

} // namespace ombrax::sequence1_1
