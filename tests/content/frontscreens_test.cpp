/*
 * Drives the screens around a game by touch and checks what they show, which addresses they open
 * and what survives into another run. A Player is opened on a screen, presses act on pictures or
 * texts by name, and the frame counts give fades and windows time to finish before the next check.
 * Tests of stored state copy one host's storage boxes into a second Player as it is built. Others
 * swap in a folder of assets, take the game network away, or turn on trial or debug mode to see
 * what changes.
 */
#include "platform/files.hpp"
#include "tests/content/player.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace ombrax::test {
namespace {

using enum ContentType;
using platform::Device;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view START = "asset_ui/button_gamestart.png";
constexpr std::string_view HOW_TO = "asset_ui/button_howtoplay.png";
constexpr std::string_view CLOSE = "asset_ui/button_close.png";
constexpr std::string_view OFFICIAL = "asset_ui/button_officialsite.png";
constexpr std::string_view BUY = "asset_ui/button_buyfullversion.png";
constexpr std::string_view EASY = "asset_ui/button_diff_easy.png";
constexpr std::string_view LOW = "asset_ui/button_q_low.png";
constexpr std::string_view HIGH = "asset_ui/button_q_high.png";

TEST(FrontScreens, TouchesLeadFromLaunchToTheDifficultyWindowOnEveryDevice) {
    for (const Device device : {Device::Desktop, Device::Ios, Device::Android}) {
        Player player({.device = device});
        ASSERT_TRUE(player.reach(CORPORATE, 300));
        ASSERT_TRUE(player.reach(TITLE, 245));
        EXPECT_EQ(player.app.bgm.current(), SoundType::BGM_THEME);

        player.press("asset_ui/top_title.png", 60);
        player.press("asset_ui/top_title.png", 0); // a second touch must not start the 1550 ms again
        ASSERT_TRUE(player.reach(MAINMENU, 35));
        player.step(150);

        const bool isAndroid = device == Device::Android;
        // Comparing the null test with the flag checks both directions: the button must be absent
        // on Android and present on the other two devices.
        EXPECT_EQ(player.shown("asset_ui/button_leaderboard.png") == nullptr, isAndroid);
        EXPECT_EQ(player.placeOf(START).y, isAndroid ? -50 : -90);
        EXPECT_FALSE(player.shown(EASY));
        player.press(START, 60);
        EXPECT_TRUE(player.shown(EASY));
        player.press(CLOSE, 30);
        EXPECT_FALSE(player.shown(EASY));
        EXPECT_THAT(player.host.missing(), IsEmpty());
    }
}

TEST(FrontScreens, ThePromptBlinksOverACopyAtRestThatLeavesWithIt) {
    Player player;
    player.open(TITLE);
    const Node& resting = *player.shown("asset_ui/top_touchthescreen_rest.png");
    const Node& prompt = *player.shown("asset_ui/top_touchthescreen.png");
    EXPECT_EQ(resting.nextSibling(), &prompt);
    EXPECT_EQ(resting.contentBounds(), prompt.contentBounds());
    // The lowest alpha over 240 frames is kept, so the check below does not depend on where in its
    // blink the prompt starts.
    double faintest = 1;
    for (int frame = 0; frame < 240; ++frame) {
        player.step();
        faintest = std::min(faintest, prompt.alpha);
        ASSERT_EQ(resting.alpha, 1);
    }
    EXPECT_LT(faintest, 0.05) << "the lit prompt still blinks all the way";

    player.press("asset_ui/top_title.png", 60);
    EXPECT_LT(resting.alpha, 0.2) << "it fades out with the lit prompt";
}

// The baked assets, linked, but for one picture of a folder that stands spoilt in every resolution.
class SpoiltAssets {
public:
    // Everything outside the chosen folder is linked whole. That folder itself is made for real,
    // so that its files can be linked one by one with the spoilt picture left out.
    SpoiltAssets(std::string_view folder, std::string_view stem, const std::string& contents) {
        namespace fs = std::filesystem;
        const fs::path from = platform::assetFolder();
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != folder) fs::create_symlink(entry.path(), path() / entry.path().filename());
        }
        fs::create_directory(path() / folder);
        for (const auto& entry : fs::directory_iterator(from / folder)) {
            const std::string name = entry.path().filename();
            // The character after the stem must be a dot or an at sign. For button_gamestart this
            // takes button_gamestart.png and the names that go on with @, but not a longer name
            // such as button_gamestart2.png.
            const bool isSpoilt =
                name.starts_with(std::string(stem) + '.') || name.starts_with(std::string(stem) + '@');
            if (!isSpoilt) fs::create_symlink(entry.path(), path() / folder / name);
        }
        // Empty contents leave the picture missing altogether. Otherwise a new file is written;
        // had the name been linked above, the write would follow the link and change the real
        // asset.
        if (!contents.empty()) platform::writeFile(path() / folder / (std::string(stem) + ".png"), contents);
    }

    [[nodiscard]] std::filesystem::path path() const { return folder_.path(); }

