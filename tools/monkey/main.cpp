// ombrax-monkey DEVICE SEED FRAMES: random fingers, suspensions and back keys on every screen. It is meant to run
// under the sanitizers, and the same arguments repeat a run.

#include "tools/drive/rig.hpp"

#include <iostream>
#include <random>

namespace {

using namespace ombrax;
using platform::SystemEvent;

// Every decision draws from the one generator, so the order and number of draws are part of what a
// seed means. An added or moved oneIn gives every seed a different run.
class Monkey {
public:
    Monkey(platform::Options options, unsigned seed) : options_(std::move(options)), random_(seed) {}

    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The first frame has no rig yet, so it starts the application the same way as a frame
            // after an exit.
            if (!rig_ || rig_->headless.system.hasExited) relaunch();
            if (oneIn(2500)) jump();
            if (oneIn(3000)) cheat();
            if (oneIn(1500))
                rig_->headless.send(oneIn(2) ? SystemEvent::ApplicationSuspend : SystemEvent::ApplicationResume);
            if (oneIn(6000)) rig_->headless.pressKey("back");
            for (std::size_t finger = 0; finger < fingers_.size(); ++finger) fidget(finger);
            // All events of this frame are sent before the step. The screen is counted after it,
            // and a frame without a current screen is not counted.
            rig_->step();
            if (const auto screen = rig_->app.switcher.currentType()) ++framesOn_[recordOf(*screen).name];
        }
    }

    // False when a picture, font or sound was missing.
    [[nodiscard]] bool report() const {
        // This needs a rig, so run must have had at least one frame. The counts add up over all
        // relaunches.
        for (const auto& [screen, frames] : framesOn_) std::cout << screen << ' ' << frames << '\n';
        for (const std::string& path : rig_->headless.missing()) std::cout << "missing " << path << '\n';
        return rig_->headless.missing().empty();
    }

private:
    // Gives 0 to limit - 1, and limit must be above zero. The plain remainder keeps runs the same
    // across standard libraries, which std::uniform_int_distribution does not promise.
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    bool oneIn(int count) { return below(count) == 0; }

    void relaunch() {
        // Assigning alone would build the new rig while the old one still exists.
        rig_.reset();
        rig_ = std::make_unique<drive::Rig>(options_);
        // The new rig has seen no finger go down, so none may move or lift in it before it has
        // begun.
        fingers_ = {};
    }

    // Chance alone would seldom get as far as the later screens and stages.
    void jump() {
        Env& env = rig_->app.env;
        rig_->app.switcher.close();
        env.setTrial(oneIn(4));
        env.startStage = 1;
        // Play starts at stage 1 of the list, so turning the list picks the stage: with five
        // stages and a draw of 2, the order 1 2 3 4 5 becomes 3 4 5 1 2. Later jumps turn the
        // already turned list.
        std::rotate(env.stageData.begin(), env.stageData.begin() + below(env.stageTotal()), env.stageData.end());
        env.difficulty = DIFFICULTIES.at(static_cast<std::size_t>(below(5)));
        env.isShortStage = oneIn(2);
        env.isHigh = !oneIn(3);
        env.isHitVisible = oneIn(5);
        const auto& screens = TypeTable<ContentType>::records;
        const auto screen = screens.at(static_cast<std::size_t>(below(static_cast<int>(screens.size())))).type;
        // Gameplay gets a third of the jumps on top of its even share of the rest.
        rig_->app.switcher.show(oneIn(3) ? ContentType::GAMEPLAY : screen);
    }

    // Opens the panels that only a long game, or no button, leads to.
    void cheat() {
        Dispatcher& dispatcher = rig_->app.dispatcher;
        if (oneIn(2)) return dispatcher.send(StatusEvent::STAGE_CLEAR_DISPLAY);
        if (!rig_->app.status.isPauseEnable) return;
        dispatcher.send(StatusEvent::PAUSE);
        dispatcher.send(oneIn(2) ? StatusEvent::KEY_CONFIG : StatusEvent::KEY_LAYOUT);
    }

    // An empty place means the finger is up. A finger sends at most one event a frame; the first
    // goes down about once in 12 idle frames, the others once in 90, so several at once stay the
    // rarer case.
    void fidget(std::size_t finger) {
        std::optional<Point>& at = fingers_.at(finger);
        // Reads the finger's place, which must therefore be set before Began and cleared only
        // after Ended or Cancelled.
        const auto touch = [&](TouchPhase phase) {
            rig_->headless.touch({static_cast<int>(finger), phase, at->x, at->y});
        };
        if (!at) {
            if (!oneIn(finger == 0 ? 12 : 90)) return;
            at = Point{static_cast<double>(below(config::contentWidth)),
                       static_cast<double>(below(config::contentHeight))};
            touch(TouchPhase::Began);
        } else if (oneIn(8)) {
            touch(oneIn(10) ? TouchPhase::Cancelled : TouchPhase::Ended);
            at.reset();
        } else if (oneIn(3)) {
            // A reach of 10 draws from 21 values and gives steps of -10 to 10. Nothing holds the
            // finger inside the content area, so touches outside it occur too.
            const int reach = oneIn(20) ? 300 : 10;
            at->x += below(2 * reach + 1) - reach;
            at->y += below(2 * reach + 1) - reach;
            touch(TouchPhase::Moved);
        }
    }

    platform::Options options_;
    std::mt19937 random_;
    std::unique_ptr<drive::Rig> rig_;
    std::array<std::optional<Point>, 4> fingers_;
    std::map<std::string_view, int> framesOn_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: ombrax-monkey desktop|ios|android SEED FRAMES\n";
        return EXIT_FAILURE;
    }
    // Declared before the monkey and so destroyed after it, which keeps the folder for as long as
    // a rig may use it.
    const platform::TemporaryFolder data;
    const std::array<const char*, 2> device{"--device", argv[1]};
    Monkey monkey(platform::readOptions(device, {}, data.path()), static_cast<unsigned>(std::stoul(argv[2])));
    monkey.run(std::stoi(argv[3]));
    return monkey.report() ? EXIT_SUCCESS : EXIT_FAILURE;
}
