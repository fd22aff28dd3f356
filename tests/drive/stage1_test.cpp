/*
 * Plays the first stage without a player and inspects the walls, enemies and status that the game
 * holds after each step. The fixture inherits the rig, starts the stage on the easy setting and
 * measures free space by testing boxes against the wall list. Two tests step the running game; the
 * last one runs no game and adds up the scroll speeds in the stage's script instead.
 */
#include "lib/tarvel/base/controller.hpp"
#include "lib/tarvel/stage/stage1/sequence1_1.hpp"
#include "lib/tarvel/stage/stage1/terrain.hpp"
#include "tools/drive/rig.hpp"

#include <gtest/gtest.h>

namespace ombrax::drive {
namespace {

using command::H;
using command::W;
using sequence1_1::OUTLINE;

class Stage1 : public testing::Test, protected Rig {
protected:
    void start() {
        app.env.difficulty = Difficulty::EASY;
        show(ContentType::GAMEPLAY);
    }

    [[nodiscard]] Field& field() const { return controller().field(); }

    // Edges that merely touch do not count. A box of no width still works: it asks whether a
    // vertical line runs through the inside of a wall.
    [[nodiscard]] bool isRock(Box area) const {
        for (const GameObject& wall : field().ins_wall.lastFirst()) {
            if (wall.x < area.r && wall.x + wall.w > area.l && wall.y < area.b && wall.y + wall.h > area.t) return true;
        }
        return false;
    }

    // The tallest opening that is clear for the dragon's whole length.
    [[nodiscard]] double openingAt(double x) const {
        // Scans downwards in bands of 2, with top at the lower edge of the last band that held
        // rock. With rock down to 40 and again from 200, the band at 198 gives 200 - 40 = 160.
        double tallest = 0;
        for (double y = 0, top = 0; y < H; y += 2) {
            if (isRock({x - 30, y, x + 30, y + 2})) top = y + 2;
            tallest = std::max(tallest, y + 2 - top);
        }
        return tallest;
    }
};

TEST_F(Stage1, IsBusyAndWideOpenAndRewardsBoosting) {
    setPilot(true);
    start();
    const auto reserve = app.status.myship_remain;
    for (int frame = 0, lull = 0; frame < OUTLINE.shortStage; ++frame) {
        step();
        // Counts the frames in a row with both enemy lists empty; one enemy sets it back to 0.
        lull = field().ins_enemy.size() + field().ins_enemyh.size() == 0 ? lull + 1 : 0;
        ASSERT_LE(lull, 180) << frame;
        if (frame % 10 == 0) {
            ASSERT_GE(openingAt(W / 2), 70) << frame;
        }
    }
    EXPECT_GE(app.status.myship_remain, reserve);
    EXPECT_GT(app.status.score_rate, 12000);
    EXPECT_TRUE(headless.missing().empty());
}

TEST_F(Stage1, TheScorpionKeepsItsFloorForTenMinutes) {
    // Both ends belong to the loop, hence the + 1.
    constexpr int PASS = OUTLINE.loopEnd - OUTLINE.loopStart + 1;
    constexpr int ROUND = 3 * PASS; // a whole number of the sweep's six frames
    app.env.isNoDeath = true;
    for (const bool isShort : {true, false}) {
        app.env.isShortStage = isShort;
        start();
        step(isShort ? 400 : OUTLINE.shortStage + 400);

        std::vector<std::size_t> terrain;
        // The short stage runs 36000 frames, ten minutes at 60 a second. The other runs two
        // rounds, and the extra 10 lets the strict comparison still reach frame 2 * ROUND.
        for (int frame = 0; frame < (isShort ? 10 * 60 * 60 : 2 * ROUND + 10); frame += 10) {
            for (double x = 5; x < W; x += 39) {
                ASSERT_TRUE(isRock({x, 230, x, 231})) << frame << ", x " << x;
                ASSERT_FALSE(isRock({x, 0, x, 230})) << frame << ", x " << x;
            }
            if (frame > 0 && frame % ROUND == 0)
                terrain.push_back(field().ins_wall.size() + field().ins_background.size());
            // Renewed every ten frames so that parts which have joined since are covered too and
            // the fight cannot end early.
            for (GameObject& part : field().ins_enemy.lastFirst()) part.set.durability = INDESTRUCTIBLE;
            step(10);
        }
        // Equal counts a whole number of rounds apart mean that the loop neither piles up terrain
        // nor loses it.
        EXPECT_EQ(terrain.front(), terrain.back());
    }
}

TEST(Stage1Script, HidesTheSkyOnlyBehindTheCave) {
    Sequence sequence = sequence1_1::getData();
    double speed = 0;
    double travelled = 0;
    double mouth = 0;
    double exit = 0;
    std::map<StageEvent, double> travelledAt;
    for (int frame = 1; frame < OUTLINE.loopStart; ++frame) {
        for (const Entry& entry : sequence[frame].seq) {
            if (const auto* event = std::get_if<StageEvent>(&entry)) travelledAt[*event] = travelled;
            const auto* request = std::get_if<Request>(&entry);
            if (request == nullptr || !request->param) continue;
            // The distance travelled is where the screen's left edge lies along the ground, so
            // adding the piece's x gives its fixed place there. After 50 frames at speed -2, a
            // piece set at 480 lies at 580.
            if (request->param->img == stage1::CAVE_MOUTH.piece.img) mouth = travelled + request->x.first;
            if (request->param->img == stage1::CAVE_EXIT.piece.img) exit = travelled + request->x.first;
        }
        // A frame without a speed of its own keeps the last one.
        speed = sequence[frame].scx.value_or(speed);
        travelled -= speed;
    }
    constexpr double CLEAR = 100; // the sky shows through this much of the outer end of both pictures
    EXPECT_GE(travelledAt.at(StageEvent::bgPause), mouth + CLEAR);
    // Adding W gives the right edge of the screen, which must not yet have reached the see-through
    // end of the exit.
    EXPECT_LE(travelledAt.at(StageEvent::bgResume) + W, exit + stage1::TILE - CLEAR);
    EXPECT_LT(travelledAt.at(StageEvent::bulletChangeWhite), travelledAt.at(StageEvent::bgPause));
    EXPECT_GT(travelledAt.at(StageEvent::bulletChangeBlack), travelledAt.at(StageEvent::bgResume));
}

} // namespace
} // namespace ombrax::drive