private:
    // Owns the folder that path() names, so this object must outlive the Player that reads its
    // assets from there.
    platform::TemporaryFolder folder_;
};

TEST(FrontScreens, ABrokenButtonPictureGivesWayToAPlainButtonThatWorks) {
    const std::string picture = platform::readFile(platform::assetFolder() + "/" + std::string(START)).value();
    // In a PNG, bytes 16 to 23 hold width and height, high byte first. Both become 0x4000, which
    // is 16384, while the rest of the file stays. The explicit length 8 is needed because the
    // literal holds zero bytes, at the first of which it would otherwise end.
    std::string huge = picture.substr(0, 16) + std::string("\0\0\x40\0\0\0\x40\0", 8) + picture.substr(24);
    // Four ways to fail: no file, bytes that are no picture, a picture cut in half, and one whose
    // header claims a huge size.
    const std::string spoilt[] = {"", "not a picture", picture.substr(0, picture.size() / 2), huge};
    for (const std::string& contents : spoilt) {
        const SpoiltAssets assets("asset_ui", "button_gamestart", contents);
        Player player({.assetFolder = assets.path()});
        player.open(MAINMENU);
        ASSERT_TRUE(player.shown("GAMESTART"));
        EXPECT_GT(player.shown("GAMESTART")->contentBounds().width(), 60);
        player.press("GAMESTART", 60);
        EXPECT_TRUE(player.shown(EASY));
        // Exactly one path may be reported, which also shows that the links supply whatever else
        // the menu asks for.
        EXPECT_THAT(player.host.missing(), ElementsAre(START));
    }
}

TEST(FrontScreens, EachDifficultyButtonStartsAGameAtItsCode) {
    // The codes do not follow the order of the names: hard is 5, while vhard is 3 and insane 4.
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // braces after it then convert to the same pair.
    for (const auto& [name, code] : {std::pair{"easy", 1}, {"normal", 2}, {"hard", 5}, {"vhard", 3}, {"insane", 4}}) {
        Player player;
        player.open(MAINMENU);
        // This is the difficulty before a button is pressed. The normal case therefore ends where
        // it began, and the other four show that the press decides.
        EXPECT_EQ(player.app.env.difficulty, Difficulty::NORMAL);
        player.press(START, 60);
        player.press(std::string("asset_ui/button_diff_") + name + ".png");
        ASSERT_TRUE(player.reach(GAMEPLAY, 110));
        EXPECT_EQ(codeOf(player.status.difficulty), code);
    }
}

TEST(FrontScreens, QualityAndUserIDSurviveARestart) {
    Player first;
    first.host.http.answer(R"({"id":"abc123"})");
    first.open(MAINMENU);
    first.press(START, 60);
    first.press(LOW);
    EXPECT_FALSE(first.app.env.isHigh);

    // The boxes are handed over while the second Player is being built, so its start already finds
    // the ID and the quality that the first one saved. That is why it has no request to send.
    Player second({}, {}, [&](platform::Headless& host) { host.storage.boxes = first.host.storage.boxes; });
    second.open(MAINMENU);
    second.press(START, 60);
    EXPECT_THAT(second.host.http.requests, IsEmpty());
    EXPECT_EQ(second.app.env.userData.userIDText(), "abc123");
    // Brightness marks the choice: the parent of the chosen button is fully opaque and that of the
    // other stands at 0.4.
    EXPECT_EQ(second.shown(LOW)->parent()->alpha, 1);
    EXPECT_EQ(second.shown(HIGH)->parent()->alpha, 0.4);
}

TEST(FrontScreens, TheHowToPanelCoversTheMenuUntilItIsClosed) {
    Player player;
    player.open(MAINMENU);
    player.press(HOW_TO);
    // This answers the request that the press on HOW_TO sent; the page's own link, popup:close, is
    // then followed by pressing its text.
    player.host.http.answer(R"(<p>Fly well.</p><p><a href="popup:close">Done</a></p>)");
    player.press("Done");
    EXPECT_FALSE(player.shown("Done"));

    player.press(START, 60);
    // Following the link took the text away, but the menu is still covered: START opens no window
    // even after 60 frames, until CLOSE has been pressed.
    EXPECT_FALSE(player.shown(EASY));
    player.press(CLOSE);
    player.press(START, 60);
    EXPECT_TRUE(player.shown(EASY));
}

