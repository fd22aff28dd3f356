// How stage 2 and the trial stage both end.
#pragma once

#include "lib/tarvel/stage/common/script.hpp"

namespace ombrax {

// Sends the arena in at this frame, brings it to rest around the field and calls the spider, all within 800 frames.
// It writes scroll keys, so it comes before anything is placed in the world.
inline void spiderApproach(Script& s, int frame) {
    using namespace vocabulary;
    // 385 units in all, from x 585 to the middle of the field.
    s.scrollX({{frame, -0.5}});
    s.rampX({frame + 745, -0.5}, {frame + 790, 0});
    s.at(frame).add(bossBgArrive);
    s.at(frame + 450).add(fadeoutBGM);
    s.at(frame + 680).add(changeBossBGM);
    s.at(frame + 790).enemy(SPIDER, 500, 125, {.isBoss = true});
}

} // namespace ombrax
