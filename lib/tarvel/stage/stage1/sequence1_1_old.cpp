/*
 * Keys the scroll along x, lays a waver over it and returns the finished sequence.
 */
#include "lib/tarvel/stage/stage1/sequence1_1_old.hpp"

namespace ombrax::sequence1_1_old {

Sequence getData() {
    Script s;
    s.scrollX({{0, -0.01}, {5, -0.5}, {1045, -0.5}});
    s.waverX(10, 1045, {-0.51, -0.5, -0.49, -0.5, -0.52, -0.49, -0.49});
    return s.finish();
}

} // namespace ombrax::sequence1_1_old
