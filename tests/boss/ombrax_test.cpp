/*
 * Plays whole fights against the boss, tries its beam alone, and checks its flights in the motion
 * table without a fight. The fixture moves by mode and phase: until steps to a mode and returns
 * the frames taken, and spendPhase waits for the head to open before it strikes. In the long test
 * each expected count starts where the previous wait ended, so the steps cannot be reordered.
 * Posts are cleared before a stretch whose requests are to be counted.
 */
#include "lib/tarvel/bigenemy/ombrax.hpp"
#include "lib/tarvel/bigenemy/ombraxmove_tl.hpp"
#include "lib/tarvel/bigenemy/windup.hpp"
#include "tests/boss/encounter.hpp"

namespace ombrax::test {
namespace {

using enum Ombrax::Mode;
using enum EnemyType;

struct OmbraxFight : Encounter {
    explicit OmbraxFight(Difficulty difficulty) : Encounter(OMBRAX, difficulty, {200, 260}) {}

    Ombrax& head = body<Ombrax>();
    // Held weakly because a gunbit can be destroyed in mid-fight; the handle then turns empty,
    // where the plain pointer in parts would dangle.
    Weak<GameObject> upper = *parts[17];
    Weak<GameObject> lower = *parts[18];

    int until(Ombrax::Mode mode) {
        return runUntil([&] { return head.mode() == mode; });
    }

    void spendPhase() {
        runUntil([this] { return head.isOpen(); });
        // The last phase is left with 1000 standing, so the boss survives this hit: with a
        // durability of 1300 it takes 300.
        head.hitted(head.set.durability - (head.isLastPhase() ? 1000 : 0));
    }

