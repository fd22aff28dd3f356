/*
 * Checks how a replay is written as text and read back, then how the game uploads, downloads and
 * plays it. The text tests need no game: they call the writer and the reader directly. The other
 * tests first play a game to its end, so that a record is held, then answer the requests by hand
 * and read the alert that results. Playback runs the held record again and compares its random
 * checks as it goes.
 */
#include "tests/support/game.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace ombrax::test {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::StartsWith;

// The header is valid, so a refusal can only come from the lists passed in.
std::string withStage(std::string_view lists) {
    return R"({"header":{"difficulty":2},"stage1":{)" + std::string(lists) + "}}";
}

TEST(ReplayText, RunsOfIdleFramesAreShortenedAndRestored) {
    // Runs are split greedily into 100, 10 and 5, and what is left is written one by one: 211 =
    // 100 + 100 + 10 + 1, and 7 = 5 + 1 + 1. Four frames are too few for the shortest run.
    for (const auto& [run, written] :
         std::vector<std::pair<std::size_t, std::string>>{{4, R"("N","N","N","N")"},
                                                          {7, R"("5N","N","N")"},
                                                          {15, R"("10N","5N")"},
                                                          {211, R"("100N","100N","10N","N")"}}) {
        // The user name looks like a run of ten idle frames and must come back as it is: only the
        // frame lists are expanded.
        ReplayRecord record{.header = {.revision = "1.00", .remain = 2, .score = 110, .userName = "10N"}};
        record.stages[2] = {std::vector<FrameInput>(run), {17}};
        // A frame with real values ends the run, which shows that the run is closed in each of the
        // lists.
        record.stages[2].inputs.push_back({390, 10, false, true});
        const std::string text = writeReplayText(record);
        EXPECT_THAT(text, HasSubstr(R"("posx":[)" + written + ",390]"));
        EXPECT_THAT(text, HasSubstr(R"("button1":[)" + written + ",false]"));
        EXPECT_THAT(text, HasSubstr(R"("shoot":[)" + written + ",true]"));
        EXPECT_THAT(text, HasSubstr(R"("score":110,)"));
        EXPECT_EQ(readReplayText(text), record);
    }
    // A stage that fired throughout is written as before firing was recorded.
    ReplayRecord firingThroughout{.header = {.revision = "1.00"}};
    firingThroughout.stages[1] = {std::vector<FrameInput>(3, {.button1 = true}), {17}};
    EXPECT_EQ(writeReplayText(firingThroughout),
              R"({"header":{"difficulty":2,"revision":"1.00","score":0,"seed":0,"userName":""},)"
              R"("stage1":{"button1":[true,true,true],"posx":["N","N","N"],"posy":["N","N","N"],"randomcheck":[17]}})");
}

TEST(ReplayText, WhatNoGameCouldHaveWrittenIsRefused) {
    // One frame and 51840 runs of 100 make 5184001 frames, one more than a day at 60 a second. The
    // text itself is short, so the limit has to count the restored frames.
    std::string dayAndMore = R"("button1":["N")";
    for (int i = 0; i < 51840; ++i) dayAndMore += R"(,"100N")";
    // Nearly every text has a single fault. Among them, 391 is past the largest x of 390, "7N" is
    // not a run length the writer uses, a frame has an x but an idle y, a key appears twice, and
    // 10001 is past the largest check value of 10000.
    for (const std::string& text : std::vector<std::string>{
             "", "[]", "{}", R"({"header":3})", R"({"header":{"difficulty":0}})", R"({"header":{"difficulty":2.5}})",
             R"({"header":{"difficulty":"2"}})", R"({"header":{"difficulty":2,"remain":-1}})",
             R"({"header":{"difficulty":2,"remain":"2"}})", R"({"header":{"difficulty":2},"stage1":[]})",
             withStage(R"("posx":[391],"posy":[10])"), withStage(R"("posx":[10],"posy":["N"])"),
             withStage(R"("posx":["7N"])"), withStage(R"("button1":[1])"), withStage(R"("shoot":["on"])"),
             withStage(R"("shoot":[true],"shoot":[false])"), withStage(R"("randomcheck":[10001])"),
             withStage(R"("posx":{})"), withStage(dayAndMore + "]")}) {
        EXPECT_FALSE(readReplayText(text)) << text.substr(0, 80);
    }
    // Unknown keys are skipped in the header, beside it and inside a stage, so a text with
    // additions can still be read.
    EXPECT_TRUE(readReplayText(R"({"header":{"difficulty":5,"later":[]},"notes":1,"stage1":{"later":2}})"));
}

