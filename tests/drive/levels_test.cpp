// What every stage owes the player, checked by flying it in the real game.
#include "lib/tarvel/base/controller.hpp"
#include "lib/tarvel/base/hittest.hpp"
#include "lib/tarvel/stage/stage1/sequence1_1.hpp"
#include "lib/tarvel/stage/stage2/sequence2_1.hpp"
#include "lib/tarvel/stage/stage3/sequence3_1.hpp"
#include "lib/tarvel/stage/trial/sequence_trial.hpp"
#include "tools/drive/rig.hpp"

#include <gtest/gtest.h>

#include <bitset>
#include <set>

namespace ombrax::drive {
namespace {

using namespace vocabulary;

constexpr Box FIELD{0, 0, W, H};
// In frames, so the limits below read as time: 3 * SECOND is 180 frames.
constexpr int SECOND = 60;

struct Level {
    const char* name;
    bool isTrial;
    std::size_t index; // in its edition
    Outline outline;
    EnemyType boss;
};

const Level LEVELS[] = {
    {"Stage1", false, 0, sequence1_1::OUTLINE, SCORPION},
    {"Stage2", false, 1, sequence2_1::OUTLINE, SPIDER},
    {"Stage3", false, 2, sequence3_1::OUTLINE, DRAGONFLY},
    {"Trial", true, 0, sequence_trial::OUTLINE, SPIDER},
};

// The test names are made from this output, so a level's name must be unique and hold only
// letters, digits or underscores.
std::ostream& operator<<(std::ostream& out, const Level& level) {
    return out << level.name;
}

// Every test gets a Rig of its own by inheritance and calls its step and show directly. One of the
// start methods has to run before anything that reads the field.
class Levels : public testing::TestWithParam<Level>, protected Rig {
protected:
    void start(Difficulty difficulty) {
        // The edition comes first because the index counts within its list of stages. That list is
        // then cut down to the one stage under test.
        app.env.setTrial(level.isTrial);
        app.env.stageData = {app.env.stageData.at(level.index)};
        app.env.difficulty = difficulty;
        show(ContentType::GAMEPLAY);
    }

    void startUnarmed() {
        // Shots need a held button in this mode and the tests never hold one, so nothing sent by
        // the script is shot down.
        app.env.userData.shootButton_mode = ShootButtonMode::Hold;
        start(Difficulty::NORMAL);
    }

    // The ship touches nothing, so all that the script sends plays out.
    void watch(int frames = 1) {
        for (; frames > 0; --frames) {
            // Repeated before every step, so a ship added to the list later is covered too.
            for (const Shooter& shooter : field().ins_myships) shooter.body->hit.enabled = false;
            step();
        }
    }

    [[nodiscard]] Field& field() const { return controller().field(); }

    // Points at the live objects of both enemy lists. Callers fetch it anew after stepping and do
    // not keep it.
    [[nodiscard]] std::vector<const GameObject*> enemies() const {
        std::vector<const GameObject*> all;
        for (const Field::List* list : {&field().ins_enemy, &field().ins_enemyh}) {
            for (const GameObject& enemy : list->firstToLast()) all.push_back(&enemy);
        }
        return all;
    }

    // Callers also pass boxes without width or height, to probe a line or a single point.
    [[nodiscard]] bool isWallIn(Box area) const {
        for (const GameObject& wall : field().ins_wall.lastFirst()) {
            if (overlaps(placedBox(wall), area)) return true;
        }
        return false;
    }

