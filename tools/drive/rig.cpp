/*
 * Puts the application on the headless platform and gives its driver a handle on both.
 * Construction starts the application and settles its first requests; after that, time passes
 * through step, where the pilot, if there is one, touches before the frame runs. The screen calls
 * check what they need before they switch, and the lookups reach into the game that is shown.
 */
#include "tools/drive/rig.hpp"

#include "lib/tarvel/content/gamecontent.hpp"
#include "lib/tarvel/stage/debug/teststages.hpp"
#include "tools/drive/state.hpp"

namespace ombrax::drive {
namespace {

class Arena final : public StageModule {
public:
    using StageModule::StageModule;

    void run(int /*frame*/) override {}
};

platform::Options withDataFolder(platform::Options options, const std::string& fallback) {
    if (options.dataFolder.empty()) options.dataFolder = fallback;
    return options;
}

} // namespace

// Members are built in the order of their declaration, and each one here uses those before it:
// folder, options, launch, platform, application. The pilot is declared last and so goes first,
// while the platform can still take its lifted fingers.
Rig::Rig(platform::Options options)
    : options_(withDataFolder(std::move(options), temporary_.path())), launch_(options_),
      headless(VIEWPORT, {.device = options_.device,
                          .dataFolder = options_.dataFolder,
                          .isNetworkReal = true,
                          .halfScalePictures = HALF_SCALE_PICTURES}),
      app(headless.platform(), launch_.setup()) {
    // The test stages have to be in the class table before the start event goes out.
    addTestStages(app.classes);
    if (const auto& aside = launch_.storeUnreadable()) headless.platform().storage.tellUnreadable(*aside);
    headless.send(platform::SystemEvent::ApplicationStart);
    headless.finishRequests();
}

void Rig::setPilot(bool isOn, bool holdsFire) {
    if (!isOn) pilot_.reset();
    // A pilot that is already on stays as it is, and a different holdsFire is ignored until it has
    // been switched off.
    if (isOn && !pilot_) pilot_.emplace(headless, app, holdsFire);
}

void Rig::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (pilot_) pilot_->step();
        headless.step();
    }
    // The twin notes each sound for the tests that read it, and a rig may play for hours.
    headless.audio.playedSounds.clear();
    headless.audio.playedStreams.clear();
}

bool Rig::runUntil(ContentType content, int frames) {
    const auto isThere = [&] { return app.switcher.currentType() == content && !app.switcher.isCurtainShown(); };
    // Looks before it steps, so a screen that is already there costs no frame and 0 frames is a
    // plain test.
    for (; frames > 0 && !isThere(); --frames) step();
    return isThere();
}

void Rig::show(ContentType content) {
    const bool isGame = content == ContentType::GAMEPLAY || content == ContentType::GAMEREPLAY;
    if (isGame && app.env.startStage > app.env.stageTotal())
        throw std::runtime_error("startStage is past the last stage");
    // A game that is being played becomes the held replay as its screen closes.
    if (content == ContentType::GAMEREPLAY && !app.replay.enabled() && !app.env.isGamePlay) {
        throw std::runtime_error("no replay is held");
    }
    app.switcher.show(content);
}

void Rig::showArena() {
    const int stage = app.env.startStage;
    if (stage > app.env.stageTotal()) throw std::runtime_error("startStage is past the last stage");
    // Stages count from 1 and stageData from 0.
    auto& factory = app.classes.stages[app.env.stageData.at(static_cast<std::size_t>(stage - 1))];
    // The empty stage stands in for this one call of show; putting the factory back gives later
    // games the real stage.
    const auto real = std::exchange(factory, [stage](World&) { return std::make_unique<Arena>(stage); });
    show(ContentType::GAMEPLAY);
    factory = real;
}

Controller& Rig::controller() const {
    if (!app.game()) throw std::runtime_error("no game is shown");
    return app.game()->controller();
}

GameObject& Rig::object(int id) const {
    for (const NamedList& named : OBJECT_LISTS) {
        for (GameObject& object : (controller().field().*named.list).firstToLast()) {
            // The reference is to the live object in its list, so changes act on the game.
            if (object.id == id) return object;
        }
    }
    throw std::runtime_error("no object has the id " + std::to_string(id));
}

} // namespace ombrax::drive
