#include "lib/tarvel/stage/trial/sequence_trial.hpp"

#include "lib/tarvel/stage/stage2/spiderapproach.hpp"

namespace ombrax::sequence_trial {

using namespace vocabulary;

namespace {

constexpr int ARENA_FRAME = 10600;

void scroll(Script& s) {
    const std::vector<double> cruise{-0.5, -0.5, -0.5, -0.5, -0.5, -0.51, -0.49, -0.5};
    s.scrollX({{0, -0.02},
               {5, -0.5},
               {20, -0.51},
               {25, -0.5},
               {50, -0.51},
               {55, -0.5},
               {80, -0.51},
               {85, -0.49},
               {1395, -0.51}});
    s.waverX(90, 1395, cruise);
    s.waverX(1400, ARENA_FRAME, cruise);
}

void ruins(Script& s) {
    s.at(3600).add(bgSwap1).add(bulletChangeWhite);
}

void storm(Script& s) {
    s.at(7200).add(bgSwap2);
}

} // namespace

Sequence getData() {
    Script s(OUTLINE);
    scroll(s);
    spiderApproach(s, ARENA_FRAME);
    ruins(s);
    storm(s);
    return s.finish();
}

} // namespace ombrax::sequence_trial
