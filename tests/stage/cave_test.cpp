/*
 * Plays the script of stage 1 up to its loop and adds up how far the scroll has gone, to check
 * that the sky is hidden only while the cave fills the screen.
 */
#include "lib/tarvel/stage/stage1/sequence1_1.hpp"
#include "lib/tarvel/stage/stage1/terrain.hpp"

#include <gtest/gtest.h>

#include <map>

namespace ombrax {
namespace {

using command::W;
using sequence1_1::OUTLINE;

TEST(Cave, CoversTheSkyWheneverItIsHidden) {
    Sequence sequence = sequence1_1::getData();
    double speed = 0;
    double travelled = 0;
    double mouth = 0;
    double exit = 0;
    std::map<StageEvent, double> travelledAt;
    for (int frame = 1; frame < OUTLINE.loopStart; ++frame) {
        for (const Entry& entry : sequence[frame].seq) {
            // If an event is sent more than once, the last place counts. One that is never sent
            // makes the later at() throw and so fails the test.
            if (const auto* event = std::get_if<StageEvent>(&entry)) travelledAt[*event] = travelled;
            const auto* request = std::get_if<Request>(&entry);
            if (request == nullptr || !request->param) continue;
            // Distance travelled plus screen x gives a fixed place in the world: a mouth made at x
            // = 400 after 1000 of travel stands at 1400, and the sky may then be hidden from 1500
            // on.
            if (request->param->img == stage1::CAVE_MOUTH.piece.img) mouth = travelled + request->x.first;
            if (request->param->img == stage1::CAVE_EXIT.piece.img) exit = travelled + request->x.first;
        }
        speed = sequence[frame].scx.value_or(speed);
        travelled -= speed;
    }
    constexpr double CLEAR = 100; // the sky shows through this much of the outer end of both pictures
    EXPECT_GE(travelledAt.at(StageEvent::bgPause), mouth + CLEAR);
    EXPECT_LE(travelledAt.at(StageEvent::bgResume) + W, exit + stage1::TILE - CLEAR);
    EXPECT_LT(travelledAt.at(StageEvent::bulletChangeWhite), travelledAt.at(StageEvent::bgPause));
    EXPECT_GT(travelledAt.at(StageEvent::bulletChangeBlack), travelledAt.at(StageEvent::bgResume));
}

} // namespace
} // namespace ombrax
