// The stage runner: plays a script frame by frame, and holds the events that every stage has.
#pragma once

#include "lib/tarvel/base/stagemodule.hpp"
#include "lib/tarvel/base/status.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "lib/tarvel/stage/common/script.hpp"
#include "lib/tarvel/type/soundtype.hpp"

#include <map>

namespace ombrax {

class Stage : public StageModule {
public:
    void run(int frame) final;

    // The script's own time, which loops and a change of scene move.
    [[nodiscard]] int frames() const { return frames_; }
    // The next `run` plays this frame; the speeds stay as they are until a key.
    void gotoFrame(int frame) { frames_ = frame - 1; }
    // Runs one of this stage's events, as a script entry would.
    void call(StageEvent event) { stageEvent_.at(event)(); }

protected:
    struct Card {
        int stage_id;
        BulletColor bullet_color;
        SoundType music;
        SoundType bossMusic;
        Outline outline;
    };

    Stage(World& world, const Card& card);

    // Sends the first background layers.
    virtual void startStage() = 0;
    virtual void onShortStage() {}

    // Gives the stage an event, or replaces one.
    void define(StageEvent event, std::function<void()> effect) { stageEvent_[event] = std::move(effect); }
    void defineAsSend(StageEvent event, StatusEvent::Name name);
    void defineBulletChanges();

    template <class Listener>
    void listen(StatusEvent::Name name, Listener listener) {
        listeners_.push_back(world.dispatcher.listen(name, std::move(listener)));
    }

    // Both need the stage's events defined, and throw a ScriptError for a script that cannot run.
    void check(const Sequence& sequence) const;
    // Takes the first script and puts the opening events at its frames 1 to 4.
    void open(Sequence sequence);
    // Plays another script from its frame 1. Never from inside `run`.
    void changeScript(Sequence sequence);

    void send(Request request);
    void addLayer(ObjectAddEvent::Name name, BackgroundType layer, Point at = {}) const;
    // The sceneries that the trial stage shares with the others.
    void showDawn() const;
    void showStorm() const;
    void playFanfareThen(SoundType next) const;

    static constexpr Point CENTER{command::W / 2, command::H / 2};

    World& world;
    bool isCreared = false; // stops the scroll keys

private:
    void debugStartPoint(int shortStage);

    Sequence sequence_;
    std::map<StageEvent, std::function<void()>> stageEvent_;
    std::vector<Handle> listeners_;
    int frames_ = 0;
    bool isStarted_ = false;
};

} // namespace ombrax