    const Level& level = GetParam();
};

bool isAnyOf(const GameObject& object, std::initializer_list<EnemyType> kinds) {
    return std::ranges::any_of(kinds, [&](EnemyType kind) { return object.postedAs == ObjectType(kind); });
}

TEST_P(Levels, KeepThePilotBusyOnEasyAndRewardItsBoosting) {
    setPilot(true);
    start(Difficulty::EASY);
    const auto isInView = [](const GameObject* enemy) { return overlaps(placedBox(*enemy), FIELD); };
    // The lull counts frames in a row without an enemy in view and drops to 0 as soon as one
    // shows; the 181st such frame fails.
    for (int frame = 0, lull = 0; frame < level.outline.shortStage; ++frame) {
        step();
        // Has to precede enemies(), which reads the field of the running game.
        ASSERT_NE(app.game(), nullptr);
        lull = std::ranges::any_of(enemies(), isInView) ? 0 : lull + 1;
        ASSERT_LE(lull, 3 * SECOND) << "frame " << frame;
    }
    EXPECT_GT(app.status.stage_highrate, 12);
}

// Floods the left half of the field, a unit a frame, with every place where a box of 60 by 60 fits: the dragon's
// length, and twice its height.
TEST_P(Levels, LeaveAWideAndUnhurriedWayPastEveryWall) {
    // The grid has 200 / 4 = 50 columns by 240 / 4 = 60 bits. Spreading one cell of 4 units every
    // 4 frames gives the unit a frame.
    constexpr int CELL = 4;
    // Half of the 60 by 60 box: a cell stands for the box's centre, so walls are widened by this
    // much on each side.
    constexpr double REACH = 30;
    using Column = std::bitset<240 / CELL>;
    std::array<Column, 200 / CELL> reached;
    // The flood starts where the ship does, at (100, 120), which is column 25 and bit 30.
    reached[100 / CELL][120 / CELL] = true;
    startUnarmed();
    for (int frame = 0; frame < level.outline.shortStage; frame += CELL) {
        watch(CELL);
        // Spreading reads this copy. Reading the columns being written would let the flood cross
        // the whole field in one pass.
        const auto before = reached;
        for (std::size_t x = 0; x < reached.size(); ++x) {
            // The outermost columns stand in for their missing neighbours. The shifts on the next
            // line add the cells above and below, and bits pushed past either end are dropped, not
            // wrapped round.
            const Column beside = before[x] | before[x > 0 ? x - 1 : x] | before[std::min(x + 1, before.size() - 1)];
            reached[x] = beside | beside << 1 | beside >> 1;
            for (const GameObject& wall : field().ins_wall.firstToLast()) {
                const Box box = placedBox(wall);
                // A wall 40 wide centred on x 100 blocks centres within 20 + 30 = 50 of it, from
                // 50 to 150; columns further off are skipped.
                if (std::abs(static_cast<double>(x * CELL) - box.center().x) > box.width() / 2 + REACH) continue;
                for (std::size_t y = 0; y < beside.size(); ++y) {
                    if (std::abs(static_cast<double>(y * CELL) - box.center().y) < box.height() / 2 + REACH) {
                        reached[x][y] = false;
                    }
                }
            }
        }
        ASSERT_TRUE(std::ranges::any_of(reached, &Column::any)) << "shut in at frame " << frame;
    }
}

TEST_P(Levels, BringEnemiesInFromAheadOrAfterAWarningAndGunsOnFirmGround) {
    constexpr double AHEAD = 250; // the ship goes as far as this for its items
    std::set<int> met;
    // Far enough back that no warning counts at the start: in frame 0 the difference is 180, which
    // is not below 3 * SECOND.
    int lastWarning = -3 * SECOND;
    startUnarmed();
    for (int frame = 0; frame < level.outline.shortStage; ++frame) {
        watch();
        for (const GameObject& effect : field().ins_effect.firstToLast()) {
            if (effect.postedAs == ObjectType(EffectType::ALERT)) lastWarning = frame;
        }
        for (const GameObject* enemy : enemies()) {
            const Box box = placedBox(*enemy);
            const bool isBrood = isAnyOf(*enemy, {ZAKO_HOMING_2, ZAKO_DESTBULLET_1}); // of a hatch or gun in view
            // The insert must stay last: an id is recorded only once its enemy is in view, so each
            // enemy is judged exactly once, in the frame it first shows.
            if (isBrood || !overlaps(box, FIELD) || !met.insert(enemy->id).second) continue;
            SCOPED_TRACE(testing::Message() << nameOf(enemy->postedAs) << " in frame " << frame);
            // A box without size at the enemy's position: appearing inside the field is allowed
            // only where rock hides it.
            const bool isBehindRock = isWallIn({enemy->x, enemy->y, enemy->x, enemy->y});
            EXPECT_TRUE(!FIELD.contains(enemy->position()) || isBehindRock);
            EXPECT_TRUE(enemy->x > AHEAD || frame - lastWarning < 3 * SECOND) << "x " << enemy->x;
            if (isAnyOf(*enemy, {CANON_NORMAL_1, CANON_NORMAL_2, CANON_NORMAL_3, MIDDLE_HATCH_1})) {
                // A line through the enemy, reaching 6 units past its box at top and bottom, has
                // to meet a wall, so the gun may stand on the floor or hang from the ceiling.
                EXPECT_TRUE(isWallIn({enemy->x, box.t - 6, enemy->x, box.b + 6}));
                EXPECT_FALSE(isBehindRock);
            }
        }
    }
}

TEST_P(Levels, NeitherDriftNorPileUpInTenMinutesOfTheirBoss) {
    app.env.isShortStage = true;
    app.env.isNoDeath = true;
    startUnarmed();
    step(level.outline.loopStart - level.outline.shortStage);

    const auto isBoss = [this](const GameObject* enemy) { return isAnyOf(*enemy, {level.boss}); };
    std::array<int, 2> most{}; // objects at once, in the first five minutes and in the second
    for (int second = 0; second < 600; ++second) {
        // Each lost ship would wear the boss down.
        for (GameObject& part : field().ins_enemy.lastFirst()) {
            // Set again each second, so parts that join the fight later are covered as well.
            if (isBoss(&part)) part.set.durability = INDESTRUCTIBLE;
        }
        step(SECOND);
        SCOPED_TRACE(testing::Message() << "second " << second);
        const auto all = enemies();
        const auto boss = std::ranges::find_if(all, isBoss);
        ASSERT_NE(boss, all.end());
        ASSERT_LT(calcDistance((*boss)->position(), FIELD.center()), 2 * W);
        // The second condition limits this to the stage with that boss. At each sampled x the
        // ground must begin between y 230 and 231, with no wall above it.
        for (double x = 5; x < W && level.boss == SCORPION; x += 39) {
            ASSERT_TRUE(isWallIn({x, 230, x, 231})) << "x " << x;
            ASSERT_FALSE(isWallIn({x, 0, x, 230})) << "x " << x;
        }
        const Field& f = field();
        int count = 0;
        for (const Field::List* list : {&f.ins_background, &f.ins_wall, &f.ins_enemy, &f.ins_enemyh, &f.ins_bullet,
                                        &f.ins_bulleth, &f.ins_duplicater, &f.ins_item}) {
            count += list->size();
        }
        // Seconds 0 to 299 fall in the first half; each half keeps its own peak.
        int& half = most[second < 300 ? 0 : 1];
        half = std::max(half, count);
    }
    // A first peak of 100 objects allows at most 139 later on, which leaves room for chance but
    // not for steady growth.
    EXPECT_LT(most[1], most[0] * 1.4);
}

INSTANTIATE_TEST_SUITE_P(All, Levels, testing::ValuesIn(LEVELS), testing::PrintToStringParamName());

TEST(Editions, ThePilotClearsBothOnEasyWithOrdinaryLives) {
    for (const bool isTrial : {false, true}) {
        Rig rig;
        rig.app.env.setTrial(isTrial);
        rig.app.env.difficulty = Difficulty::EASY;
        rig.setPilot(true);
        rig.show(ContentType::GAMEPLAY);
        // The limit is 25 minutes of play, 90,000 frames, for all stages of an edition together.
        EXPECT_TRUE(rig.runUntil(ContentType::ENDING, 25 * 60 * SECOND)) << (isTrial ? "trial" : "full");
        EXPECT_TRUE(rig.headless.missing().empty());
    }
}

} // namespace
} // namespace ombrax::drive
