/*
 * Spawns visual effects in an arena and checks how long they live, where they move, what they
 * sound like and how they are layered. Most tests render an effect directly instead of stepping
 * the whole game, so nothing else moves and whatever it spawned stays there to be counted. Others
 * copy the game's random source to foretell a draw, or count draws to show that an effect takes
 * none.
 */
#include "tests/support/game.hpp"

#include <set>

namespace ombrax::test {
namespace {

using enum EffectType;

struct Stage : Game {
    Stage() { arena(); }

    GameObject& show(EffectType type, Param&& param = {}, Point at = {200, 120}) {
        return *spawn(ObjectAddEvent::ADD_TO_EFFECT, type, at, param);
    }
};

// Serves both as the limit of play() and as the expected life of effects that do not end by
// themselves.
constexpr int ENDLESS = 1000;

// Returns the renders that it took to end.
int play(GameObject& effect, int limit = ENDLESS) {
    // The ground moves left by 1 in each render. The caller can still read a removed effect
    // afterwards, because the field is not stepped here.
    int renders = 0;
    for (; renders < limit && !effect.set.removed; ++renders) effect.render({{-1, 0}});
    return renders;
}

TEST(Effects, EachLivesItsLifeAndLeavesTheRandomSourceAlone) {
    struct Case {
        EffectType type;
        int life;
        Point way{}; // while the ground moves left by 1 a frame
        std::vector<SEType> sounds{};
    };
    // The way is the shift over the whole life, not per frame. HIT_BULLET_1 goes with the ground
    // for 16 renders and so ends at -16, while DUST_1 ignores the ground and rises 60 in 120
    // renders.
    const Case cases[]{
        {EXPLOSION_ZAKO_1, 20, {}, {SEType::BOMB_1}},
        {EXPLOSION_ZAKO_2, 30, {}, {SEType::BOMB_2}},
        {EXPLOSION_ZAKO_3, 30, {}, {SEType::BOMB_4}},
        {EXPLOSION_ZAKO_4, 30, {}, {SEType::BOMB_5}},
        {EXPLOSION_BOMB_1, 30, {}, {SEType::BOMB_3}},
        {EXPLOSION_BOSS_1, 400},
        {EXPLOSION_BOSS_1_LIGHT, 60},
        {EXPLOSION_BOSS_1_FLARE_1, 60},
        {HIT_SHOT, 8},
        {HIT_BOOST, 2},
        {HIT_BULLET_1, 16, {-16, 0}},
        {CANON_MARK, ENDLESS, {-ENDLESS, 0}},
        {CARRIER_FLYING, 60, {-120, -186}},
        {GET_SCORE_DISP, 90},
        {MY_BLOOD, 20},
        {LIGHT_1, 40},
        {ALERT, 120, {}, {SEType::ALERT}},
        {FADEIN_STAGE, 20},
        {DUST_1, 120, {0, -60}},
        {OMBRAX_ARRIVE, 89, {3650, 0}, {SEType::OMBRAX_ARRIVE}},
        {OMBRAX_FLASH, 20},
        {OMBRAX_BODYVANISH, 300},
        {OMBRAX_PARTICLE, 120, {0, -60}},
        {OMBRAX_CIRCLE, 100},
        {OMBRAX_FADEOUT, ENDLESS},
        {PARTICLE_BOOST, 20, {-10, 0}},
        {PARTICLE_THUNDER, 5, {-15, 0}},
        {PARTICLE_BOMB_1, 16},
    };
    Stage stage;
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(ObjectType(c.type)));
        // Starts each case with fresh sounds, so the queue is compared with this effect's alone.
        stage.app.se.initialize();
        // Covers the spawn and the whole life. A draw by an effect would shift the numbers that
        // everything after it gets from the shared source.
        const int draws = stage.drawsIn([&] {
            GameObject& effect = stage.show(c.type);
            EXPECT_EQ(stage.app.se.queue(), c.sounds);
            EXPECT_EQ(play(effect), c.life);
            EXPECT_LT(calcDistance(effect.position(), Point{200, 120} + c.way), 1e-6);
        });
        EXPECT_EQ(draws, 0);
    }
}

TEST(Effects, ExplosionsPlayTheEndOfTheSheetTwoFramesEach) {
    Stage stage;
    // Both runs end on cell 15: ZAKO_1 lives 20 renders and shows 6 + 19 / 2 = 15 last, ZAKO_3
    // lives 30 and shows 1 + 29 / 2 = 15. The division drops the half, which holds each cell for
    // two renders.
    for (const auto& [type, first] : {std::pair{EXPLOSION_ZAKO_1, 6}, {EXPLOSION_ZAKO_3, 1}}) {
        GameObject& explosion = stage.show(type);
        for (int renders = 0; !explosion.set.removed; ++renders) {
            explosion.render({});
            EXPECT_EQ(static_cast<Sprite*>(explosion.firstChild())->currentFrame, first + renders / 2);
        }
    }
    stage.app.se.initialize();
    stage.show(EXPLOSION_ZAKO_2, {.nosound = true});
    stage.show(EXPLOSION_ZAKO_1, {.isGround = true});
    // One entry stands for two effects: the first was told to be silent, and the second, being on
    // the ground, swaps its usual BOMB_1 for BOMB_3.
    EXPECT_EQ(stage.app.se.queue(), std::vector{SEType::BOMB_3});
}

