// A game's whole way: lost, uploaded to the real server, then listed, downloaded and watched by another player.
#include "services/replayserver.hpp"
#include "tests/content/player.hpp"

namespace ombrax::test {
namespace {

using enum ContentType;

constexpr std::string_view UPLOAD = "asset_ui/button_uploadreplay.png";

// Plays from the menu until the ship is lost and leaves the player on the game over screen. Its
// ASSERTs return from this function alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well.
void loseAGame(Player& player) {
    player.open(MAINMENU);
    player.press("asset_ui/button_gamestart.png", 60);
    player.press("asset_ui/button_diff_insane.png");
    ASSERT_TRUE(player.reach(GAMEPLAY, 120));
    player.host.touch({1, TouchPhase::Began, 200, 160});
    int frame = 0;
    const auto weaveUntilLost = [&] {
        ++frame;
        // The finger moves between 70 and 250. HopelessStage adds the ship's height to the points,
        // so the score depends on the path flown, and a replay that strayed from it would end on
        // another score.
        player.host.touch({1, TouchPhase::Moved, 200, 160 + 90 * sine(frame / 40.0)});
        return player.app.switcher.currentType() == GAMEOVER;
    };
    // The stage deals its damage on its frames 300, 900, 1500, 2100 and 2700, so five hits fall
    // within the limit.
    ASSERT_TRUE(player.stepUntil(weaveUntilLost, 3000));
    player.host.touch({1, TouchPhase::Ended, 0, 0});
    ASSERT_TRUE(player.reach(GAMEOVER, 100));
}

void upload(Player& player) {
    player.press(UPLOAD);
    EXPECT_EQ(player.alert(), "Replay Upload?: Do you upload Replay?");
    player.answer("OK");
}

class Sharing : public testing::Test {
protected:
    std::unique_ptr<Player> newPlayer() {
        return std::make_unique<Player>(platform::HeadlessOptions{.isNetworkReal = true},
                                        ombrax::Setup{.settings = {{"server", server.origin()}}});
    }

    // The game is played on a stage of the test's own, which the server's judge would not know.
    static services::Verdict judge(const services::Claim& /*claim*/) { return {}; }

    // Must be declared before the server, which keeps its database here: members are destroyed in
    // reverse, so the server goes before its folder.
    platform::TemporaryFolder folder;
    services::ReplayServer server{{.databaseFile = folder.path() + "/replays.db", .judge = judge}};
};

TEST_F(Sharing, AnotherPlayerWatchesALostGameToTheSameScore) {
    const auto pilot = newPlayer();
    ASSERT_NO_FATAL_FAILURE(loseAGame(*pilot));
    const double score = pilot->app.replay.datas().header.score;
    ASSERT_GT(score, 0);
    upload(*pilot);
    pilot->step();
    EXPECT_EQ(pilot->alert(), "SUCCESS: Replay Upload Success.");
    pilot->answer("OK");
    // After a success the button asks nothing more; the same replay is not offered for upload
    // twice.
    pilot->press(UPLOAD);
    EXPECT_EQ(pilot->alert(), "");

    const auto viewer = newPlayer();
    const std::string row = numberText(score) + " Points";
    viewer->open(MAINMENU);
    viewer->press("asset_ui/button_viewreplay.png");
    ASSERT_TRUE(viewer->reach(REPLAYLIST, 150));
    viewer->press("My Replay");
    // The viewer has an ID of its own, so the pilot's game is missing from this list although the
    // next one shows it.
    EXPECT_FALSE(viewer->shown(row));
    viewer->press("Newest");
    viewer->press(row);
    viewer->answer("OK");
    ASSERT_TRUE(viewer->reach(GAMEREPLAY, 130));
    EXPECT_EQ(viewer->status.difficulty, Difficulty::INSANE);
    double watchedScore = 0;
    const auto watch = [&] {
        // The score is sampled on each frame and its highest value kept, because the wait ends
        // only when the title is already showing.
        watchedScore = std::max(watchedScore, viewer->status.score);
        return viewer->app.switcher.currentType() == TITLE;
    };
    ASSERT_TRUE(viewer->stepUntil(watch, 3000));
    EXPECT_EQ(watchedScore, score);
    // The replay must have run through without the alert event being sent.
    EXPECT_EQ(viewer->timesSent("StatusEvent.REPLAY_ALERT"), 0);

    pilot->open(REPLAYLIST);
    pilot->press("My Replay");
    EXPECT_TRUE(pilot->shown(row));
    pilot->press("Repeat");
    EXPECT_TRUE(pilot->reach(GAMEREPLAY, 130));
}

TEST(Upload, MayBeTriedAgainAfterAnyFailure) {
    Player player;
    ASSERT_NO_FATAL_FAILURE(loseAGame(player));
    platform::ScriptedHttp& http = player.host.http;
    const std::function<void()> faults[] = {
        [&] { http.fail(); },
        [&] { player.step(31 * 60); },
        [&] { http.answer(R"({"result":"error"})"); },
        [&] { http.answer("<html>", 502); },
    };
    for (const auto& fault : faults) {
        upload(player);
        // The upload is compared with the replay still held, so a failed attempt must have left it
        // unchanged for the next one.
        EXPECT_TRUE(http.requests.back().body.ends_with(platform::percentEncode(player.app.replay.json_datas())));
        fault();
        EXPECT_EQ(player.alert(), "ERROR: Replay Upload Failed.");
        player.answer("OK");
    }
    EXPECT_TRUE(player.app.replay.enabled());
}

TEST(Upload, SendsNothingWithoutAReplay) {
    Player player;
    player.open(GAMEOVER);
    // The question is still asked without a game behind it; the failure comes after OK, before a
    // request is made.
    upload(player);
    EXPECT_EQ(player.alert(), "ERROR: Replay Upload Failed.");
    EXPECT_EQ(player.host.http.pendingCount(), 0U);
}

} // namespace
} // namespace ombrax::test