TEST(FrontScreens, TheGameNetworkButtonsNeedASignIn) {
    Player alone({}, {}, [](platform::Headless& host) { host.platform().gameNetwork = nullptr; });
    alone.open(MAINMENU);
    alone.press("asset_ui/button_leaderboard.png");
    // The helper joins title and message with a colon and a space, so this expects an alert whose
    // message is empty.
    EXPECT_EQ(alone.alert(), "Open LeadersBoard Failed..: ");

    Player signedIn;
    signedIn.open(MAINMENU);
    signedIn.press("asset_ui/button_achievements.png", 60);
    EXPECT_EQ(signedIn.alert(), "");
    EXPECT_TRUE(signedIn.shown(signedIn.app.gamefication.achievements.front().title));
}

TEST(GameNetworkClient, IsSignedOutForASecondAfterAResumeAndSendsNoUnlockTwice) {
    Player player;
    Gamefication& client = player.app.gamefication;
    player.open(MAINMENU);
    player.host.send(platform::SystemEvent::ApplicationResume);
    // At 60 frames a second, frame 55 still lies in the signed-out second and frame 65 is past it.
    // The upload unlock is asked for on both sides of that border, the two rate unlocks after it.
    player.step(55);
    client.unlock(GameficationType::ACV_UPLOAD);
    player.step(10);
    client.unlock(GameficationType::ACV_UPLOAD);
    client.unlock(GameficationType::ACV_RATE50);
    client.unlock(GameficationType::ACV_RATE60);
    client.openAchievements();
    // Two are counted, not three: the upload unlock was asked for while signed out, and repeating
    // it after the sign-in does not earn it.
    EXPECT_TRUE(player.shown("2 of 16"));

    // A second run on the same storage shows what was really recorded, apart from what the first
    // run's panel displayed.
    Player nextRun({}, {}, [&](platform::Headless& host) { host.storage.boxes = player.host.storage.boxes; });
    nextRun.open(MAINMENU);
    std::vector<std::string> earned;
    for (const GameficationRecord& record : nextRun.app.gamefication.achievements) {
        if (record.isCompleted) earned.push_back(record.id);
    }
    EXPECT_THAT(earned, testing::ElementsAre("ombrax.rate50", "ombrax.rate60"));
}

TEST(GameNetworkClient, AGameHoldsItsBannersUntilAPauseOrItsEnd) {
    Player player;
    player.open(MAINMENU);
    const auto titleOf = [&](GameficationType type) {
        // The record is found by its type member and used without a check, so the type must be in
        // the list.
        return std::ranges::find(player.app.gamefication.achievements, type, &GameficationRecord::type)->title;
    };
    const std::string_view firstFlight = titleOf(GameficationType::ACV_DEPARTURE);
    player.arena();
    player.step(120);
    EXPECT_FALSE(player.shown(firstFlight)) << "it would cover the HUD";
    player.app.dispatcher.send(StatusEvent::PAUSE);
    player.step(30);
    EXPECT_TRUE(player.shown(firstFlight));

    player.app.dispatcher.send(StatusEvent::RESUME);
    player.app.gamefication.unlock(GameficationType::ACV_RATE10);
    // Even 400 frames of running play do not bring the banner out. Leaving for the menu then does,
    // so the end of a game releases it without a pause.
    player.step(400);
    const std::string_view rate = titleOf(GameficationType::ACV_RATE10);
    EXPECT_FALSE(player.shown(rate));
    player.app.switcher.show(MAINMENU);
    player.step(30);
    EXPECT_TRUE(player.shown(rate));
}

TEST(FrontScreens, OnlyTheTrialOffersTheFullEdition) {
    for (const bool isTrial : {false, true}) {
        Player player({}, {.isTrial = isTrial});
        player.open(TITLE);
        EXPECT_EQ(player.shown("asset_ui/top_title_digest.png") != nullptr, isTrial);
        player.open(MAINMENU);
        EXPECT_TRUE(player.shown(isTrial ? "revision 1.02-trial" : "revision 1.02"));
        // In the trial the official button stands 98 left of the middle, beside the button for the
        // full edition; otherwise it stands in the middle alone.
        EXPECT_EQ(player.placeOf(OFFICIAL).x, isTrial ? -98 : 0);
        EXPECT_FALSE(player.shown("DEBUG"));

        player.press(OFFICIAL);
        std::vector expected{player.app.env.officialUrl};
        // The host is asked directly because Player's press fails the test when nothing is found,
        // and here a missing button is the right result outside the trial.
        EXPECT_EQ(player.host.press(BUY), isTrial);
        if (isTrial) expected.push_back(player.app.env.buyUrl);
        EXPECT_EQ(player.host.system.openedUrls, expected);
    }
}

