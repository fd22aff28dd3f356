/*
 * Supplies the looping three-frame table behind a wing clip. Between frames 1 and 2 one picture
 * fades to 0.44 while the other two come up to full, which makes the wings flicker.
 */
#include "lib/tarvel/bigenemy/dragonflywing_tl.hpp"

namespace ombrax {

const MotionTable& dragonflywing_tl() {
    // Built on the first call and kept until the program ends, so both of the dragonfly's wing
    // clips can use the same table by reference.
    static const MotionTable table({
        .filename = "dragonflywing_tl",
        .frameRate = 60,
        .totalFrames = 3,
        .parts = {{.mc = "instance2",
                   .asset = "asset/st3boss1/parts7.png",
                   .keys = {{.frame = 1, .x = 54, .y = -60},
                            {.frame = 2, .x = 57, .y = -54, .rotation = 6, .alpha = 0.44}}},
                  {.mc = "instance4",
                   .asset = "asset/st3boss1/parts8.png",
                   .keys = {{.frame = 1, .x = 68, .y = -53, .alpha = 0.39}, {.frame = 2, .alpha = 1}}},
                  {.mc = "instance6",
                   .asset = "asset/st3boss1/parts8.png",
                   .keys = {{.frame = 1, .x = 57, .y = -59, .rotation = -6, .alpha = 0.44},
                            {.frame = 2, .x = 68, .y = -53, .rotation = 0, .alpha = 1}}}},
        .loop = true,
    });
    return table;
}

} // namespace ombrax
