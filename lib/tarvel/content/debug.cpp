// The developer screen: sixteen previews, resets, switches and shortcuts.
#include "lib/net/gamefication.hpp"
#include "lib/tarvel/content/menuscreen.hpp"
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "lib/util/benchmark.hpp"

#include <nlohmann/json.hpp>

namespace ombrax {
namespace {

using nlohmann::json;
using enum SoundType;

// Without `next` the track repeats endlessly; with it, the track is played with a loop count of 0
// and `next` is handed to the player to follow.
struct MusicTest {
    SoundType track;
    std::optional<SoundType> next;
};

// The size is written out, so it has to change with the list: a row too many does not compile, and
// a row too few leaves a default entry that would still be played.
constexpr std::array<MusicTest, 12> MUSIC_TESTS{{
    {BGM_THEME},
    {BGM_STAGE_1},
    {BGM_BOSS_1},
    {BGM_STAGE_CLEAR_1, BGM_STAGE_CLEAR_2},
    {BGM_STAGE_2},
    {BGM_BOSS_2},
    {BGM_STAGE_3},
    {BGM_BOSS_3},
    {BGM_STAGE_CLEAR_1, BGM_BOSS_4},
    {BGM_ENDING},
    {BGM_GAMEOVER},
    {BGM_TRIAL, BGM_STAGE_2},
}};

json toJson(const platform::Player& player) {
    return {{"alias", player.alias}, {"playerID", player.playerID}, {"friends", player.friends}};
}

// An empty list gives an empty JSON array rather than null, because `list` starts as an array.
json toJson(const std::vector<GameficationRecord>& achievements) {
    json list = json::array();
    for (const GameficationRecord& record : achievements) {
        list.push_back({{"name", record.name},
                        {"code", record.code},
                        {"id", record.id},
                        {"title", record.title},
                        {"percentComplete", record.percentComplete},
                        {"isCompleted", record.isCompleted}});
    }
    return list;
}

// The constructor lays out the grid, and every button carries a small action that works directly
// on the shell's environment, network or switcher. The buttons take their places in the order of
// the calls to `add`.
class Debug final : public MenuScreen {
public:
    explicit Debug(Shell& shell) : MenuScreen(shell), logger_(shell.log.create("lib.tarvel.content.debug")) {
        // These two must stay references. The button actions capture them by reference and run
        // long after the constructor has returned, when a local copy would be gone.
        Env& env = shell.env;
        Gamefication& network = shell.gamefication;
        addExit(displayObject_main, "asset_ui/button_back.png", {0, 120},
                {.to = ContentType::TITLE, .fadeOut = ContentManager::BLACK_AT_ONCE, .fadeIn = 500});

        add("DEVICE", [&] { logger_.webpreview(env.infoAll()); });
        add("GC INFO", [&] { logger_.webpreview(toJson(network.data_self)); });
        add("USR DAT", [&] { logger_.webpreview(env.userData.toJson()); });
        add("USR SET", [&] { logger_.webpreview(env.getGameSettings()); });

        add("CLR DAT", [&] { env.resetUserData(); });
        add("CLR ACV", [&] { network.resetAchievements(); });
        add("SHOW ACV", [&] { logger_.webpreview(toJson(network.achievements)); });
        add("RST QUIT", [&] { resetAndQuit(); });

        // The buttons that leave for another screen are limited to one push, so that a second tap
        // does not ask for the change again.
        add("TO FULL", [&] { restartAs(false); }, {.isOnePush = true});
        add("TO TRIAL", [&] { restartAs(true); }, {.isOnePush = true});
        add("BENCH", [&] { benchmark::start(shell.platform, shell); });
        add("ENDING", [&] { shell.switcher.change(ContentType::ENDING, ContentManager::BLACK_AT_ONCE); },
            {.isOnePush = true});

        add("H REPLAY", [&] { env.server = env.releaseServer; });
        add("SHORT ST", [&] { env.isShortStage = !env.isShortStage; });
        add("NODEATH", [&] { env.isNoDeath = !env.isNoDeath; });
        add("BGM TST", [&] { bgmTest(); }, {.tapSound = std::nullopt});
        appear();
    }

private:
    // Places the buttons four to a row. The sixth, with `count_` at 5, gets column 1 and row 1,
    // hence x -58 and y -75. Sixteen buttons end at y 15; further rows would move down towards the
    // exit button at y 120. A text given in `options` is overwritten by `caption`.
    void add(std::string_view caption, std::function<void()> action, ButtonOptions options = {}) {
        const int column = count_ % 4;
        const int row = count_ / 4;
        ++count_;
        options.text = caption;
        addAction(displayObject_main, "asset_ui/button_radio_off.png", {column * 115.0 - 173, row * 45.0 - 120},
                  std::move(action), options)
            .setScale(0.45);
    }

    void resetAndQuit() {
        shell.env.resetUserData();
        shell.platform.system.exit();
    }

    void restartAs(bool isTrial) {
        // Set before the change is requested, since the screens built from here on read the flag.
        // Going back to the logo runs the opening sequence again in the chosen mode.
        shell.env.setTrial(isTrial);
        shell.switcher.change(ContentType::CORPORATE);
    }

    void bgmTest() {
        // The counter lives in the environment, not in this screen, so leaving and coming back
        // continues the list. After the twelfth test the remainder is 0 and the list starts over.
        const MusicTest& test = MUSIC_TESTS[shell.env.musicTestsPlayed++ % MUSIC_TESTS.size()];
        shell.bgm.playBGM(test.track, test.next ? 0 : BGMPlayer::ENDLESS, 0, test.next);
    }

    Logger logger_;
    int count_ = 0;
};

} // namespace

std::unique_ptr<Content> createDebug(Shell& shell) {
    return std::make_unique<Debug>(shell);
}

} // namespace ombrax
