#include "lib/tarvel/stage/stage2/sequence2_1.hpp"

#include "lib/tarvel/stage/stage2/spiderapproach.hpp"

namespace ombrax::sequence2_1 {

using namespace vocabulary;

namespace {

constexpr int ARENA_FRAME = 12600;

void scroll(Script& s) {
    const std::vector<double> crawl{-0.23, -0.24};
    s.scrollX({{0, -0.01}, {5, 0}, {4080, -10}});
    s.waverX(4085, 4715, crawl);
    s.waverX(4720, ARENA_FRAME, crawl);
}

} // namespace

Sequence getData() {
    Script s(OUTLINE);
    scroll(s);
    spiderApproach(s, ARENA_FRAME);
    return s.finish();
}

} // namespace ombrax::sequence2_1
