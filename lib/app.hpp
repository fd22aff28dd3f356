// The application: one of everything, built in start-up order on whichever platform it is given.
#pragma once

#include "lib/net/gamefication.hpp"
#include "lib/tarvel/base/classes.hpp"
#include "lib/tarvel/base/replay.hpp"
#include "lib/tarvel/content/contentmanager.hpp"
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "lib/tarvel/sound/seplayer.hpp"
#include "lib/util/setup.hpp"

namespace ombrax {

class GameContent;
class SimpleFPS;

class App {
public:
    // Asks for the first screen: at once, or when the request for a user id has ended.
    App(const platform::Platform& platform, const Setup& setup);
    ~App();

    const platform::Platform platform;
    Log log;
    Env env;
    Dispatcher dispatcher;
    UniqueID ids;
    VisualRandom visual;
    MathUtil math;
    SEPlayer se;
    BGMPlayer bgm;
    const Toolkit toolkit;
    Gamefication gamefication;
    Status status;
    Replay replay;
    Classes classes;
    ContentManager switcher;
    Shell shell;

    // The play or replay screen, while one is shown.
    [[nodiscard]] GameContent* game() const;

private:
    void showMeter();
    void watchSaves();
    void tellThatSavesFail();
    void tellWhatCannotBeRead();
    void getUserID();
    void startScreens();
    void relay(platform::SystemEvent event);
    void onKey(platform::KeyEvent& event);

    Logger logger_;
    std::unique_ptr<SimpleFPS> meter_;
    Handle userIDRequest_;
    Handle onSystemEvent_;
    Handle onKey_;
    Handle quitAlert_;
    Handle saveFailure_;
    Handle noticeWaiting_;
    Handle watchingReads_;
    std::size_t unreadableTold_ = 0;
};

} // namespace ombrax
