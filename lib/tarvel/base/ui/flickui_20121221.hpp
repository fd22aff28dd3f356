// An earlier touch controller that no screen uses: only the first finger steers, and by steps of any length.
#pragma once

#include "lib/tarvel/base/ui/flickui.hpp"

namespace ombrax {

class FlickUI20121221 final : public FlickUI {
public:
    explicit FlickUI20121221(const World& world);
};

} // namespace ombrax
