/*
 * Runs stages without a controller and checks what they ask for, frame by frame. The fixture notes
 * each object request with the stage's frame count, and a test reads that list beside the scroll,
 * the music and the names of the events sent. A test calls start first, since running and noting
 * both go through the one stage it builds. A small scripted stage at the end shows how random
 * entries and their records behave when a loop repeats.
 */
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "lib/tarvel/stage/common/stage.hpp"
#include "lib/tarvel/stage/kinds.hpp"
#include "lib/tarvel/stage/stage1/sequence1_1.hpp"
#include "lib/tarvel/stage/stage2/sequence2_1.hpp"
#include "lib/tarvel/stage/stage3/sequence3_1.hpp"
#include "lib/tarvel/stage/trial/sequence_trial.hpp"
#include "tests/support/game.hpp"

#include <gmock/gmock.h>

namespace ombrax {
namespace {

using namespace vocabulary;
using enum SoundType;
using enum BackgroundType;
using testing::ElementsAre;
using Add = ObjectAddEvent;
using Types = std::vector<ObjectType>;

// A stage with no controller: its requests are noted, and nothing is made.
class Stages : public testing::Test, protected test::Game {
protected:
    struct Asked {
        int frame;
        Add::Name name;
        ObjectType type;
        Point at;
        // The sender's own record, not a copy, so a test can change it and see what the stage
        // sends next time.
        Param* param;
    };

    Stages() {
        for (int name = 0; name <= Add::ADD_TO_BG5; ++name) {
            listeners.push_back(app.dispatcher.listen(static_cast<Add::Name>(name), [this](const Add& e) {
                asked.push_back({stage->frames(), e.name, e.obj, {e.x, e.y}, e.param});
            }));
        }
    }

    void start(StageFactory* create) {
        // The last stage is destroyed before the next is built, so two never stand at once. The
        // lists are cleared after the building, so what a stage sends while it is built is not
        // counted.
        stage.reset();
        stage.reset(static_cast<Stage*>(create(app.shell).release()));
        asked.clear();
        sent.clear();
    }

    void run(int frames) const {
        while (frames-- > 0) stage->run(0);
    }

    [[nodiscard]] Types types() const {
        Types result;
        for (const Asked& request : asked) result.push_back(request.type);
        return result;
    }

