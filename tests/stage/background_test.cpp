/*
 * Shows the game's background layers in a test arena, steps the game by a known number of frames
 * and compares positions, turns, scales and opacity with worked-out values. Layers move by
 * themselves, with the scroll that a test sets, or on status events sent through the dispatcher.
 * The handles that show returns are weak, so a test can see that a layer has gone because its
 * handle has become empty. For the turning layers, sample points of the field are carried back
 * into the layer to see whether a picture lies there.
 */
#include "tests/support/game.hpp"

namespace ombrax {
namespace {

using enum BackgroundType;

class Backgrounds : public testing::Test, protected test::Game {
protected:
    Backgrounds() { arena(); }

    Weak<GameObject> show(BackgroundType type) { return spawn(ObjectAddEvent::ADD_TO_BG1, type, {200, 120}); }

    static std::vector<Node*> picturesOf(const Group& layer) {
        std::vector<Node*> pictures;
        for (Node* node = layer.firstChild(); node != nullptr; node = node->nextSibling()) pictures.push_back(node);
        return pictures;
    }

    // Whether some of the layer's first pictures lies behind this point of the field.
    static bool covers(const GameObject& layer, std::size_t pictures, Point point) {
        // Undoes the layer's turn and scale. With no turn and a scale of 0.5, a point 100 to the
        // right of the layer's centre lies 200 to the right in its own units. Only xScale is used,
        // so the answer holds for layers scaled alike both ways.
        const Point local = calcMovement(calcAngle(layer.position(), point) - layer.rotation,
                                         calcDistance(layer.position(), point) / layer.xScale);
        const std::vector<Node*> all = picturesOf(layer);
        return std::any_of(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(pictures), [&](const Node* picture) {
            return picture->localBounds().contains(local - picture->position() + picture->pivot());
        });
    }

