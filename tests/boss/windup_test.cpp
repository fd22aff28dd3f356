#include "lib/tarvel/bigenemy/scorpion.hpp"
#include "lib/tarvel/bigenemy/spider.hpp"
#include "lib/tarvel/bigenemy/windup.hpp"
#include "tests/boss/encounter.hpp"

#include <map>

namespace ombrax::test {
namespace {

TEST(Windup, RisesOverTheFramesBeforeEachShotOfTheWindow) {
    struct Case {
        int frames;
        int modeframes;
        Cadence cadence;
        double level;
    };
    const Case cases[]{
        {100, 30, {.interval = 50}, 1},                // the shot's own frame
        {88, 30, {.interval = 50}, 0.5},               // 12 of 24 frames to go
        {70, 30, {.interval = 50}, 0},                 // 30 to go: not yet
        {138, 13, {.interval = 50, .first = 20}, 0.5}, // the window opens at 20; the shot falls at 25
        {126, 1, {.interval = 50, .first = 20}, 0},    // 24 to go
        {190, 110, {.interval = 50, .first = 20, .last = 120}, 14.0 / 24}, // the last shot of the window, at 120
        {202, 112, {.interval = 50, .first = 20, .last = 120}, 0},         // none left before the window closes
        {100, 30, {.interval = 16}, 0.25}, // a quicker cadence winds up over its interval
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " " << c.modeframes);
        EXPECT_NEAR(windup(c.frames, c.modeframes, c.cadence), c.level, 1e-9);
    }
}

// Where an attack fires and where its wind-up shows read one cadence: the wind-up comes to 1 on the shots and nowhere
// else, and the next and the last shot that it counts from are shots, with none between.
TEST(Windup, CountsToAndFromTheShotsOfItsCadence) {
    const Cadence cadences[]{
        {.interval = 50, .first = 20, .last = 120},
        {.interval = 16},
        {.interval = 7, .first = 3, .last = 40, .isModeClock = true},
        {.interval = 120, .first = 150, .isModeClock = true},
    };
    for (const Cadence& cadence : cadences) {
        for (const int start : {0, 13, 37}) {
            SCOPED_TRACE(testing::Message() << cadence.interval << " from " << start);
            const auto isShotAt = [&](int modeframes) { return isShot(start + modeframes, modeframes, cadence); };
            for (int m = 0; m <= 300; ++m) {
                EXPECT_EQ(windup(start + m, m, cadence) == 1, isShotAt(m)) << m;
                for (const int after : {0, 1}) {
                    const std::optional<int> wait = untilShot(start + m, m, cadence, after);
                    int next = m + after;
                    while (next <= 600 && !isShotAt(next)) ++next;
                    EXPECT_EQ(wait, next <= 600 ? std::optional(next - m) : std::nullopt) << m << " after " << after;
                }
                int last = m;
                while (last >= 0 && !isShotAt(last)) --last;
                EXPECT_EQ(sinceShot(start + m, m, cadence), last >= 0 ? std::optional(m - last) : std::nullopt) << m;
            }
        }
    }
}

// The added lights that a part shows.
int lit(const Group& part) {
    int count = 0;
    for (const Node* node = part.firstChild(); node != nullptr; node = node->nextSibling()) {
        count += node->kind() == Node::Kind::Image && node->blendMode == BlendMode::Add && node->isVisible ? 1 : 0;
    }
    return count;
}

// Plays the fight, and tells how many lights shone at each age.
template <class Boss>
std::map<int, int> lightsOf(Encounter& fight, int frames, const std::function<int()>& count) {
    std::map<int, int> lights;
    for (int i = 0; i < frames; ++i) {
        fight.run();
        lights[fight.age] = count();
    }
    return lights;
}

TEST(Windup, EverySpiderShotAndBroodShowsItselfFirstAndNothingShinesAtRest) {
    Encounter fight(EnemyType::SPIDER, Difficulty::NORMAL);
    const auto& spider = fight.body<Spider>();
    std::map<int, Spider::Mode> modes;
    const auto lights = lightsOf<Spider>(fight, 4000, [&] {
        modes[fight.age] = spider.mode();
        return lit(spider);
    });
    struct Attack {
        EnemyType type;
        std::function<bool(const Param&)> isOfMode;
        int lights; // the homing pair's two flanks, the fan's five sparks, the one swelling of the brood
    };
    const Attack attacks[]{
        {EnemyType::BULLET_HOMING_1, [](const Param&) { return true; }, 2},
        {EnemyType::BULLET_2_RADIAL_DUPLICATER, [](const Param& p) { return p.angle_margin == 2.5; }, 5},
        {EnemyType::ZAKO_SPIDER_1, [](const Param& p) { return p.angle_err == 100; }, 1},
    };
    for (const Attack& attack : attacks) {
        int seen = 0;
        for (const Encounter::Post& post : fight.posted(attack.type)) {
            if (!attack.isOfMode(post.param)) continue;
            ++seen;
            EXPECT_GE(lights.at(post.age - 6), attack.lights) << nameOf(ObjectType(attack.type)) << " at " << post.age;
        }
        EXPECT_GT(seen, 0) << nameOf(ObjectType(attack.type));
    }
    int resting = 0;
    for (const auto& [age, mode] : modes) {
        if (age < 40 || mode != Spider::Mode::wait || modes.at(age - 30) != Spider::Mode::wait) continue;
        ++resting;
        EXPECT_EQ(lights.at(age), 0) << age;
    }
    EXPECT_GT(resting, 0);
}

TEST(Windup, TheScorpionsStingAndGunPortGlowBeforeTheyFire) {
    Encounter fight(EnemyType::SCORPION, Difficulty::NORMAL);
    const auto& scorpion = fight.body<Scorpion>();
    const auto& sting = *fight.parts[11];
    std::map<int, Scorpion::Mode> modes;
    const auto lights = lightsOf<Scorpion>(fight, 15000, [&] {
        modes[fight.age] = scorpion.mode();
        return lit(scorpion) + lit(sting);
    });
    for (const EnemyType type : {EnemyType::BULLET_3, EnemyType::BULLET_2_RADIAL_DUPLICATER}) {
        int seen = 0;
        for (const Encounter::Post& post : fight.posted(type)) {
            // What follows a leap or a volley of rocks is drawn as it ends: the first sting after it may come
            // unheralded.
            const Scorpion::Mode before = modes.at(post.age - 6);
            if (before == Scorpion::Mode::jump || before == Scorpion::Mode::angly) continue;
            ++seen;
            EXPECT_GE(lights.at(post.age - 6), 1) << nameOf(ObjectType(type)) << " at " << post.age;
        }
        EXPECT_GT(seen, 0) << nameOf(ObjectType(type));
    }
    for (int age = 1; age < 300; ++age) EXPECT_EQ(lights.at(age), 0) << "while it arrives, at " << age;
}

} // namespace
} // namespace ombrax::test
