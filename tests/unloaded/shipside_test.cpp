/*
 * Checks weapons, the capsule, the option and sprite sheets by making them directly and rendering
 * them by hand, without a running stage. Each test has a Game of its own and compares positions,
 * hits and frame boxes after a known number of renders. The weapon cases share one Game, so what
 * one case leaves behind must be cleared before the next.
 */
#include "lib/tarvel/effect/explosionzako1_ss.hpp"
#include "lib/tarvel/mymissile/missiles.hpp"
#include "lib/tarvel/myship/forcefield_ss.hpp"
#include "lib/tarvel/myship/mycapsule_ss.hpp"
#include "lib/tarvel/myship/myship_ss.hpp"
#include "lib/tarvel/myship/unloaded.hpp"
#include "lib/tarvel/myshot/unloaded.hpp"
#include "tests/support/game.hpp"

namespace ombrax::test {
namespace {

constexpr Point SHOOTER{100, 120};

TEST(OldWeapons, FlyAndWearDownByTheirCards) {
    struct Case {
        const WeaponModule& weapon;
        // One entry for each shot of the volley, being its move in the first frame. The length is
        // therefore also the expected size of the volley, and for a weapon that fires nothing the
        // inner loop does not run.
        std::vector<Point> steps;
        bool isHeard;
        bool piercesWeakTargets;
    };
    const Case cases[]{
        {emptymissile, {}, false, false},     {normalmissile, {{1, 2}}, false, false},
        {normalshot, {{10, 0}}, true, false}, {doublenormal, {{10, 0}, {10, -8}}, true, false},
        {lasertwin, {{8, 0}}, false, true},
    };
    Game game;
    for (const Case& c : cases) {
        // Empties the sound queue. Without this the sound of doublenormal would still be queued
        // when lasertwin is expected to be silent.
        game.app.se.initialize();
        const Volley volley = c.weapon.create(game.app.shell, SHOOTER, 1);
        ASSERT_EQ(volley.size(), c.steps.size());
        EXPECT_EQ(std::ssize(volley), c.weapon.setting.MultiShot);
        EXPECT_EQ(!game.app.se.queue().empty(), c.isHeard);
        for (std::size_t i = 0; i < volley.size(); ++i) {
            ShotObject& shot = *volley[i];
            shot.render(SHOOTER, true);
            EXPECT_EQ(shot.position(), SHOOTER + c.steps[i]);
            // A hit of 1 removes an ordinary shot, while the twin laser survives it and goes at
            // 1.5.
            shot.hitted(1);
            EXPECT_NE(shot.set.removed, c.piercesWeakTargets);
            shot.hitted(1.5);
            EXPECT_TRUE(shot.set.removed);
        }
    }
}

TEST(OldWeapons, TheThinBeamGrowsFor36FramesAndIsSpentOnlyAtNothing) {
    Game game;
    game.arena();
    const Volley volley = lasernormal.create(game.app.shell, SHOOTER, 1);
    ShotObject& beam = *volley.front();
    EXPECT_EQ(beam.alpha, 1);
    // The beam ends 296 wide, which is 8 + 36 * 8. The 37 renders are one more than the frames it
    // grows for.
    for (int frame = 0; frame < 37; ++frame) beam.render(SHOOTER, true);
    EXPECT_EQ(beam.hit.placedAt(beam.position()), (Box{108, 116, 108 + 296, 124}));
    // Each hit of 2 takes 16 off the length, so 18 hits leave 296 - 288 = 8. The next one takes
    // more than is left and removes the beam, without adding an effect to the field.
    for (int hits = 0; hits < 18; ++hits) beam.hitted(2);
    EXPECT_EQ(beam.hit.r, 8);
    EXPECT_FALSE(beam.set.removed);
    beam.hitted(2);
    EXPECT_TRUE(beam.set.removed);
    EXPECT_EQ(game.field().ins_effect.size(), 0);
}

TEST(OldShipSide, TheCapsuleRidesTheScrollAndScores500) {
    Game game;
    game.arena();
    Param none;
    const auto capsule = createMyCapsule(game.app.shell, {200, 100}, none);
    // Twelve frames of a scroll of (-1, 0.5) move the capsule by (-12, 6), from (200, 100) to
    // (188, 106).
    for (int frame = 0; frame < 12; ++frame) capsule->render({{-1, 0.5}});
    EXPECT_EQ(capsule->position(), (Point{188, 106}));
    EXPECT_EQ(static_cast<Sprite*>(capsule->firstChild())->currentFrame, 4);

    capsule->hitted(1);
    EXPECT_TRUE(capsule->set.removed);
    EXPECT_EQ(game.timesSent("StatusEvent.GET_ITEM"), 1);
    EXPECT_EQ(game.status.score, 500);
    EXPECT_EQ(game.status.current_gunbit, GunbitColor::BLUE);
}

TEST(OldShipSide, TheOptionEasesTowardItsPlaceInTheShipsPath) {
    Game game;
    game.arena();
    game.status.myspeed_ease = 3;
    game.status.normaloption_pos = 8;
    // Written from the oldest to the newest, so that the place n entries back has x = 3n.
    for (int age = 20; age >= 1; --age) game.status.setHistory({3.0 * age, 30});
    const auto option = createMyOptionNormal(game.app.shell, {});
    option->render({});
    // A third of the way from the origin to (48, 30), as the ease is 3. That place is 16 entries
    // back, twice the option's position of 8.
    EXPECT_EQ(option->position(), (Point{16, 10}));
    option->render({});
    EXPECT_EQ(option->firstChild()->xScale, 0.9);
}

TEST(OldShipSide, TheSheetsCutTheirLastFramesWhereTheyAreDrawn) {
    Game game;
    const auto lastFrame = [&](const SpriteSheet& sheet) {
        Sprite sprite(game.app.shell.assets, sheet);
        sprite.currentFrame = sheet.frameCount;
        // A sheet that claims more or wider frames than its picture holds would cut beyond the
        // right edge, and its last frame shows this first.
        EXPECT_LE(sprite.source().r, sprite.picture().width);
        return sprite.source();
    };
    EXPECT_EQ(lastFrame(myship_ss), (Box{133, 0, 266, 64}));
    EXPECT_EQ(lastFrame(mycapsule_ss), (Box{48, 0, 64, 13}));
    EXPECT_EQ(lastFrame(explosionzako1_ss), (Box{48, 0, 64, 16}));

    ForcefieldSprite field(game.app.shell.assets);
    field.currentFrame = 4;
    // The frames of this sprite reach down the picture, so the last one has to end at its bottom
    // edge.
    EXPECT_EQ(field.source().b, field.picture().height);
    EXPECT_EQ(field.width(), 46);
}

} // namespace
} // namespace ombrax::test
