#include "lib/tarvel/base/hittest.hpp"
#include "tests/support/game.hpp"

#include <bitset>

namespace ombrax {
namespace {

// Stage 3 in the real game, with a ship that neither moves, shoots nor dies.
class Ruins : public testing::Test, protected test::Game {
protected:
    void start(bool isShort) {
        ASSERT_TRUE(reach(ContentType::TITLE, 2000));
        app.env.stageData = {app.env.stageData.at(2)};
        app.env.isShortStage = isShort;
        app.env.isNoDeath = true;
        app.env.userData.shootButton_mode = ShootButtonMode::Hold;
        app.switcher.show(ContentType::GAMEPLAY);
    }
};

// Floods the left half of the field, a unit a frame, with every place that the dragon's whole picture can reach.
TEST_F(Ruins, LeaveAnUnhurriedWayPastEveryWallAndBlock) {
    constexpr int CELL = 4;
    using Column = std::bitset<240 / CELL>;
    std::array<Column, 200 / CELL> reached;
    reached[100 / CELL][120 / CELL] = true;
    start(false);
    for (int frame = 0; frame < 13400; frame += CELL) {
        step(CELL);
        const auto before = reached;
        for (std::size_t x = 0; x < reached.size(); ++x) {
            const Column beside = before[x] | before[x > 0 ? x - 1 : x] | before[std::min(x + 1, before.size() - 1)];
            reached[x] = beside | beside << 1 | beside >> 1;
            for (const GameObject& wall : field().ins_wall.firstToLast()) {
                const Box box = placedBox(wall);
                if (std::abs(static_cast<double>(x * CELL) - box.center().x) > box.width() / 2 + 30) continue;
                for (std::size_t y = 0; y < beside.size(); ++y) {
                    if (std::abs(static_cast<double>(y * CELL) - box.center().y) < box.height() / 2 + 15) {
                        reached[x][y] = false;
                    }
                }
            }
        }
        ASSERT_TRUE(std::ranges::any_of(reached, &Column::any)) << "shut in at frame " << frame;
    }
    EXPECT_GT(timesSent("StatusEvent.STAGE3_WALLMOVE"), 5);
}

TEST_F(Ruins, MarkTheDragonflysLaneWellBeforeItCanHurt) {
    start(true);
    ASSERT_TRUE(stepUntil([this] { return count(EffectType::ALERT) > 0; }, 400));
    const Point sign = all(EffectType::ALERT).front()->position();
    const int warned = controller().frames();
    const auto body = [this] { return placedBox(*all(EnemyType::DRAGONFLY).front()); };
    ASSERT_TRUE(stepUntil([&] { return count(EnemyType::DRAGONFLY) > 0 && body().r > 0; }, 1000));
    EXPECT_GT(controller().frames() - warned, 180);
    EXPECT_TRUE(body().contains({0, sign.y}));
    EXPECT_LT(body().b, MYSHIP_START.y - 15);
}

TEST_F(Ruins, PileNothingUpInTenMinutesOfTheDragonfly) {
    start(true);
    for (int minute = 0; minute < 10; ++minute) {
        step(3600);
        ASSERT_EQ(count(EnemyType::DRAGONFLY_BG), 1);
        ASSERT_LE(field().ins_wall.size(), 5U);
        ASSERT_LE(field().ins_background.size(), 1U);
        ASSERT_LT(field().ins_enemy.size() + field().ins_bullet.size(), 120U);
    }
}

} // namespace
} // namespace ombrax
