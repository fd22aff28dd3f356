#include "lib/tarvel/stage/stage1/sequence1_1.hpp"

#include "lib/tarvel/stage/stage1/sections.hpp"

namespace ombrax::sequence1_1 {

using namespace vocabulary;

namespace {

void scroll(Script& s) {
    // Exactly 20 units in every 40 frames.
    const std::vector<double> cruise{-0.5, -0.5, -0.5, -0.5, -0.49, -0.51, -0.5, -0.5};
    s.scrollX({{0, -0.01}, {5, -0.5}, {25, -0.49}, {30, -0.51}, {35, -0.5}, {50, -0.51}, {55, -0.49}, {1040, -0.51}});
    s.waverX(60, 1040, cruise);
    s.waverX(1045, 3000, cruise);
    s.rampX({3000, -0.5}, {3200, -0.75});  // the islands and the shore
    s.rampX({6600, -0.75}, {6700, -0.3});  // the fortress
    s.rampX({7200, -0.3}, {7400, -1.5});   // the canyon
    s.rampX({8450, -1.5}, {8650, -0.8});   // the cave
    s.rampX({11250, -0.8}, {11450, -1.6}); // the way out
    s.rampX({12250, -1.6}, {12515, -0.5});
    s.waverX(12520, OUTLINE.loopEnd, cruise);
}

// A last pick of weapons, which has drifted clear of the spot by the time the scorpion drops out of the sky.
void scorpion(Script& s) {
    constexpr double SPOT = 310;
    s.at(12400).carrier(GunbitColor::GREEN, 80).carrier(GunbitColor::RED, 160);
    s.at(12600).add(fadeoutBGM);
    s.at(12780).add(addEffect(EffectType::ALERT, SPOT, 45));
    s.at(12800).add(changeBossBGM);
    s.at(12900).enemy(SCORPION, SPOT, 0, {.isBoss = true});
}

} // namespace

Sequence getData() {
    Script s(OUTLINE);
    scroll(s);
    stage1::openSky(s);
    stage1::overland(s);
    scorpion(s);
    return s.finish();
}

} // namespace ombrax::sequence1_1
