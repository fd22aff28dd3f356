// What the bosses share, tried on the scorpion and the spider.
#include "lib/tarvel/bigenemy/phasedboss.hpp"
#include "lib/tarvel/sound/seplayer.hpp"
#include "tests/boss/encounter.hpp"

namespace ombrax::test {
namespace {

using testing::ElementsAre;

// What sets one boss apart from the other in the shared tests. The phases are the core's
// durabilities before the difficulty factor, itemAt is the capsule's offset from the core, and
// partsInDeath is the number of parts still counted two frames after the killing hit.
struct Kind {
    EnemyType type;
    int firstOpening;
    std::array<double, 3> phases;
    Point itemAt;
    int partsInDeath;
};
constexpr std::array KINDS{Kind{EnemyType::SCORPION, 600, {64, 96, 128}, {-20, -20}, 11},
                           Kind{EnemyType::SPIDER, 360, {96, 128, 180}, {0, 0}, 1}};

int awaitOpening(Encounter& fight) {
    return fight.runUntil([&] { return fight.body<PhasedBoss>().isOpen(); });
}

void reachLastPhase(Encounter& fight) {
    // Waits for an opening before each hit, since a closed core takes no damage. A hit of 999 is
    // more than any phase holds, yet breaks just one, because the surplus is not carried over. The
    // loop ends with the core open in its last phase, so that the next such hit kills.
    for (awaitOpening(fight); !fight.body<PhasedBoss>().isLastPhase(); awaitOpening(fight)) fight.core().hitted(999);
}

using BossCore = ByDifficulty;
INSTANTIATE_TEST_SUITE_P(Every, BossCore, testing::ValuesIn(DIFFICULTIES));

TEST_P(BossCore, OpensOnTimeAndBreaksPhaseByPhase) {
    const double factor = pick(1.0, 1.2, 1.4, 1.6, 1.4);
    for (const Kind& kind : KINDS) {
        Encounter fight(kind.type, GetParam());
        for (std::size_t phase = 0; phase < 2; ++phase) {
            fight.scores.clear();
            EXPECT_EQ(fight.drawsIn([&] { fight.core().hitted(999); }), 0);
            EXPECT_EQ(fight.app.se.queue().back(), SEType::NO_DAMAGE);
            EXPECT_EQ(awaitOpening(fight), phase == 0 ? kind.firstOpening : 360);
            EXPECT_DOUBLE_EQ(fight.core().set.durability, kind.phases[phase] * factor);

            fight.posts.clear();
            fight.scores.clear();
            // For the scorpion on easy this takes 63.75 of 64 and scores 0. The hit of 50 then
            // breaks the phase for 3000, and the next phase still starts at its full 96.
            fight.core().hitted(kind.phases[phase] * factor - 0.25);
            fight.core().hitted(50);
            EXPECT_THAT(fight.scores, ElementsAre(0, 3000));
            EXPECT_DOUBLE_EQ(fight.core().set.durability, kind.phases[phase + 1] * factor);
            EXPECT_EQ(fight.posted(ItemType::CAPSULE_RED).at(0).at, fight.core().position() + kind.itemAt);
            EXPECT_EQ(std::ssize(fight.posted(EnemyType::BULLET_1_RADIAL_DUPLICATER)), pick(0, 0, 1, 1, 1));
        }
    }
}

TEST_P(BossCore, AvengesHitsByDifficulty) {
    constexpr int HITS = 600;
    constexpr int DRAWS_OF_A_BULLET = 4;
    Encounter fight(EnemyType::SCORPION, GetParam());
    awaitOpening(fight);
    fight.posts.clear();
    int avengedOnHard = 0;
    // A copy of the generator, taken just before the hits, foretells them without disturbing the
    // fight. It must draw in the boss's own order on hard: one draw for the chance of 1 in 12,
    // then four for a bullet if it comes.
    MathUtil foresight = fight.app.math;
    for (int i = 0; i < HITS; ++i) {
        if (foresight.random(1, 12) > 1) continue;
        ++avengedOnHard;
        for (int draw = 0; draw < DRAWS_OF_A_BULLET; ++draw) foresight.random(0, 1);
    }
    const int draws = fight.drawsIn([&] {
        // The 600 hits take 6 in all, far below the 64 of the first phase on easy, so no break
        // adds draws or bullets.
        for (int i = 0; i < HITS; ++i) fight.core().hitted(0.01);
    });
    const auto bullets = std::ssize(fight.posted(EnemyType::BULLET_1));
    EXPECT_EQ(bullets, pick(0, 0, HITS, HITS, avengedOnHard));
    // Insane answers every hit without a chance draw, which makes 4 * 600 = 2400. On hard, 50
    // bullets would make 200 + 600 = 800.
    EXPECT_EQ(draws, DRAWS_OF_A_BULLET * bullets + pick(0, 0, 0, 0, HITS));
}

TEST_P(BossCore, DeathBanishesTwiceAndClosesTheStage) {
    for (const Kind& kind : KINDS) {
        Encounter fight(kind.type, GetParam(), {}, {.isBoss = false});
        reachLastPhase(fight);
        fight.core().hitted(999);
        EXPECT_EQ(fight.scores.back(), 10000);
        EXPECT_EQ(fight.timesSent("BOSS_DESTROY_1"), 1);

        const Point place = fight.parts[0]->position();
        // Over the 369 frames of the death this scroll would carry the body 369 to the left, yet
        // it has to end within 5 of where it was hit.
        fight.scroll = {{-1, 0}};
        fight.run(2);
        EXPECT_EQ(fight.timesSent("BANISH_BULLET"), 2);
        EXPECT_EQ(fight.field().ins_bullet.size(), 0);
        EXPECT_EQ(fight.count(kind.type), kind.partsInDeath);
        for (const GameObject* part : fight.all(kind.type)) EXPECT_FALSE(part->hit.enabled);

        EXPECT_EQ(2 + fight.runUntil([&] { return fight.timesSent("STAGE_CLEAR_DISPLAY") == 1; }), 369);
        EXPECT_EQ(fight.timesSent("BANISH_BULLET"), 2);
        EXPECT_NEAR(fight.parts[0]->x, place.x, 5);
        fight.app.dispatcher.send(StatusEvent::STAGE_CLEAR);
        fight.run(2);
        EXPECT_EQ(fight.count(kind.type), 0);
    }
}

TEST(BossDeath, ABanishInTheMiddleOfTheEnemyWalkCanKill) {
    for (const Kind& kind : KINDS) {
        Encounter fight(kind.type, Difficulty::INSANE);
        reachLastPhase(fight);
        fight.core().set.durability = 16;
        // The second boss dies first, and its banish arrives while the list is being rendered.
        fight.spawn(ObjectAddEvent::ADD_TO_ENEMYGROUP, EnemyType::BIG_CORE, {300, 40});
        fight.run(450);
        fight.all(EnemyType::BIG_CORE)[1]->hitted(32);
        fight.run();
        EXPECT_EQ(fight.timesSent("BOSS_DESTROY_1"), 1);
        // Its turn in that same walk was still to come.
        EXPECT_EQ(1 + fight.runUntil([&] { return fight.timesSent("STAGE_CLEAR_DISPLAY") == 1; }), 369);
    }
}

TEST(BossFight, TheShipsOwnShotsReachEveryCore) {
    for (const EnemyType type : {EnemyType::SCORPION, EnemyType::SPIDER, EnemyType::BIG_CORE}) {
        Encounter fight(type, Difficulty::NORMAL, {200, 260}, {.isBoss = true});
        fight.setShooting(true);
        const Weak<GameObject> core = fight.core();
        // The weak handle empties when the core is destroyed, which ends the loop before its
        // height is read again. The limit on age stops a fight that the shots cannot win.
        while (core && fight.age < 6000) {
            fight.moveShip({100, std::clamp(std::round(core->y), 10.0, 230.0)});
            fight.run(3);
        }
        EXPECT_FALSE(core) << nameOf(type);
    }
}

} // namespace
} // namespace ombrax::test