    std::unique_ptr<Stage> stage;
    std::vector<Asked> asked;
    std::vector<Handle> listeners;
};

struct Edition {
    StageFactory* create;
    int id;
    BulletColor bullets;
    SoundType music;
    ObjectType sky;
    ObjectType extra; // on high quality only
    int shortStage;
    // Reaching loopEnd sets the count back to loopStart - 1, so a pass takes loopEnd - loopStart +
    // 1 frames: 15095 - 13465 + 1 = 1631 in stage 2.
    int loopStart;
    int loopEnd;
    EnemyType boss;
    SoundType bossMusic;
};

const Edition STAGES[] = {
    {createStage1, 1, BulletColor::BLACK, BGM_STAGE_1, STAGE1_SKY, BG_STAR, 12525, 13110, sequence1_1::OUTLINE.loopEnd,
     SCORPION, BGM_BOSS_1},
    {createStage2, 2, BulletColor::WHITE, BGM_STAGE_2, STAGE2_CLOUD, STAGE2_CLOUDFRONT, 12440, 13465, 15095, SPIDER,
     BGM_BOSS_2},
    {createStage3, 3, BulletColor::WHITE, BGM_STAGE_3, STAGE3_RUIN, STAGE3_RUINOVER, 13130, 13465,
     sequence3_1::OUTLINE.loopEnd, DRAGONFLY, BGM_BOSS_3},
    {createTrialStage, 1, BulletColor::BLACK, BGM_TRIAL, STAGE1_SKY, BG_STAR, 10500, 11455, 13085, SPIDER, BGM_BOSS_2},
};

TEST_F(Stages, OpenStandingStillWithTheirSceneryAndMusic) {
    for (const Edition& e : STAGES) {
        for (const bool isHigh : {true, false}) {
            app.env.isHigh = isHigh;
            EXPECT_EQ(drawsIn([&] { start(e.create); }), 0);
            EXPECT_EQ(stage->stage_id, e.id);
            EXPECT_EQ(status.bullet_color, e.bullets);
            run(4);
            stage->call(startStage);
            Types expected{EffectType::FADEIN_STAGE, e.sky};
            if (isHigh) expected.push_back(e.extra);
            EXPECT_EQ(types(), expected);
            EXPECT_EQ(app.shell.bgm.current(), e.music);
            EXPECT_EQ(stage->scroll.x, 0);
            run(1);
            EXPECT_EQ(stage->scroll.x, e.id == 2 ? 0 : -0.5);
        }
    }
}

TEST_F(Stages, ReachTheirBossOnceAndThenLoopByEitherWay) {
    for (const Edition& e : STAGES) {
        for (const bool isShort : {false, true}) {
            SCOPED_TRACE(testing::Message() << e.shortStage << (isShort ? ", short" : ""));
            app.env.isShortStage = isShort;
            start(e.create);
            run(5);
            ASSERT_EQ(stage->frames(), isShort ? e.shortStage : 5);
            EXPECT_EQ(timesSent("StatusEvent.STAGE2_BG_STOP") > 0, isShort && e.id == 2);

            std::optional<Point> arena;
            const auto play = [&](int frames) {
                while (frames-- > 0) {
                    const std::size_t before = asked.size();
                    run(1);
                    for (std::size_t i = before; i < asked.size(); ++i) {
                        if (asked[i].type == ObjectType(SPIDER_BG)) arena = asked[i].at;
                    }
                    if (arena) arena = *arena + stage->scroll;
                }
            };
            // The frame that reaches loopEnd already wraps. Stage 2 on the short way plays 15095 -
            // 12440 = 2655 frames and then counts 13464.
            play(e.loopEnd - stage->frames());
            EXPECT_EQ(stage->frames(), e.loopStart - 1);
            const std::optional<Point> rest = arena;
            // Twenty whole passes must bring the spider's arena back to its resting place within
            // 0.01, so the scroll of one pass has to add up to almost nothing: an error of 0.001 a
            // pass would already show as 0.02.
            play(20 * (e.loopEnd - e.loopStart + 1));
            EXPECT_EQ(stage->frames(), e.loopStart - 1);

            EXPECT_EQ(std::ranges::count(types(), ObjectType(e.boss)), 1);
            EXPECT_EQ(std::ranges::count(types(), ObjectType(DRAGONFLY_BG)), e.boss == DRAGONFLY ? 1 : 0);
            EXPECT_EQ(app.shell.bgm.current(), e.bossMusic);
            ASSERT_EQ(arena.has_value(), e.boss == SPIDER);
            if (arena) {
                EXPECT_LT(calcDistance(*rest, {200, 125}), 40);
                EXPECT_LT(calcDistance(*rest, *arena), 0.01);
            }
        }
    }
}

TEST_F(Stages, OnlyTheSpidersDeathStopsTheScrollKeys) {
    for (const Edition& e : STAGES) {
        start(e.create);
        run(4);
        app.dispatcher.send(StatusEvent::BOSS_DESTROY_1);
        run(1);
        // The trial shows the difference: its frame 5 gives -0.5 in the opening test, but -0.1
        // once the boss's death has been sent.
        EXPECT_EQ(stage->scroll.x, e.boss == SPIDER ? -0.1 : -0.5);
        EXPECT_EQ(app.shell.bgm.current(), BGM_STAGE_CLEAR_1);
    }
}

TEST_F(Stages, TheTrialSendsEachSceneryAwayAsItBringsTheNext) {
    start(createTrialStage);
    stage->call(bgSwap1);
    stage->call(bgSwap2);
    // In both swaps the stop or change event comes ahead of the requests, so the old scenery is
    // told to leave before the new one is asked for.
    EXPECT_THAT(sent, ElementsAre("StatusEvent.STAGE1_BG_STOP", "ObjectAddEvent.ADD_TO_BG1",
                                  "StatusEvent.STAGE3_CHANGE_SCENE_AFTER", "ObjectAddEvent.ADD_TO_BG1",
                                  "ObjectAddEvent.ADD_TO_BG5"));
    EXPECT_EQ(types(), (Types{STAGE3_RUIN, STAGE2_CLOUD, STAGE2_CLOUDFRONT}));
    EXPECT_EQ(asked[0].at, (Point{200, 120}));
}

TEST_F(Stages, TheFightDriverKeepsTheScrollThroughTheLoop) {
    start(createStage3);
    stage->gotoFrame(13465);
    app.dispatcher.send(StatusEvent{StatusEvent::STAGE3_SCROLL, -1.4});
    run(5000);
    EXPECT_EQ(stage->scroll.x, -1.4);
}

TEST_F(Stages, TheSecondSceneRushesOutToTheOmbrax) {
    start(createStage3);
    run(4);
    app.dispatcher.send(StatusEvent{StatusEvent::STAGE3_SCROLL, -8});
    app.dispatcher.send(StatusEvent::STAGE3_CHANGE_SCENE);
    EXPECT_EQ(status.bullet_color, BulletColor::BLACK);
    asked.clear();

    // Entry n is the way covered after n frames, with 0 in front, so entries can be looked up by
    // frame number.
    std::vector<double> travelled{0};
    const int draws = drawsIn([&] {
        while (stage->frames() < 2000) {
            run(1);
            travelled.push_back(travelled.back() + stage->scroll.x);
        }
    });
    EXPECT_EQ(draws, 0);
    // The sum is 32 + 423.4 + 692.55 = 1147.95 units to the left.
    EXPECT_NEAR(travelled.back(), -(4 * 8 + 55 * 7.7 - 10 * 0.01 + 85 * 8.15 - 20 * 0.01), 1e-9);

    std::vector<int> panelColumns;
    for (const Asked& request : asked) {
        if (request.name != Add::ADD_TO_BG2) continue;
        // Takes out the scroll between requests, so panels asked for in different frames share one
        // scale. In frame 10 the two travelled terms cancel, and a panel at x 382.4 gets left 0
        // and column 0; each further 128 units is one column.
        const double left =
            request.at.x - travelled[static_cast<std::size_t>(request.frame - 1)] + travelled[9] - 382.4;
        panelColumns.push_back(static_cast<int>(roundHalfUp(left / 128)));
        EXPECT_NEAR(left, panelColumns.back() * 128, 1);
    }
    EXPECT_THAT(panelColumns, ElementsAre(0, 0, 1, 1, 2, 2, 3, 3, 4));
    EXPECT_EQ(std::ranges::count(types(), ObjectType(ZAKO_HOMING_1)), 27);
    EXPECT_EQ(asked.size(), 9U + 2 + 1 + 4 + 27 + 4 + 1 + 1);
    EXPECT_EQ(asked.back().frame, 800);
    EXPECT_TRUE(asked.back().param->isBoss);
}

// Its one script frame, 10, is also the loop's first, so each pass of ten frames, 10 to 19, plays
// the two entries again.
class LoopingStage final : public Stage {
public:
    explicit LoopingStage(World& stageWorld)
        : Stage(stageWorld, {1, BulletColor::WHITE, BGM_STAGE_1, BGM_BOSS_1, OUTLINE}) {
        Script s(OUTLINE);
        s.at(10).enemy(ZAKO_SIN_1, randomIn(100, W), randomIn(0, 50), {}).enemy(ZAKO_1, R, 82.4);
        open(s.finish());
    }

private:
    // Static, because the base class is given it before members of the object itself exist.
    static constexpr Outline OUTLINE{.shortStage = 5, .loopStart = 10, .loopEnd = 19};

    void startStage() override {}
};

TEST_F(Stages, AnEntryDrawsXThenYAndKeepsItsRecordThroughALoop) {
    start([](World& world) -> std::unique_ptr<StageModule> { return std::make_unique<LoopingStage>(world); });
    run(9);
    asked.clear();
    // Copied before the frame runs, so it yields the same numbers that the stage is about to draw;
    // they match only if x is asked for before y.
    MathUtil expected = app.math;
    EXPECT_EQ(drawsIn([&] { run(1); }), 2);
    EXPECT_EQ(asked[0].at.x, expected.random(100, 400));
    EXPECT_EQ(asked[0].at.y, expected.random(0, 50));
    EXPECT_EQ(asked[1].at, (Point{420, 82.4}));

    // Written into the stage's record. Ten frames later the same entry comes round as asked[2] and
    // still carries the 7.
    asked[0].param->speed = 7;
    run(10);
    ASSERT_EQ(asked.size(), 4U);
    EXPECT_EQ(asked[2].param->speed, 7);
}

} // namespace
} // namespace ombrax