struct Replays : testing::Test, Game {
    // Stands still until the last ship is lost at this frame.
    void loseAt(int frame) {
        arena();
        step(frame);
        status.myship_remain = 0;
        status.setDead();
        // Recording goes on through the fade after the loss, so the record is longer than the
        // frame passed in: 100 gives 219.
        ASSERT_TRUE(reach(ContentType::GAMEOVER, 200));
    }
    std::string takeAlert() {
        const platform::Alert* alert = host.dialogs.currentAlert();
        std::string text = alert != nullptr ? alert->title + ": " + alert->message : "";
        // Pressing the last button closes the alert, so a second call shows whether another one
        // was waiting.
        host.press(alert != nullptr ? alert->buttons.back() : "");
        return text;
    }
};

TEST_F(Replays, AnUploadEscapesItsValuesAndBelievesOnlyASuccess) {
    // No game has been recorded yet, so the failure comes at once, without an answer from the
    // server.
    app.replay.uploadReplay();
    EXPECT_EQ(takeAlert(), "ERROR: Replay Upload Failed.");
    loseAt(10);
    app.env.userData.socialID.reset();
    ASSERT_TRUE(app.replay.read(R"({"header":{"difficulty":5,"revision":"1.00","userName":"a&b=c","score":1e3}})"));
    const std::string tooLong(Replay::MAX_UPLOAD_REPLY_BYTES + 1, ' ');
    // Three ways to fail: a bad status with a friendly body, a good status whose body reports an
    // error, and a reply one byte over the limit.
    for (const auto& [code, reply] :
         {std::pair<int, std::string>{500, "ok"}, {200, R"({"result":"error"})"}, {200, tooLong}}) {
        app.replay.uploadReplay();
        host.http.answer(reply, code);
        EXPECT_EQ(takeAlert(), "ERROR: Replay Upload Failed.");
    }
    EXPECT_EQ(timesSent("StatusEvent.API_SUCCESS"), 0);
    app.replay.uploadReplay();
    EXPECT_TRUE(host.dialogs.isActivityIndicatorShown());
    // "anything" has 8 characters, so this reply is exactly as long as allowed. It is not JSON
    // either: with a good status, only a reported error counts against it.
    host.http.answer("anything" + std::string(Replay::MAX_UPLOAD_REPLY_BYTES - 8, ' '));
    EXPECT_EQ(takeAlert(), "SUCCESS: Replay Upload Success.");
    EXPECT_EQ(timesSent("StatusEvent.API_SUCCESS"), 1);
    EXPECT_THAT(host.http.requests.back().body,
                StartsWith("id=UnknownUserID&revision=1.00&name=a%26b%3Dc&score=1000&difficulty=5&data=%7B"));
}

TEST_F(Replays, AnUploadThatABusyServerTurnsAwayIsSentAgainAfterTheWaitItNames) {
    loseAt(10);
    const auto uploads = [this] {
        return std::ranges::count_if(host.http.requests, [](const auto& r) { return r.url.ends_with("save.php"); });
    };
    app.replay.uploadReplay();
    const std::string body = host.http.requests.back().body;
    // The header name is in lower case here and capitalised further down; both must be understood.
    host.http.answer(R"({"result":"error"})", 503, {{"retry-after", "2"}});
    EXPECT_EQ(host.dialogs.currentAlert(), nullptr);
    EXPECT_TRUE(host.dialogs.isActivityIndicatorShown());
    host.step(119); // two seconds less a frame
    EXPECT_EQ(uploads(), 1);
    host.step(2);
    ASSERT_EQ(uploads(), 2);
    EXPECT_EQ(host.http.requests.back().body, body);
    // Every retry is used up: the first wait is the default, the second the longest that is taken.
    host.http.answer("", 429);
    host.step(5 * 60 + 1);
    host.http.answer("", 503, {{"Retry-After", "86400"}});
    host.step(60 * 60 + 1);
    ASSERT_EQ(uploads(), 4);
    // This answers the third retry, so the wait it names is not taken and the alert comes at once.
    // The 120 frames that follow would be long enough for another attempt to show.
    host.http.answer("", 503, {{"Retry-After", "1"}});
    EXPECT_EQ(takeAlert(), "ERROR: Replay Upload Failed.");
    host.step(120);
    EXPECT_EQ(uploads(), 4);

    // A new upload starts with its retries restored, so one busy answer does not end it.
    app.replay.uploadReplay();
    host.http.answer("", 503, {{"Retry-After", "1"}});
    host.step(61);
    host.http.answer(R"({"result":"success","id":1})");
    EXPECT_EQ(takeAlert(), "SUCCESS: Replay Upload Success.");
}

