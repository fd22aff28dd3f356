// Every kind's card, on every difficulty: draws, durability, first shot, hits, death and leaving.
#include "tests/support/specimen.hpp"

#include <gmock/gmock.h>

namespace ombrax::test {
namespace {

using enum EnemyType;
using PerCode = std::array<int, 5>;

constexpr PerCode ONE{1, 1, 1, 1, 1};
// Frames of the first shot for codes 1 to 5, before a head start is taken off.
constexpr PerCode BM1{200, 160, 80, 40, 110};
constexpr PerCode BM2{160, 100, 10, 5, 40};
constexpr Point BIRTH{300, 100};

// One row per kind, read by the looping tests below. Fields left out of a row keep these defaults:
// one point of durability, no shot, a visible reaction to hits, removal when off screen and no
// drift with the scroll.
struct Card {
    EnemyType type;
    Box hit;
    // Random draws made while the enemy is built. Where there is a head start, its draw is the
    // last of them, which FirstShot relies on.
    int birthDraws = 0;
    PerCode durability = ONE;
    std::string death; // the part in brackets is the revenge
    // Digits of the difficulty codes on which the bracketed part is sent; "34" means codes 3 and
    // 4.
    std::string revengeCodes;
    PerCode firstShot{}; // the render; 0 for never
    int headStart = 0;   // the bound of the draw that brings the first shot forward
    bool reactsToHits = true;
    // Whether screenouted() removes it from a place off the left side. The jumper stays there, but
    // goes once it has fallen low enough.
    bool leaves = true;
    bool ridesScroll = false;
};

constexpr Box square(double half) {
    return {-half, -half, half, half};
}

// The space sits inside the brackets, so cutting the bracketed part still leaves one space between
// its neighbours.
std::string small(int score) {
    return "EXPLOSION_ZAKO_1[ BULLET_1] score:" + std::to_string(score);
}

std::string major(int score) {
    return "EXPLOSION_ZAKO_2[ BULLET_1_CIRCLE_DUPLICATER] score:" + std::to_string(score) + " GET_SCORE_DISP shake";
}

// clang-format off
const std::vector<Card> CARDS{
    {ZAKO_STRAIGHT_1, square(8), 1, ONE, small(100), "34", BM1, 60},
    {ZAKO_STRAIGHT_2, square(8), 1, {4, 4, 4, 4, 4}, small(100), "34", {0, 0, 35, 35, 35}},
    {ZAKO_STRAIGHT_3, square(8), 1, ONE, small(100) + " DESTROY:7", "34", {600, 300, 150, 80, 100}, 60},
    {ZAKO_SIN_1, square(12), 1, ONE, small(100), "34", BM1, 120},
    {ZAKO_HOMING_1, square(8), 1, ONE, small(100), "34", BM1, 60, true, false},
    {ZAKO_HOMING_2, square(8), 1, ONE, small(100), "34", {400, 150, 60, 30, 100}, 120, true, true, true},
    {ZAKO_UTURN_1, square(8), 1, ONE, small(100) + " DESTROY:7", "34", BM1, 120},
    {ZAKO_DESTBULLET_1, square(6), 4, ONE, "EXPLOSION_ZAKO_4", "", {}, 0, false},
    {ZAKO_JUMPER_1, square(12), 1, {8, 9, 11, 12, 11}, small(500), "4", {120, 80, 50, 30, 50}, 60, true, false, true},
    {ZAKO_LASER_1, {-20, -10, 20, 10}, 2, {8, 9, 11, 12, 11}, small(400), "34", {100, 120, 90, 90, 90}},
    {ZAKO_ROCK_1, square(7), 2, ONE, "", ""},
    {ZAKO_ROCK_2, square(8), 9, {2, 2, 2, 3, 2}, small(100), "", {}, 0, true, true, true},
    {ZAKO_SPIDER_1, square(12), 3, {5, 6, 7, 8, 7}, small(300), "4", {0, 121, 121, 121, 121}, 60, true, true, true},
    {ZAKO_1, square(8), 0, ONE, "EXPLOSION_ZAKO_1 score:100 BULLET_1 DESTROY:7", "", {}, 0, false, false},
    {ZAKO_2, square(8), 1, ONE, small(100), "12345", {}, 0, false, false},
    {CANON_BATTLESHIP_1, square(10), 0, {4, 4, 5, 6, 5}, "CANON_MARK " + small(300), "345", BM2, 0, true, true, true},
    {CANON_BATTLESHIP_2, square(20), 1, {12, 14, 16, 19, 16}, "CANON_MARK " + small(500), "345", {10, 8, 4, 4, 4}, 0, true, true, true},
    {CANON_BATTLESHIP_3, square(20), 0, {48, 57, 67, 76, 67}, "CANON_MARK " + major(1500), "4", {211, 161, 121, 95, 121}, 0, true, true, true},
    {CANON_NORMAL_1, square(10), 0, {4, 4, 5, 6, 5}, small(300), "345", BM2, 0, true, true, true},
    {CANON_NORMAL_2, square(20), 0, {16, 19, 22, 25, 22}, "EXPLOSION_ZAKO_2[ BULLET_1_CIRCLE_DUPLICATER] score:1000", "4", {2, 2, 2, 2, 2}, 0, true, true, true},
    {CANON_NORMAL_3, square(10), 0, {6, 7, 8, 9, 8}, small(300), "345", {80, 40, 20, 10, 30}, 0, true, true, true},
    {CARRIER_1, {-12, -12, 12, 20}, 0, ONE, "CARRIER_FLYING CAPSULE_RED score:100", ""},
    {MIDDLE_FORTRESS_1, square(30), 2, {64, 76, 89, 102, 89}, major(1500), "4", {80, 72, 64, 70, 64}},
    {MIDDLE_HATCH_1, square(16), 0, {32, 38, 44, 51, 44}, major(1000), "4", {80, 90, 80, 80, 80}, 0, true, true, true},
    {MIDDLE_LASER_1, {-10, -24, 10, 24}, 2, {24, 28, 33, 38, 33}, major(1000), "4", {100, 100, 72, 80, 72}},
    {MIDDLE_ROLLER_1, square(20), 2, {48, 57, 67, 76, 67}, major(1500), "4", {200, 120, 120, 120, 120}},
    {MIDDLE_ROCK_1, square(25), 5, {20, 24, 28, 32, 28}, "", "", {}, 0, true, true, true},
    {MIDDLE_1, square(20), 2, {80, 80, 80, 80, 80}, "EXPLOSION_ZAKO_2 BULLET_1_RADIAL_DUPLICATER CAPSULE_RED score:1000 shake", "", {120, 120, 120, 120, 120}, 0, true, false},
};
// clang-format on

std::string deathOn(const Card& card, Difficulty difficulty) {
    // Turns a card's pattern into the story for one level: small(100) with codes "34" gives
    // "EXPLOSION_ZAKO_1 BULLET_1 score:100" on code 3 and "EXPLOSION_ZAKO_1 score:100" on code 1.
    std::string story = card.death;
    const std::size_t open = story.find('[');
    if (open == std::string::npos) return story;
    const std::size_t close = story.find(']');
    if (card.revengeCodes.find(std::to_string(codeOf(difficulty))) == std::string::npos) {
        return story.erase(open, close - open + 1);
    }
    // The closing bracket goes first; erasing the opening one before it would shift its index by
    // one.
    return story.erase(close, 1).erase(open, 1);
}

class Cards : public testing::Test, public Specimen {
protected:
    // The level is set before the check makes its enemy, so the enemy is born under the same code
    // with which its row is read.
    void forEveryCard(const std::function<void(const Card&, Difficulty)>& check) {
        for (const Card& card : CARDS) {
            for (const Difficulty difficulty : DIFFICULTIES) {
                // Without the trace a failure would point at the shared check and not at the kind
                // and code that broke it.
                SCOPED_TRACE(testing::Message() << nameOf(card.type) << " on code " << codeOf(difficulty));
                setDifficulty(difficulty);
                check(card, difficulty);
            }
        }
    }