class DeveloperScreen : public testing::Test {
protected:
    // The members are built before this body runs, so both player and env can be used here. The
    // last 60 frames let the screen settle before a test presses anything.
    DeveloperScreen() {
        player.open(MAINMENU);
        player.press("DEBUG");
        EXPECT_TRUE(player.reach(DEBUG, 120));
        player.step(60);
    }

    Player player{{}, {.isDebugMode = true}};
    // Refers into player, so it must be declared after it.
    Env& env = player.app.env;
};

TEST_F(DeveloperScreen, SwitchesPreviewsAndResets) {
    player.press("SHORT ST");
    // These buttons toggle: one press leaves the short stage on, two presses bring no-death back
    // to off.
    player.press("NODEATH");
    player.press("NODEATH");
    EXPECT_TRUE(env.isShortStage);
    EXPECT_FALSE(env.isNoDeath);

    EXPECT_THAT(env.server, testing::EndsWith("/_test_ombrax_replay/"));
    player.press("H REPLAY");
    EXPECT_THAT(env.server, testing::EndsWith("/ombrax_replay/"));

    for (const auto* preview : {"DEVICE", "GC INFO", "USR DAT", "USR SET", "SHOW ACV"}) player.press(preview);
    EXPECT_EQ(player.host.system.openedUrls.size(), 5U);

    player.press("BENCH");
    // The measured values differ from run to run, so the pattern fixes just the wording and lets a
    // number have a point or a negative exponent.
    EXPECT_THAT(player.alert(), testing::MatchesRegex("BENCHMARK\\.: CPU -> [0-9.e-]+\nGraphic -> [0-9.e-]+"));
    player.answer("OK");

    // Low quality is set first so that the reset has something to undo: the next run, on the same
    // storage, must be back at high.
    env.setHighQuality(false);
    player.press("RST QUIT");
    EXPECT_TRUE(player.host.system.hasExited);
    const Player next({}, {}, [&](platform::Headless& host) { host.storage.boxes = player.host.storage.boxes; });
    EXPECT_TRUE(next.app.env.isHigh);
}

TEST_F(DeveloperScreen, TheEditionSwitchChangesTheEnding) {
    // The switch leads back to the first screen, so the debug screen has to be opened again before
    // the ending is started from it.
    player.press("TO TRIAL");
    ASSERT_TRUE(player.reach(CORPORATE, 200));
    player.open(DEBUG);
    player.press("ENDING");
    ASSERT_TRUE(player.reach(ENDING, 200));
    EXPECT_TRUE(player.shown("asset_ui/ending_digest_text1.png"));
}

TEST_F(DeveloperScreen, TheMusicTestGoesOnAcrossVisitsAndWraps) {
    // Eleven presses fall on this visit and the twelfth on the next. The first entry heard thus
    // tells whether the place in the list was kept when the screen was left.
    for (int i = 0; i < 11; ++i) player.press("BGM TST");
    player.open(DEBUG);
    std::vector<std::optional<SoundType>> heard;
    player.press("BGM TST");
    heard.push_back(player.app.bgm.current());
    // The end of the stream moves the music on by itself, one frame later. The middle entry
    // records that step, and the following press goes on from there.
    player.host.audio.finishStream();
    player.step();
    heard.push_back(player.app.bgm.current());
    player.press("BGM TST");
    heard.push_back(player.app.bgm.current());
    EXPECT_THAT(heard, ElementsAre(SoundType::BGM_TRIAL, SoundType::BGM_STAGE_2, SoundType::BGM_THEME));
}

TEST(FrameMeter, ShowsTheLastSecondInDebugMode) {
    Player player({}, {.isDebugMode = true});
    // 3 << 19 is 1572864 bytes, or 1.5 times 1048576, and 2 << 20 is exactly twice it; hence 1.5MB
    // and 2MB in the text.
    player.host.system.memory = 3 << 19;
    player.host.system.textureMemory = 2 << 20;
    player.step(120);
    // The casts are unchecked and rest on order: the meter must be the last child of the stage,
    // and its text the last child of the meter. The average of 59.5 comes from two seconds of 59
    // and 60 frames.
    const auto& meter = static_cast<const Group&>(*player.host.display.stage.lastChild());
    EXPECT_EQ(meter.y, 307);
    // Timers run ahead of the frame event, so the first second counted 59 frames.
    EXPECT_THAT(static_cast<const Text&>(*meter.lastChild()).text(),
                testing::StartsWith("FPS:60  AVE:59.5  MEM:1.5MB  TEX:2MB  CPU:"));
}

} // namespace
} // namespace ombrax::test
