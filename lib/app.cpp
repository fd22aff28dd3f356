/*
 * Builds the game's parts, finds out who the player is and then hands over to the first screen. A
 * player whose id is still the default one waits for a request to the server, which leads on to
 * the screens whether it succeeds or not; otherwise they start at once. From then on the system's
 * events are passed to the dispatcher, and each frame looks for saved files that could not be
 * read. Notices about saved data are held back while a game is being played.
 */
#include "lib/app.hpp"

#include "lib/tarvel/content/gamecontent.hpp"
#include "lib/tarvel/registry/registry.hpp"
#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/simplefps.hpp"
#include "platform/dialogs.hpp"
#include "platform/display.hpp"
#include "platform/http.hpp"
#include "platform/scheduler.hpp"
#include "platform/storage.hpp"

#include <algorithm>
#include <ctime>
#include <span>

namespace ombrax {
namespace {

constexpr int USER_ID_TIMEOUT = 3000;
// An alert shows ten lines of its message: the folder, two files and the last word fit in them, also where the
// folder's name and each file take three. More follow in alerts of their own.
constexpr std::size_t FILES_AN_ALERT = 2;

// Returns the log it was given, so that the constructor can write the banner inside its
// initialiser list, before env is built with that log.
Log& withBanner(Log& log) {
    std::array<char, 64> date{};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::strftime(date.data(), date.size(), "%c", localtime_r(&now, &local));
    const std::string rule(30, '-');
    const Logger logger = log.create("main");
    logger.error("\n\n\n", rule, " DEBUG START at ", date.data(), " ", rule, "\n");
    // One line at each level shows which of them the log's threshold lets through.
    logger.debug("this is debug.");
    logger.info("this is info.");
    logger.warn("this is warn.");
    logger.error("this is error.");
    return log;
}

} // namespace

// Members are built in the order of their declaration, not of this list, so a part may use only
// those declared above it. The switcher and the shell need each other: shell is not built yet when
// the switcher receives it, so the switcher's constructor may hold on to it but not use it.
App::App(const platform::Platform& host, const Setup& setup)
    : platform(host), log(host.system, setup.logThreshold, setup.setting("previewServer", setup.serverHost())),
      env(platform, withBanner(log), setup), se(host.audio, host.scheduler, dispatcher, env),
      bgm(host.audio, dispatcher, log, env), toolkit{host.display, host.scheduler, host.assets, dispatcher, log, env,
                                                     ids,          visual,         se,          bgm},
      gamefication(platform, dispatcher, log, env), status(toolkit, gamefication),
      replay(platform, toolkit, status, gamefication), classes(gameClasses(log)),
      switcher(toolkit, shell), shell{{toolkit, status, math}, platform, gamefication, replay, switcher, classes},
      logger_(log.create("main")) {
    logger_.debug("env.isSimulator : ", env.isSimulator);
    logger_.debug("env.screen_width  : ", env.screen_width);
    logger_.debug("env.screen_height : ", env.screen_height);
    logger_.debug("env.isHigh -> ", env.isHigh);
    platform.display.isMultitouch = true;
    platform.display.isStatusBarHidden = true;
    if (env.isDebugMode) showMeter();
    // Comes before the user id is asked for, as the id in the reply is saved and that save can
    // fail too.
    watchSaves();

    if (env.userData.userID == env.defaultData.userID) {
        logger_.debug("no user id yet");
        getUserID();
    } else {
        logger_.debug("the user id is held");
        startScreens();
    }
    if (env.isAndroid) onKey_ = platform.system.onKey.listen([this](platform::KeyEvent& event) { onKey(event); });
}

// Closes the screen while all members still exist; left to their destructors, shell would be gone
// before switcher, being declared after it.
App::~App() {
    status.isSecessioned = true; // a game cut short by the application's end is not a finished one
    switcher.close();
}

// Null when no screen is up or when the current one is of another kind.
GameContent* App::game() const {
    return dynamic_cast<GameContent*>(switcher.current());
}

void App::showMeter() {
    meter_ = std::make_unique<SimpleFPS>(toolkit, platform.system);
    meter_->displayObject.y = env.visible.b - 13 + ajustset(env).meter;
    platform.display.stage.insert(meter_->displayObject);
}

// Once a run. An alert in the middle of play would take the player's touches, so there it waits for the game's end.
void App::watchSaves() {
    // Where saving is impossible from the start there is no failure to wait for, so the player is
    // told without one.
    if (!platform.storage.canSave()) return tellThatSavesFail();
    saveFailure_ = platform.storage.onSaveFailed.listen([this] { tellThatSavesFail(); });
}

void App::tellThatSavesFail() {
    saveFailure_.cancel();
    if (env.isGamePlay) {
        // Looks again on each frame and calls this method anew once play is over; that second call
        // passes the test above and cancels this listener.
        noticeWaiting_ = platform.scheduler.enterFrame.listen([this] {
            if (!env.isGamePlay) tellThatSavesFail();
        });
        return;
    }
    noticeWaiting_.cancel();
    logger_.error("saves fail in ", platform.storage.place());
    platform.dialogs.showAlert({"Progress Cannot Be Saved",
                                "Nothing can be written in " + platform.storage.place() +
                                    ". You can play on, but new scores, achievements and settings will not be kept.",
                                {"OK"}});
}

// Each file once, when a screen is up and no game is being played.
void App::tellWhatCannotBeRead() {
    const std::vector<platform::Unreadable>& files = platform.storage.unreadable();
    if (files.size() == unreadableTold_ || env.isGamePlay || !switcher.current() || switcher.isCurtainShown()) return;
    // Marks the files as told and takes only the new ones: with 5 files of which 2 were told, the
    // last 3. This relies on the list growing at its end only, since the count serves as an index
    // into it.
    const auto untold = std::span(files).subspan(std::exchange(unreadableTold_, files.size()));
    for (std::size_t first = 0; first < untold.size(); first += FILES_AN_ALERT) {
        // Three untold files make one alert of two and one of one.
        const auto told = untold.subspan(first, std::min(FILES_AN_ALERT, untold.size() - first));
        std::string message = "In " + platform.storage.place() + ":";
        for (const platform::Unreadable& file : told) {
            logger_.error("cannot read ", file.name,
                          file.keptAs.empty() ? ": " + file.why : ", kept as " + file.keptAs);
            message += file.keptAs.empty()
                           ? "\n" + file.name + " cannot be read (" + file.why + "); it is left as it is."
                           : "\n" + file.name + " is damaged; it is kept beside as " + file.keptAs + ".";
        }
        platform.dialogs.showAlert(
            {"Saved Data Cannot Be Read",
             message + (told.size() == 1 ? "\nThe game goes on without it." : "\nThe game goes on without them."),
             {"OK"}});
    }
}

void App::getUserID() {
    logger_.warn("getUserID");
    const platform::HttpRequest request{.url = env.server + "getid.php",
                                        .method = platform::HttpRequest::Method::Post,
                                        .timeout = USER_ID_TIMEOUT,
                                        .maxSize = MAX_USER_ID_REPLY_BYTES};
    userIDRequest_ = platform.http.request(request, [this](const platform::HttpResponse& response) {
        logger_.warn("getUserIDHandler : ", response.isError ? "Network error!" : "RESPONSE: ", response.body);
        // A failed request or a reply that cannot be parsed leaves the default id in place, and
        // the constructor asks again whenever it finds that one.
        if (const auto id = response.isSuccess() ? parseUserIDReply(response.body) : std::nullopt) {
            env.userData.userID = *id;
            env.saveUserData();
        }
        startScreens();
    });
}

void App::startScreens() {
    switcher.change(env.startContent, ContentManager::BLACK_AT_ONCE);
    onSystemEvent_ = platform.system.onSystemEvent.listen([this](platform::SystemEvent event) { relay(event); });
    watchingReads_ = platform.scheduler.enterFrame.listen([this] { tellWhatCannotBeRead(); });
}

void App::relay(platform::SystemEvent event) {
    const auto send = [this](std::string_view type, StatusEvent::Name name) {
        logger_.debug("onSystemEvent : ", type);
        dispatcher.send(name);
    };
    switch (event) {
    case platform::SystemEvent::ApplicationStart: return send("applicationStart", StatusEvent::APP_START);
    case platform::SystemEvent::ApplicationExit: return send("applicationExit", StatusEvent::APP_EXIT);
    case platform::SystemEvent::ApplicationSuspend: return send("applicationSuspend", StatusEvent::APP_SUSPEND);
    case platform::SystemEvent::ApplicationResume: return send("applicationResume", StatusEvent::APP_RESUME);
    }
}

void App::onKey(platform::KeyEvent& event) {
    if (event.keyName != "back") return;
    event.isHandled = true;
    quitAlert_ = platform.dialogs.ask({"Quit App?", "", {"OK", "Cancel"}}, [this](std::size_t button) {
        // Buttons count from 0 in the order listed, so 0 is OK; Cancel does nothing.
        if (button == 0) platform.system.exit();
    });
}

} // namespace ombrax