    // The colours of the gunbit bullets asked for so far.
    [[nodiscard]] std::ptrdiff_t bulletsOf(GunbitColor color) const {
        // Counts from the last time that posts was cleared, not from the start of the fight.
        return std::ranges::count(posted(BULLET_8), color, [](const Post& post) { return post.param.color; });
    }
};

// How brightly the sun in the head shines: the light of its core picture.
double sunlight(const Ombrax& head) {
    for (const Node* node = head.firstChild(); node != nullptr; node = node->nextSibling()) {
        if (const auto* clip = dynamic_cast<const TimelineClip*>(node)) return clip->part("core").alpha;
    }
    // A head without a clip gives -1, which cannot pass for a dark sun where a test expects 0.
    return -1;
}

class OmbraxTest : public ByDifficulty {};
INSTANTIATE_TEST_SUITE_P(All, OmbraxTest, testing::ValuesIn(DIFFICULTIES));

TEST_P(OmbraxTest, IsFoughtThroughEveryModeToTheStageClear) {
    OmbraxFight fight(GetParam());
    Ombrax& head = fight.head;
    // The values run easy, normal, very hard, insane, hard, so the fifth one belongs to hard.
    const double factor = pick(1.0, 1.2, 1.8, 2.0, 1.8);
    EXPECT_EQ(fight.until(attack), 450);
    EXPECT_EQ(fight.timesSent("SCREEN_SHAKE"), 81);
    EXPECT_EQ(fight.runUntil([&] { return head.isOpen(); }), 210);

    for (const auto& [durability, weapon] :
         {std::pair{200, BULLET_8_RADIAL_DUPLICATER}, {240, BULLET_8}, {200, BULLET_9}}) {
        EXPECT_DOUBLE_EQ(head.set.durability, durability * factor);
        fight.until(gunbit_attack);
        fight.posts.clear();
        EXPECT_THAT(fight.until(attack_ready), testing::AllOf(testing::Ge(800), testing::Le(1300)));
        ASSERT_FALSE(fight.posted(weapon).empty());
        EXPECT_EQ(fight.until(attack), 120);
        fight.spendPhase();
        EXPECT_FALSE(fight.upper->hit.enabled);
        EXPECT_EQ(fight.until(attack), 120);
    }
    EXPECT_EQ(fight.timesSent("STAGE3_BG_ROTATE_START"), 1);

    for (int round = 0; round < 2; ++round) {
        fight.until(gunbit_attack_red);
        fight.posts.clear();
        EXPECT_EQ(fight.until(attack), 2 * 290 + 1);
        // On easy this makes 2 * 9 + 1 = 19 flyers against the 18 calls expected below: one flyer
        // comes without a call.
        EXPECT_EQ(std::ssize(fight.posted(ZAKO_HOMING_1)), 2 * pick(9, 12, 12, 18, 12) + 1);
        EXPECT_EQ(
            std::ranges::count(fight.posted(EffectType::LIGHT_1), 400.0, [](const auto& post) { return post.at.x; }),
            std::ssize(fight.posted(ZAKO_HOMING_1)))
            << "a light on the edge where each comes in";
        const auto calls = fight.posted(EffectType::OMBRAX_CALL);
        EXPECT_EQ(std::ssize(calls), 2 * pick(9, 12, 12, 18, 12)) << "one for each flyer of the sweeps";
        const auto flyers = fight.posted(ZAKO_HOMING_1);
        for (const Encounter::Post& call : calls) {
            // A call without a time counts as 0, so its flyer has to come in the very same frame.
            const int time = call.param.time.value_or(0);
            EXPECT_LE(time, WINDUP);
            EXPECT_TRUE(std::ranges::any_of(flyers, [&](const auto& flyer) { return flyer.age == call.age + time; }))
                << "a call at " << call.age << " lasts until its flyer comes";
        }
        EXPECT_GT(fight.bulletsOf(GunbitColor::RED), 0);
    }
    fight.spendPhase();
    EXPECT_EQ(fight.timesSent("STAGE3_BG_ROTATE_END"), 1);
    // On normal this is 1000 + 300 * 1.2 = 1360, of which the next spendPhase takes 360.
    EXPECT_DOUBLE_EQ(head.set.durability, 1000 + 300 * factor);

    fight.until(last_attack);
    fight.posts.clear();
    EXPECT_EQ(fight.runUntil([&] { return !fight.posted(OMBRAX_BOOST).empty(); }), pick(540, 540, 540, 480, 540));
    EXPECT_EQ(fight.posted(BULLET_HOMING_2).size() + fight.posted(BULLET_SEARCH_1).size(), pick(1U, 2U, 2U, 4U, 2U));
    fight.run(700);

    fight.spendPhase();
    // The 1000 that spendPhase left keeps the boss fighting; the hit of 5000 that follows is what
    // ends it.
    EXPECT_EQ(head.mode(), attack);
    head.hitted(5000);
    fight.until(dead);
    EXPECT_GT(sunlight(head), 0.9) << "lit while it can be hurt";
    fight.run();
    EXPECT_EQ(fight.timesSent("BOSS_DESTROY_2"), 1);
    EXPECT_EQ(sunlight(head), 0) << "dark as soon as it cannot";
    // A sun that lit up again would end this wait early, so the exact count also shows that it
    // stays dark on the way to the finale.
    EXPECT_EQ(fight.runUntil([&] { return head.mode() == finale || sunlight(head) != 0; }), 139);
    // Stops short of parts 17 and 18, the gunbits, which can be gone before the boss is.
    for (std::size_t i = 0; i <= 16; ++i) EXPECT_FALSE(fight.parts[i]->hit.enabled);
    for (std::size_t i = 1; i <= 7; ++i) EXPECT_GT(fight.parts[i]->y, 270) << "what does not dissolve is out of sight";
    fight.run(200);
    EXPECT_EQ(sunlight(head), 0) << "and while it dissolves";
    fight.scores.clear();
    EXPECT_EQ(fight.runUntil([&] { return !fight.scores.empty(); }), 400);
    EXPECT_THAT(fight.scores, testing::ElementsAre(50000));
    EXPECT_EQ(fight.posted(EffectType::OMBRAX_PARTICLELINE).size(), 800U);
    EXPECT_EQ(fight.runUntil([&] { return fight.timesSent("STAGE_CLEAR_DISPLAY") == 1; }), 320);
}

TEST(Ombrax, DrawsTheSameAtEitherQuality) {
    // Plays one whole fight from a fixed seed and returns its length and the generator's state as
    // randomTarget shows it. An effect that drew at one quality and not at the other would shift
    // the later draws, and the two results would differ.
    const auto cursorAfterFight = [](bool isHigh) {
        OmbraxFight fight(Difficulty::HARD);
        fight.app.env.isHigh = isHigh;
        fight.app.math.setRandomseed(7);
        for (int phase = 1; phase <= 5; ++phase) {
            fight.run(phase == 5 ? 1600 : 900);
            fight.spendPhase();
        }
        fight.runUntil([&] { return fight.timesSent("STAGE_CLEAR_DISPLAY") == 1; });
        return std::pair(fight.age, fight.app.math.randomTarget());
    };
    EXPECT_EQ(cursorAfterFight(true), cursorAfterFight(false));
}

TEST(Ombrax, ShrugsOffBanishingAndGoesOnWithoutAGunbitThatItsOwnBreakDestroys) {
    OmbraxFight fight(Difficulty::NORMAL);
    fight.runUntil([&] { return fight.upper->hit.enabled; });
    ASSERT_TRUE(fight.head.isOpen());
    const double durability = fight.head.set.durability;
    fight.app.dispatcher.send(StatusEvent{StatusEvent::BANISH_BULLET});
    EXPECT_EQ(fight.head.set.durability, durability);
    EXPECT_EQ(fight.upper->set.durability, 1988);

    // Real shots, so that the break's banishing arrives while the enemy list is being walked.
    fight.upper->set.durability = 16;
    fight.upper->hit.resize({0, 1000, 0, 1000});
    fight.head.set.durability = 1;
    fight.setShooting(true);
    fight.runUntil([&] { return fight.head.phase() == 2; }, 1000);
    fight.setShooting(false);
    EXPECT_FALSE(fight.upper);
    EXPECT_THAT(fight.scores, testing::IsSupersetOf({5000, 1000}));

    fight.spendPhase();
    fight.spendPhase();
    fight.until(gunbit_attack_red);
    fight.until(attack);
    EXPECT_GT(fight.bulletsOf(GunbitColor::RED), 0);
    // With its partner gone, the lower gunbit still finishes the red attack and is back at part 5
    // when the head returns to attack.
    EXPECT_THAT(fight.lower->position(), IsAt(fight.parts[5]->x, fight.parts[5]->y));
    fight.spendPhase();
    fight.until(last_attack);
}

TEST(OmbraxBoost, HitsNothingUntilItsBoxHasAWidthAndFollowsTheHead) {
    OmbraxFight fight(Difficulty::NORMAL);
    const auto beam = fight.spawn(ObjectAddEvent::ADD_TO_ENEMY, OMBRAX_BOOST, {300, 0}, {.baseins = fight.head});
    EXPECT_EQ(fight.runUntil([&] { return beam->hit.enabled; }), 15);
    fight.run(35);
    // Placed at y 0, the box is compared whatever the head's height: from x -168 to 190, and 20 to
    // either side of the beam.
    EXPECT_EQ(beam->hit.placedAt({beam->x, 0}), (Box{320 - 508 + 20, -20, 320 - 130, 20}));
    // Read before the step, because the beam is expected at the height that the head had a frame
    // earlier, plus 15.
    const double headY = fight.head.y;
    fight.run();
    EXPECT_THAT(beam->position(), IsAt(310, headY + 15));
    fight.runUntil([&] { return !beam; }, 100);
}

TEST(OmbraxMove, FlightsAreSmoothCloseTheirLoopsAndLeaveTheShipRoom) {
    const MotionTable& table = ombraxmove_tl();
    const auto at = [&](std::string_view label) { return table.pose(0, table.frameOf(label)); };
    // Playback jumps from each end label to its partner, so a difference between the two poses
    // would show as a jerk.
    for (const auto& [from, to] :
         {std::pair{"roll_end", "roll_loop"}, {"roll2_end", "roll2_loop"}, {"arrive_end", "arrive_to_roll2"}}) {
        EXPECT_THAT(at(from), IsAt(at(to).x, at(to).y)) << from;
        EXPECT_NEAR(at(from).rotation, at(to).rotation, 0.01) << from;
    }
    for (const auto& [first, last] : {std::pair{2, 126}, {128, 331}, {332, 535}, {536, 605}}) {
        // Each frame is compared with the next, so the loop stops one short of the flight's end:
        // the step from 331 to 332 joins two flights and is not judged.
        for (int frame = first; frame < last; ++frame) {
            const Pose& pose = table.pose(0, frame);
            const Pose& next = table.pose(0, frame + 1);
            EXPECT_GT(pose.x, 180) << frame;
            EXPECT_LT(std::abs(diffAngle(calcAngle({next.x, next.y}, {pose.x, pose.y}), pose.rotation)), 12) << frame;
        }
    }
}

} // namespace
} // namespace ombrax::test
