/*
 * Posts walls into a running arena game and checks how they move, turn, draw random numbers and
 * leave. The fixture starts the arena first, because spawn looks for new objects in the field of a
 * running game. A test then sets the scroll that the arena stage copies each frame, steps, and
 * compares places and counts.
 */
#include "lib/tarvel/sound/seplayer.hpp"
#include "tests/support/game.hpp"

namespace ombrax {
namespace {

using enum WallType;
using enum EnemyType;
using Add = ObjectAddEvent;

class Walls : public testing::Test, protected test::Game {
protected:
    Walls() { arena(); }

    void wallMove() { app.dispatcher.send(StatusEvent::STAGE3_WALLMOVE); }
};

TEST_F(Walls, RideTheScrollUntilTheirWidthHasLeft) {
    struct Case {
        WallType type;
        Param param;
        Box box;
        int leavesAt; // the first sixth frame that finds x + w below -20
    };
    // Frame n finds x at 1 - n. With w 129, frame 150 finds -149 + 129 = -20, which is not below
    // -20, so the wall lasts until frame 156. The width that counts is the record's and not the
    // box's: w 100 leaves at 126 with a box of 64.
    Case cases[] = {
        {HIT, {}, {0, 0, 16, 16}, 42},
        {HIT, {.h = 49, .w = 129}, {0, 0, 129, 49}, 156},
        {DUMMY, {}, {5, 30, 150, 60}, 42},
        {DRAGONFLY_WALL, {.w = 100}, {0, 0, 64, 64}, 126},
        {IMAGE_BG, {.img = "asset/st3bg/wall4.png", .sx = 0.5}, {}, 90},
    };
    scroll = {{-1, -0.5}};
    for (Case& c : cases) {
        const auto wall = spawn(c.type == IMAGE_BG ? Add::ADD_TO_BG3 : Add::ADD_TO_WALL, c.type, {}, c.param);
        EXPECT_EQ(static_cast<Box>(wall->hit), c.box);
        step(c.leavesAt - 1);
        ASSERT_TRUE(wall) << nameOf(c.type);
        EXPECT_EQ(wall->position(), (Point{1.0 - c.leavesAt, (1.0 - c.leavesAt) / 2}));
        step();
        EXPECT_FALSE(wall) << nameOf(c.type);
    }
}

TEST_F(Walls, SceneryWithoutAPictureIsNotMade) {
    EXPECT_FALSE(spawn(Add::ADD_TO_BG2, IMAGE_BG, {}));
}

TEST_F(Walls, ATurningBlockCarriesTheCannonsOfItsType) {
    for (const auto& [type, cannons] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 4}, {9, 0}}) {
        const int before = count(ST3_MOVEWALL_1);
        Param record{.type = type};
        EXPECT_EQ(drawsIn([&] { spawn(Add::ADD_TO_ENEMYGROUP, ST3_MOVEWALL_1, {}, record); }), 0);
        // Five parts for the block itself plus its cannons; earlier blocks stay in the field,
        // hence the difference.
        EXPECT_EQ(count(ST3_MOVEWALL_1) - before, 5 + cannons) << type;
    }
    EXPECT_EQ(drawsIn([&] { spawn(Add::ADD_TO_ENEMYGROUP, ST3_MOVEWALL_1, {}); }), 1);
}

TEST_F(Walls, ATurningBlockTurnsItsPartsOutlivesACannonAndTakesTheRestAway) {
    spawn(Add::ADD_TO_ENEMYGROUP, ST3_MOVEWALL_1, {600, 60}, {.rotation = 0, .rspeed = 1, .type = 3});
    scroll.x = -2;
    step(90);
    const std::vector<GameObject*> parts = all(ST3_MOVEWALL_1);
    ASSERT_EQ(parts.size(), 7U);
    EXPECT_EQ(parts[0]->rotation, -90);
    EXPECT_LT(calcDistance(parts[1]->position(), {420 + 16 - 13, 60 - 13}), 1e-3);
    // A cannon adds the scroll once more by itself.
    EXPECT_LT(calcDistance(parts[5]->position(), {420 - 2, 60 - 35}), 1e-3);
    EXPECT_EQ(parts[5]->rotation, 0);
    EXPECT_EQ(parts[6]->rotation, 180);

    parts[5]->hitted(100);
    // The block is at 600 - 2 * 311 = -22 after this, and the next frame takes all six remaining
    // parts away at once.
    step(221);
    EXPECT_EQ(count(ST3_MOVEWALL_1), 6);
    step();
    EXPECT_EQ(count(ST3_MOVEWALL_1), 0);
}

TEST_F(Walls, ASlidingBlockFlashesAndThenMovesOneCellPerDigit) {
    const auto block = spawn(Add::ADD_TO_ENEMYGROUP, ST3_MOVEWALL_2, {300, 100}, {.moves = "1920x34"});
    const GameObject& wall = *all(ST3_MOVEWALL_2).at(1);
    // One entry per character of moves and one for the end. 1 to 4 move by a cell of 54, 0 is
    // heard but stays, and 9, x and the end do nothing.
    const std::pair<Point, bool> signals[] = {{{54, 0}, true}, {{}, false},      {{0, 54}, true},  {{}, true},
                                              {{}, false},     {{-54, 0}, true}, {{0, -54}, true}, {{}, false}};
    for (const auto& [move, isHeard] : signals) {
        const Point from = block->position();
        wallMove();
        EXPECT_EQ(app.shell.se.queue().size(), isHeard ? 1U : 0U);
        step(78);
        EXPECT_EQ(block->position(), from);
        step(52);
        EXPECT_NEAR(calcDistance(block->position(), from), move == Point{} ? 0 : 25.5, 0.51);
        step(80);
        EXPECT_LT(calcDistance(block->position(), from + move), 0.004);
        EXPECT_EQ(wall.position(), (block->position() - Point{27.5, 27.5}));
    }
}

TEST_F(Walls, ASlidingBlockDrawsOncePerRecordAndTakesItsWallAway) {
    Param record;
    // The second block reuses what the first draw left in the record.
    for (const int draws : {1, 0}) {
        EXPECT_EQ(drawsIn([&] { spawn(Add::ADD_TO_ENEMYGROUP, ST3_MOVEWALL_2, {-512, 100}, record); }), draws);
    }
    scroll.x = -1;
    step(11);
    EXPECT_EQ(count(ST3_MOVEWALL_2), 4);
    step();
    EXPECT_EQ(count(ST3_MOVEWALL_2), 0);
}

} // namespace
} // namespace ombrax