    // Old enough for the roller to have unfolded.
    GameObject& grown(const Card& card) {
        // Group id 7 is the one that DESTROY:7 in the table refers to.
        GameObject& enemy = make(card.type, BIRTH, {.gid = 7});
        run(100);
        // A hundred frames may hold shots and sounds of their own. They are dropped after the run,
        // so that the caller sees only what follows.
        story.clear();
        app.se.initialize();
        return enemy;
    }
};

TEST_F(Cards, Birth) {
    forEveryCard([this](const Card& card, Difficulty difficulty) {
        GameObject* enemy = nullptr;
        // The number of draws is pinned because tests that foretell results with a copied
        // generator count on it.
        EXPECT_EQ(drawsIn([&] { enemy = &make(card.type, BIRTH); }), card.birthDraws);
        EXPECT_EQ(enemy->set.durability, byDifficulty(difficulty, card.durability));
        EXPECT_EQ(static_cast<Box>(enemy->hit), card.hit);
        EXPECT_EQ(story, "");
    });
}

TEST_F(Cards, FirstShot) {
    forEveryCard([this](const Card& card, Difficulty difficulty) {
        // The copy has to be taken before make(), at the point where the birth starts to draw.
        MathUtil twin = app.math;
        // The bounds do not matter here, only that a number is used up.
        for (int draw = 1; draw < card.birthDraws; ++draw) twin.random(0, 0);
        const int headStart = twin.randomInt(0, card.headStart);
        make(card.type, BIRTH);
        // Outlasts the longest wait in the table, 600 frames.
        run(700);
        const int due = byDifficulty(difficulty, card.firstShot);
        // The head start wraps round the interval: with 40 frames due, 50 ahead gives 40 - 50 % 40
        // = 30, while 40 ahead still means frame 40. Testing for 0 first also keeps the remainder
        // from dividing by zero.
        EXPECT_EQ(requests.empty() ? 0 : requests.front().frame, due == 0 ? 0 : due - headStart % due);
    });
}

TEST_F(Cards, AHitThatDoesNotKill) {
    forEveryCard([this](const Card& card, Difficulty) {
        GameObject& enemy = grown(card);
        // Half a point stays below the lowest durability, which is 1.
        enemy.hitted(0.5);
        EXPECT_FALSE(enemy.set.removed);
        const bool reacts = card.reactsToHits;
        EXPECT_EQ(story, reacts ? "score:0" : "");
        EXPECT_EQ(app.se.queue(), reacts ? std::vector{SEType::DAMAGE} : std::vector<SEType>{});
        // A hit darkens the last child. It regains 40 a frame, and the step from 220 stops at 255
        // instead of 260.
        for (const int level : {140, 180, 220, 255}) {
            run();
            EXPECT_EQ(enemy.lastChild()->fillColor, Color::grey(reacts ? level : 255));
        }
    });
}

TEST_F(Cards, Death) {
    forEveryCard([this](const Card& card, Difficulty difficulty) {
        if (card.death.empty()) return; // the two rocks whose death is drawn have tests of their own
        GameObject& enemy = grown(card);
        // Damage equal to the durability is enough to kill. These deaths draw nothing, so they
        // leave later random results alone.
        EXPECT_EQ(drawsIn([&] { enemy.hitted(enemy.set.durability); }), 0);
        EXPECT_TRUE(enemy.set.removed);
        EXPECT_EQ(story, deathOn(card, difficulty));
    });
}

TEST_F(Cards, Leaving) {
    forEveryCard([this](const Card& card, Difficulty) {
        GameObject& enemy = make(card.type, {-30, 100}, {.gid = 7});
        enemy.set.removed = false; // some are culled out there
        enemy.screenouted();
        EXPECT_EQ(enemy.set.removed, card.leaves);
        // Kinds that report a kill to their group report an escape too. ZAKO_1 does so although it
        // stays in play.
        EXPECT_EQ(story, card.death.ends_with("DESTROY:7") ? "MISSING:7" : "");
    });
}

TEST_F(Cards, Scroll) {
    forEveryCard([this](const Card& card, Difficulty) {
        const MathUtil before = app.math;
        const auto afterOneFrame = [&](Point step) -> GameObject& {
            // Rewound before each birth, so both enemies draw the same numbers and differ by the
            // scroll alone.
            app.math = before;
            scroll = {step};
            GameObject& enemy = make(card.type, BIRTH);
            run();
            return enemy;
        };
        // Kept as a value, since the next call makes another enemy.
        const Point still = afterOneFrame({}).position();
        EXPECT_TRUE(isAt(afterOneFrame({-2, 1}), card.ridesScroll ? still + Point{-2, 1} : still));
    });
}

// The draw counts are the same on all five levels: culling comes after the draws, so the random
// sequence does not depend on the level.
TEST_F(Cards, TheGentleLevelsCullSomeAfterTheirDraws) {
    struct Case {
        EnemyType type;
        Point at;
        double rotation;
        int draws;
        std::string culledOn;
    };
    // For the jumper and the spider x 99 is culled and x 100 is not. The cannon's angle counts as
    // a plain number: rotations 90.7, 270 and -90 come to 0, 180 and -180 and are culled, while
    // -270 comes to -360, the same direction as 0, and stays.
    const std::vector<Case> cases{{ZAKO_JUMPER_1, {99, 100}, 0, 1, "12"}, {ZAKO_JUMPER_1, {100, 100}, 0, 1, ""},
                                  {ZAKO_SPIDER_1, {99, 200}, 0, 3, "1"},  {ZAKO_SPIDER_1, {99, 201}, 0, 3, "12"},
                                  {ZAKO_SPIDER_1, {100, 201}, 0, 3, ""},  {CANON_NORMAL_3, BIRTH, 90.7, 0, "12"},
                                  {CANON_NORMAL_3, BIRTH, 270, 0, "12"},  {CANON_NORMAL_3, BIRTH, -90, 0, "12"},
                                  {CANON_NORMAL_3, BIRTH, -270, 0, ""}};
    for (const Case& c : cases) {
        std::string culledOn;
        for (const Difficulty difficulty : DIFFICULTIES) {
            setDifficulty(difficulty);
            GameObject* enemy = nullptr;
            EXPECT_EQ(drawsIn([&] { enemy = &make(c.type, c.at, {.rotation = c.rotation}); }), c.draws);
            // Counts as culled only if it is removed and its hit box is switched off as well.
            if (enemy->set.removed && !enemy->hit.enabled) culledOn += std::to_string(codeOf(difficulty));
        }
        EXPECT_EQ(culledOn, c.culledOn) << nameOf(c.type) << " at x " << c.at.x << ", rotation " << c.rotation;
    }
}

TEST_F(Cards, DefaultsStayInTheRecordAndSpareLaterDraws) {
    for (const auto& [type, draws] : {std::pair{ZAKO_LASER_1, 0},
                                      {MIDDLE_FORTRESS_1, 0},
                                      {MIDDLE_LASER_1, 0},
                                      {MIDDLE_ROLLER_1, 0},
                                      {MIDDLE_ROCK_1, 4},
                                      {ZAKO_ROCK_2, 8},
                                      {MIDDLE_1, 2}}) {
        const EnemyType kind = type;
        Param shared;
        // This birth writes its drawn defaults into shared, so the second one draws less: the
        // middle rock 4 numbers instead of 5. MIDDLE_1 still takes both of its draws.
        make(kind, BIRTH, shared);
        EXPECT_EQ(drawsIn([&] { make(kind, BIRTH, shared); }), draws) << nameOf(kind);
    }
}

TEST_F(Cards, ABossMinionScoresNothing) {
    // A score of 0 silences the points of the kill, and for the spider even the score:0 of a mere
    // hit.
    for (const auto& [type, expected] :
         {std::pair{ZAKO_HOMING_1, "score:0 EXPLOSION_ZAKO_1"}, {ZAKO_SPIDER_1, "EXPLOSION_ZAKO_1"}}) {
        GameObject& enemy = make(type, BIRTH, {.score = 0});
        enemy.hitted(0.5);
        enemy.hitted(16);
        EXPECT_EQ(story, expected);
    }
}

// With the real controller, bullets and effects. Types 0 and 5 are out of every kind's range.
TEST(EnemiesInPlay, EveryKindIsKilledOrSweptAway) {
    Game game;
    game.app.env.isNoDeath = true;
    game.app.env.isHitVisible = true;
    game.arena(Difficulty::INSANE);
    const auto spawnAll = [&](int type) {
        for (const Card& card : CARDS) {
            const auto event =
                card.type == ZAKO_JUMPER_1 ? ObjectAddEvent::ADD_TO_ENEMYH : ObjectAddEvent::ADD_TO_ENEMY;
            game.spawn(event, card.type, {380, 30}, {.type = type});
        }
    };
    const auto survivors = [&] {
        std::vector<EnemyType> types;
        for (const Card& card : CARDS) {
            if (game.count(card.type) > 0) types.push_back(card.type);
        }
        return types;
    };

    game.scroll = {{-1, 0}};
    spawnAll(2);
    game.step(1500);
    // A subset, because a kind that does not leave by itself may have ended in another way. The
    // jumper is not in the list, since it falls out in the end.
    EXPECT_THAT(survivors(), testing::IsSubsetOf({ZAKO_HOMING_1, ZAKO_1, ZAKO_2, MIDDLE_1}));

    for (const int type : {0, 1, 5}) spawnAll(type);
    // Longer than the 100 frames for which the roller cannot be hurt, so the banishing can reach
    // it.
    game.step(130);
    // Durability goes up to 102 on this level, so the test does not rely on a single blow.
    for (int banish = 0; banish < 8; ++banish) game.app.dispatcher.send(StatusEvent::BANISH_BULLET);
    game.step(10);
    EXPECT_THAT(survivors(), testing::IsEmpty());
}

} // namespace
} // namespace ombrax::test