    void expectCoveredFor(const GameObject& layer, int frames) {
        while (frames-- > 0) {
            step();
            // Eleven columns from x = 1 to x = 399, each tested near the upper and the lower edge,
            // after every frame.
            for (double x = 1; x < 400; x += 39.8) {
                ASSERT_TRUE(covers(layer, 3, {x, 1}) && covers(layer, 3, {x, 239}))
                    << x << ", " << frames << " frames left";
            }
        }
    }
};

TEST_F(Backgrounds, AStripWrapsOnlyOnceItIsPastItsLimit) {
    Node& strip = *show(STAGE1_SKY)->firstChild();
    // At exactly -320 the strip still takes a plain step of 0.1. Only the next step finds it past
    // the limit and adds 959: -320.1 + 959 - 0.1 = 638.8.
    strip.x = -320;
    step();
    EXPECT_NEAR(strip.x, -320.1, 1e-9);
    step();
    EXPECT_NEAR(strip.x, 638.8, 1e-9);
}

TEST_F(Backgrounds, NoneDrawsFromTheRandomSourceOrLacksAPicture) {
    step(2);
    for (const auto& record : TypeTable<BackgroundType>::records) EXPECT_EQ(drawsIn([&] { show(record.type); }), 0);
    EXPECT_EQ(drawsIn([&] { step(290); }), 0);
    // Looked at last, when every type has been shown and stepped, so each has had its chance to
    // ask for its pictures.
    for (const std::string& path : app.shell.assets.missing()) EXPECT_EQ(path.find("bg/"), std::string::npos) << path;
}

TEST_F(Backgrounds, TheContinentFollowsTheScrollAndComesRoundAgain) {
    const auto land = picturesOf(*show(STAGE1_CONTINENT));
    scroll = {{-10, 3}};
    step(68);
    // Of a scroll of 10 this picture takes 8 a frame, and the vertical scroll leaves it at 180.
    // After 68 frames it is at -144.
    EXPECT_EQ(land[2]->position(), (Point{400 - 68 * 8, 180}));
    step();
    // The 69th frame puts it back to 400 before moving it by 8. The first picture takes only 6 a
    // frame and is still on its first pass, at -14.
    EXPECT_EQ(land[2]->x, 392);
    EXPECT_EQ(land[0]->x, 400 - 69 * 6);
}

TEST_F(Backgrounds, PauseResumeAndLeaveOnTheirOwnStagesEvents) {
    using Event = StatusEvent;
    const auto front = show(STAGE2_CLOUDFRONT);
    // The continent moves only with the scroll, so without this its position could not change
    // after the resume.
    scroll.x = -1;
    for (const BackgroundType type : {STAGE1_SKY, BG_STAR, STAGE1_CONTINENT, STAGE2_CLOUD}) {
        const bool isStorm = type == STAGE2_CLOUD;
        const auto layer = show(type);
        const double before = layer->firstChild()->x;
        app.dispatcher.send(isStorm ? Event::STAGE2_BG_PAUSE : Event::STAGE1_BG_PAUSE);
        // The other stage's stop is sent too; the layer must stay alive, hidden and still through
        // the twelve frames that follow.
        app.dispatcher.send(isStorm ? Event::STAGE1_BG_STOP : Event::STAGE2_BG_STOP);
        step(12);
        ASSERT_TRUE(layer);
        EXPECT_FALSE(layer->isVisible);
        EXPECT_EQ(layer->firstChild()->x, before);
        app.dispatcher.send(isStorm ? Event::STAGE2_BG_RESUME : Event::STAGE1_BG_RESUME);
        step();
        EXPECT_TRUE(layer->isVisible);
        EXPECT_NE(layer->firstChild()->x, before);
        app.dispatcher.send(isStorm ? Event::STAGE2_BG_STOP : Event::STAGE1_BG_STOP);
        step(6);
        EXPECT_FALSE(layer);
    }
    // The front has outlived the four STAGE2_BG_STOP events sent in the loop.
    EXPECT_DOUBLE_EQ(front->firstChild()->alpha, 0.1);
    step(1200);
    EXPECT_DOUBLE_EQ(front->firstChild()->alpha, 0.8);
}

TEST_F(Backgrounds, TheRuinsFillTheFieldThroughEveryTurnAndSwing) {
    const auto ruins = show(STAGE3_RUIN);
    scroll.x = -2;
    app.dispatcher.send(StatusEvent::STAGE3_BG_ROTATE_START);
    // One event sets off the whole movement: the ruins turn to 150 degrees and come back to rest
    // without being told to end.
    expectCoveredFor(*ruins, 1000);
    EXPECT_NEAR(ruins->rotation, 150, 1e-6);
    EXPECT_EQ(ruins->yScale, 0.8);
    EXPECT_NEAR(ruins->firstChild()->x, -300, 1e-6);
    expectCoveredFor(*ruins, 1800);
    EXPECT_EQ(ruins->rotation, 0);
    EXPECT_EQ(ruins->yScale, 0.5);

    app.dispatcher.send(StatusEvent::STAGE3_BG_ROTATE_START);
    step(400);
    // The swing starts in the middle of a second turn. At the end its sine term stands at 12
    // radians, so yScale is about 0.6 - 0.08 = 0.52.
    app.dispatcher.send(StatusEvent::STAGE3_BG_FLUC_START);
    expectCoveredFor(*ruins, 1300);
    EXPECT_NEAR(ruins->rotation, 60, 1e-6);
    EXPECT_NEAR(ruins->yScale, 0.6 + 0.15 * std::sin(12), 1e-6);
}

TEST_F(Backgrounds, TheChangeOfSceneDropsTheRuinsAndFadesTheirOverlay) {
    const auto ruins = show(STAGE3_RUIN);
    const auto overlay = spawn(ObjectAddEvent::ADD_TO_EFFECT, STAGE3_RUINOVER, {200, 120});
    app.dispatcher.send(StatusEvent::STAGE3_CHANGE_SCENE_AFTER);
    step(20);
    EXPECT_FALSE(ruins);
    ASSERT_TRUE(overlay);
    // The overlay is still there, almost invisible and moved from 200 to -100, while the handle of
    // the ruins is already empty.
    EXPECT_EQ(overlay->alpha, 0.01);
    EXPECT_EQ(overlay->x, -100);
}

TEST_F(Backgrounds, TheSunsetGrowsBeforeItTurnsAndTurnsBackBeforeItShrinks) {
    const auto sunset = show(STAGE3_SUNSET);
    app.dispatcher.send(StatusEvent::STAGE3_BG_ROTATE_START);
    // The 0.46 is the gap between the resting scale 0.5 and the full 0.96.
    step(457); // 0.46 × (299/300)^n falls below 0.1 at n = 458
    EXPECT_EQ(sunset->rotation, 0);
    step(3000);
    EXPECT_NEAR(sunset->rotation, 300, 1e-6);
    app.dispatcher.send(StatusEvent::STAGE3_BG_ROTATE_END);
    step(600);
    // Each frame takes away a 600th of the angle that is left, so 600 frames bring 300 degrees
    // down to about 110. The scale must still be full at that point.
    EXPECT_NEAR(sunset->rotation, 300 * std::pow(599.0 / 600, 600), 1e-6);
    EXPECT_NEAR(sunset->yScale, 0.96, 1e-4);
    step(6000);
    EXPECT_NEAR(sunset->yScale, 0.5, 1e-3);
    EXPECT_EQ(sunset->firstChild()->alpha, 0.6);
    EXPECT_EQ(sunset->lastChild()->alpha, 0.4);
}

TEST_F(Backgrounds, NoTurnOrShakeBaresACornerBehindTheSunset) {
    const auto sunset = show(STAGE3_SUNSET);
    for (int frame = 0; frame < 6000; frame += 20) {
        if (frame == 20) app.dispatcher.send(StatusEvent::STAGE3_BG_ROTATE_START);
        if (frame == 2000) app.dispatcher.send(StatusEvent::STAGE3_BG_ROTATE_END);
        step(20);
        // The corners lie 7 outside the field on every side, to leave room for the shake. Only the
        // sunset's first picture may cover them.
        for (const Point corner : {Point{-7, -7}, {407, -7}, {-7, 247}, {407, 247}}) {
            ASSERT_TRUE(covers(*sunset, 1, corner)) << frame;
        }
    }
}

TEST_F(Backgrounds, ThePlainSunsetHasNoCloudsAndNoGlare) {
    // Set before the sunset is shown, so that it is built in its plain form. Its first picture is
    // then opaque, where the test of growing and turning ends with 0.6.
    app.env.isHigh = false;
    const auto sunset = show(STAGE3_SUNSET);
    step(10);
    EXPECT_EQ(picturesOf(*sunset).size(), 2U + 12 + 4);
    EXPECT_EQ(sunset->firstChild()->alpha, 1);
}

} // namespace
} // namespace ombrax