TEST_F(Replays, AnUnreadableDownloadKeepsTheHeldOne) {
    loseAt(10);
    const std::string held = app.replay.json_datas();
    app.replay.downloadReplay("1&2");
    EXPECT_EQ(host.http.requests.back().body, "revision=" + app.env.revision + "&id=1%262");
    // The reply is no replay, and the held record may be replaced only after the new text has been
    // read in full.
    host.http.answer("<html>");
    EXPECT_EQ(takeAlert(), "ERROR: Replay Download Failed.");
    EXPECT_EQ(app.replay.json_datas(), held);
    EXPECT_EQ(timesSent("StatusEvent.API_SUCCESS"), 0);
}

TEST_F(Replays, ADownloadAsLongAsADayCanRecordIsTakenAndALongerOneIsNot) {
    ReplayRecord day{.header = {.revision = "1.00", .userName = std::string(1000, 'n')}};
    std::vector<FrameInput>& inputs = day.stages[1].inputs;
    inputs.resize(FRAMES_IN_A_DAY);
    // Alternating buttons and three-digit positions leave no idle frames to shorten, which makes
    // the text about as long as a day can get.
    for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i] = {390, 230, i % 2 == 0, i % 2 == 1};
    day.stages[1].randomcheck.assign(FRAMES_IN_A_DAY / 300, 10000);
    std::string text = writeReplayText(day);
    ASSERT_LE(text.size(), MAX_REPLAY_TEXT_BYTES);

    loseAt(10);
    app.replay.downloadReplay("1");
    // Trailing spaces leave the JSON valid, so only the length, one byte over the limit, can be
    // the cause of the refusal.
    host.http.answer(text + std::string(MAX_REPLAY_TEXT_BYTES - text.size() + 1, ' '));
    EXPECT_EQ(takeAlert(), "ERROR: Replay Download Failed.");
    app.replay.downloadReplay("1");
    host.http.answer(text);
    EXPECT_EQ(timesSent("StatusEvent.API_SUCCESS"), 1);
    EXPECT_EQ(app.replay.datas(), day);

    // The day is counted over all stages together: the first is full, and one frame in the second
    // is too many.
    day.stages[2].inputs.resize(1); // a frame more than a day
    EXPECT_FALSE(readReplayText(writeReplayText(day)));
}

TEST_F(Replays, ATamperedRecordAlertsOnce) {
    loseAt(700);
    json record = json::parse(app.replay.json_datas());
    ASSERT_EQ(record["stage1"]["randomcheck"].size(), 3U);
    // Adding one and wrapping at 10000 gives a different value that is still in range, so the
    // record is read without complaint and fails only when played. The first check stays right,
    // which is why the first 300 steps are quiet.
    for (const std::size_t i : {1U, 2U})
        record["stage1"]["randomcheck"][i] = (record["stage1"]["randomcheck"][i].get<int>() + 1) % 10000;
    ASSERT_TRUE(app.replay.read(record.dump()));
    app.switcher.show(ContentType::GAMEREPLAY);
    step(300);
    EXPECT_EQ(takeAlert(), "");
    step(400);
    // Both wrong checks are reported, but only one alert is shown for them.
    EXPECT_EQ(timesSent("StatusEvent.REPLAY_ALERT"), 2);
    EXPECT_EQ(takeAlert(), "Replay is not correct.\nQuit App?: ");
    EXPECT_EQ(takeAlert(), "");
}

TEST_F(Replays, FastForwardMayOutrunTheRecordInTheLastFade) {
    loseAt(100); // the record ends at frame 219
    app.switcher.show(ContentType::GAMEREPLAY);
    // A held finger runs two frames a step: 50 steps reach frame 100, where the recorded ship was
    // lost, and 110 more reach 320. That is 101 frames past the end of the record, and running out
    // there must not count as a mismatch.
    host.touch({1, TouchPhase::Began, 200, 200});
    step(50);
    EXPECT_EQ(controller().frames(), 100);
    status.myship_remain = 0;
    status.setDead();
    step(110);
    EXPECT_EQ(controller().frames(), 320);
    EXPECT_EQ(timesSent("StatusEvent.REPLAY_ALERT"), 0);
}

TEST_F(Replays, AStageThatTheRecordLacksEndsThePlayback) {
    loseAt(100);
    app.switcher.show(ContentType::GAMEREPLAY);
    step(60);
    app.dispatcher.send(StatusEvent::STAGE_CLEAR);
    EXPECT_TRUE(reach(ContentType::TITLE, 90));

    // This record has a header and no stages, so playback lacks even the first one and has to
    // return to the title too.
    ASSERT_TRUE(app.replay.read(R"({"header":{"difficulty":1}})"));
    app.switcher.change(ContentType::GAMEREPLAY, 0, 0);
    step(20);
    EXPECT_TRUE(reach(ContentType::TITLE, 90));
}

} // namespace
} // namespace ombrax::test