TEST(Effects, ExplosionsHideWhatLiesBeneathOnlyBrieflyAndEachLooksItsOwnWay) {
    Stage stage;
    for (const EffectType type : {EXPLOSION_ZAKO_1, EXPLOSION_ZAKO_2, EXPLOSION_ZAKO_3}) {
        SCOPED_TRACE(nameOf(ObjectType(type)));
        GameObject& explosion = stage.show(type);
        const Node& fire = *explosion.firstChild();
        int covering = 0;
        for (int renders = 0; !explosion.set.removed; ++renders) {
            explosion.render({});
            if (fire.alpha > 0.5) ++covering;
        }
        EXPECT_LE(covering, 8) << "an eighth of a second at most";
        // The fire must have faded out by the time it is removed, or it would vanish with a jump.
        EXPECT_NEAR(fire.alpha, 0, 0.01);
    }

    // Sets drop duplicates, so their sizes are the numbers of different looks and designs among
    // the 24 explosions.
    std::set<std::tuple<double, int, int>> looks;
    std::set<std::tuple<const platform::Picture*, double, double>> blasts; // each design's first cell
    for (int i = 0; i < 24; ++i) {
        const auto& fire = static_cast<const Sprite&>(*stage.show(EXPLOSION_ZAKO_1).firstChild());
        looks.emplace(fire.xScale, fire.fillColor.g, fire.fillColor.b);
        blasts.emplace(&fire.picture(), fire.source().l, fire.source().t);
        EXPECT_EQ(fire.width(), 128) << "every design is drawn at the fireball's size";
    }
    // Leaves room for a few chance repeats among the 24.
    EXPECT_GE(looks.size(), 18U);
    EXPECT_EQ(blasts.size(), 3U) << "a fireball, a core that bursts and a machine that breaks apart";
}

// True when `top` is drawn after `below`, and so over it where they meet.
bool isDrawnOver(const Node& top, const Node& below) {
    std::vector<const Node*> line; // from `below` up to the display's root
    for (const Node* node = &below; node != nullptr; node = node->parent()) line.push_back(node);
    // Climbs from `top` until its parent is also an ancestor of `below`. That is the nearest
    // parent the two share, and the order of its children decides which is drawn later.
    const Node* upper = &top;
    for (; upper->parent() != nullptr; upper = upper->parent()) {
        const auto shared = std::ranges::find(line, upper->parent());
        if (shared == line.end()) continue;
        // The entry before the shared parent is the child through which `below` hangs. If `upper`
        // is found from there onwards, it is drawn later; if not, it came earlier.
        const Node* lower = *(shared - 1);
        for (const Node* node = lower; node != nullptr; node = node->nextSibling()) {
            if (node == upper) return true;
        }
        return false;
    }
    return false;
}

TEST(Effects, NothingOnTheFieldHidesABulletAndTheSerpentPassesBehindTheDragon) {
    Stage stage;
    const GameObject& bullet = *stage.spawn(ObjectAddEvent::ADD_TO_BULLET, EnemyType::BULLET_1, {200, 120});
    const GameObject& enemy = *stage.spawn(ObjectAddEvent::ADD_TO_ENEMYMIDDLE, EnemyType::ZAKO_SIN_1, {210, 120});
    const GameObject& blast = stage.show(EXPLOSION_ZAKO_2);
    const GameObject& points = stage.show(GET_SCORE_DISP, {.score = 100});
    const GameObject& serpent = stage.show(OMBRAX_ARRIVE);
    const Node& ship = stage.field().ship();
    // The type is spelled out because the list mixes pointers to game objects and to plain nodes,
    // from which none could be deduced.
    for (const Node* other : std::initializer_list<const Node*>{&enemy, &blast, &points, &ship, &serpent}) {
        EXPECT_TRUE(isDrawnOver(bullet, *other));
    }
    for (const Node* other : std::initializer_list<const Node*>{&enemy, &ship, &bullet}) {
        EXPECT_TRUE(isDrawnOver(*other, serpent));
    }
    EXPECT_TRUE(isDrawnOver(blast, enemy)) << "a blast still covers the enemies";
    EXPECT_EQ(stage.field().ins_effect.size(), 3) << "the serpent is still an effect";
}

