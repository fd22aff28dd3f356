/*
 * Sets all three `FlickRules` against their defaults and adds nothing else to `FlickUI`.
 */
#include "lib/tarvel/base/ui/flickui_20121221.hpp"

namespace ombrax {

FlickUI20121221::FlickUI20121221(const World& world)
    : FlickUI(world, {.ignoresOtherFingers = true, .dropsJumps = false, .fadesHiddenShootButton = false}) {}

} // namespace ombrax