TEST(Effects, LowQualitySparesOnlyTheSparks) {
    for (const bool isHigh : {true, false}) {
        // A new stage for each quality starts the counts from zero.
        Stage stage;
        stage.app.env.isHigh = isHigh;
        // The four values are distances outwards from the spawn point at (200, 120): 10 to the
        // left, 40 to the right, 20 up and 0 down. That gives the box from 190 to 240 and from 100
        // to 120 in which the bursts must lie.
        play(stage.show(EXPLOSION_BOSS_1, {.b = 0, .l = 10, .r = 40, .t = 20}));
        EXPECT_EQ(stage.count(EXPLOSION_BOSS_1_LIGHT), 21);
        EXPECT_EQ(stage.count(EXPLOSION_BOSS_1_FLARE_1), 116);
        EXPECT_EQ(stage.count(EXPLOSION_ZAKO_1), 58);
        EXPECT_EQ(stage.count(EXPLOSION_ZAKO_3), 16);
        for (const GameObject* burst : stage.all(EXPLOSION_ZAKO_1)) {
            EXPECT_TRUE((Box{190, 100, 240, 120}.contains(burst->position())));
        }

        play(stage.show(EXPLOSION_ZAKO_1));
        play(stage.show(EXPLOSION_ZAKO_2));
        // Ten sparks from the two small explosions at high quality, none at low. The count takes
        // in the whole stage, so the boss explosion before them must have left none.
        EXPECT_EQ(stage.count(PARTICLE_BOMB_1), isHigh ? 2 + 8 : 0);
    }
}

TEST(Effects, TheDarkStreakDrawsFourTimesAndEndsOutsideItsRange) {
    Stage stage;
    // A copy taken before the spawn gives the same numbers as the game's source, so its first draw
    // foretells the heading. Taken any later, it would be out of step.
    MathUtil twin = stage.app.math;
    const double heading = 30 + twin.spread(1, 1000) / 10;
    GameObject* streak = nullptr;
    EXPECT_EQ(stage.drawsIn([&] { streak = &stage.show(OMBRAX_PARTICLELINE, {.angle = 30}); }), 4);
    EXPECT_NEAR(streak->firstChild()->rotation, heading, 1e-9);
    play(*streak, 1);
    EXPECT_NEAR(calcDistance(streak->position(), {200, 120}), 8.9, 1e-9);
    // All the chance lies in the launch; the flight itself must draw nothing.
    EXPECT_EQ(stage.drawsIn([&] { EXPECT_LT(play(*streak), ENDLESS); }), 0);

    // Starting out of range, it ends on its first render and is not moved, not even by the ground.
    GameObject& outside = stage.show(OMBRAX_PARTICLELINE, {}, {441, 0});
    EXPECT_EQ(play(outside), 1);
    EXPECT_EQ(outside.x, 441);
}

TEST(Effects, TheWarningBlinksTwiceWithinTheScreen) {
    Stage stage;
    GameObject& sign = stage.show(ALERT, {}, {420, 0});
    // Spawned at the right edge and the top, the sign is pushed inwards by 50 and down by 30.
    EXPECT_EQ(sign.position(), (Point{370, 30}));
    // Each value is the alpha after ten more renders. The pattern repeats after 60, and two rounds
    // fill the sign's life of 120.
    for (const double alpha : {0.5, 1.0, 1.0, 0.5, 0.0, 0.0, 0.5, 1.0, 1.0, 0.5, 0.0, 0.0}) {
        play(sign, 10);
        EXPECT_NEAR(sign.alpha, alpha, 1e-9);
    }
}

TEST(Effects, TheScorePopUpShowsThePointsAndTheRateCutToATenth) {
    // Relies on the label being a group whose last child is the text; the casts do not check it.
    const auto textOf = [](const Node* label) {
        return static_cast<const Text*>(static_cast<const Group*>(label)->lastChild())->text();
    };
    Stage stage;
    // The rate is kept in thousandths and cut, not rounded: 1099 shows as 1.0 and 1100 as 1.1.
    for (const auto& [rate, text] : {std::pair{1099, "1.0"}, {1100, "1.1"}, {12000, "12.0"}}) {
        stage.status.score_rate = rate;
        const GameObject& popup = stage.show(GET_SCORE_DISP, {.score = 5000}, {400, 240});
        // The corner position is pulled in by 20 both ways, so that the label stays on the screen.
        EXPECT_EQ(popup.position(), (Point{380, 220}));
        EXPECT_EQ(textOf(popup.lastChild()), "5000");
        EXPECT_EQ(textOf(popup.lastChild()->previousSibling()), text);
    }
}

TEST(Effects, ACannonsMarkStaysUntilItHasScrolledOutWhole) {
    Stage stage;
    stage.scroll = {{-1, 0}};
    const auto mark = stage.spawn(ObjectAddEvent::ADD_TO_BG2, CANON_MARK, {0, 120}, {.sx = 0.5, .sy = 0.5});
    // Halved because the mark is drawn at a scale of 0.5.
    const auto width = static_cast<int>(mark->firstChild()->width() / 2);
    // At 1 a step from x 0, the mark must outlast its own drawn width by 19 steps and be gone 10
    // steps later. The handle then tests false.
    stage.step(width + 19);
    EXPECT_TRUE(mark);
    stage.step(10);
    EXPECT_FALSE(mark);
}

} // namespace
} // namespace ombrax::test
