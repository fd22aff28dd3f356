// The game as `main` starts it, but unpaced and timed: `ombrax-bench-game DATA [REPLAY EVERY]` shows its first frame,
// and then plays the replay, drawing one frame in so many. With `--paced REPLAY FRAMES` it runs the game's own loop
// instead, and reports the processor's share of the time on the title, in the main menu and in play.

#include "launch.hpp"
#include "lib/app.hpp"
#include "lib/tarvel/content/gamecontent.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/desktop/window.hpp"
#include "platform/files.hpp"
#include "tools/bench/finish.hpp"
#include "tools/bench/measure.hpp"

#include <sys/resource.h>

#include <set>

namespace {

using namespace bench;
using namespace ombrax;

void show(platform::Window& window) {
    window.submit();
    window.present();
    finishDrawing();
}

void passOpeningScreens(platform::Desktop& desktop, const App& app) {
    while (app.switcher.currentType() != ContentType::TITLE || app.switcher.isCurtainShown()) {
        desktop.advance();
        desktop.window().build();
    }
    show(desktop.window());
}

void play(platform::Desktop& desktop, App& app, int every) {
    platform::Window& window = desktop.window();
    std::set<const platform::Picture*> latecomers;
    report("stageStart", millisecondsOf([&] { app.switcher.show(ContentType::GAMEREPLAY); }));
    for (int frame = 0; app.game() != nullptr; ++frame) {
        const int stage = app.status.stage_current;
        const double step = millisecondsOf([&] { desktop.advance(); });
        if (app.game() == nullptr) break;
        if (app.status.stage_current != stage) {
            report("stageStart", step);
        } else if (frame % every == 0) {
            const double build = millisecondsOf([&] { window.build(); });
            const double whole = step + build + millisecondsOf([&] { show(window); });
            report("frame", whole);
            report("build", build);
            report("drawCalls", static_cast<double>(window.drawList().batches().size()));
            report("textureMemory", static_cast<double>(window.textures().bytesUsed()) / (1 << 20));
            latecomers.insert(window.textures().latecomers().begin(), window.textures().latecomers().end());
        }
    }
    report("latecomers", static_cast<double>(latecomers.size()));
    report("peakMemory", peakMebibytes());
    for (const platform::Picture* picture : latecomers)
        std::fprintf(stderr, "decoded late: %s\n", picture->path.c_str());
}

// Of every thread of the process, in milliseconds.
double processorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](timeval time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// What the paced loop shows, each for so many display frames after it has settled.
struct Scene {
    std::string name;
    int settling = 0;
    int frames = 0;
    std::function<void()> enter;
};

void runPaced(platform::Desktop& desktop, std::span<const Scene> scenes) {
    std::size_t scene = 0;
    int frame = -1;
    double last = 0;
    double startedAt = 0;
    double processorAt = 0;
    desktop.run([&] {
        const double at = now();
        const Scene& shown = scenes[scene];
        if (++frame == 0) shown.enter();
        if (frame == shown.settling) startedAt = at, processorAt = processorTime();
        if (frame > shown.settling) report((shown.name + "Interval").c_str(), at - last);
        last = at;
        if (frame == shown.settling + shown.frames) {
            report((shown.name + "Processor").c_str(), 100 * (processorTime() - processorAt) / (at - startedAt));
            ++scene;
            frame = -1;
        }
        return scene == scenes.size();
    });
}

void pace(platform::Desktop& desktop, App& app, const std::string& replay, int frames) {
    const auto enterMenu = [&] { app.switcher.show(ContentType::MAINMENU); };
    const auto enterPlay = [&] {
        app.env.isHigh = true;
        if (!app.replay.read(platform::readFile(replay).value_or(""))) throw std::runtime_error("not a replay");
        app.switcher.show(ContentType::GAMEREPLAY);
    };
    // They settle once the screens have faded in, and the stage has started.
    const Scene scenes[] = {
        {"title", 150, frames, [] {}},
        {"menu", 200, frames, enterMenu},
        {"play", 30, 3 * frames, enterPlay},
    };
    runPaced(desktop, scenes);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const bool isPaced = argc == 5 && argv[2] == std::string_view("--paced");
        if (argc != 2 && argc != 4 && !isPaced) throw std::runtime_error("this is a part of ombrax-bench");
        const platform::Options options{.dataFolder = argv[1]};
        const Launch launch(options);
        platform::Desktop desktop(
            VIEWPORT, {.title = "Ombrax", .dataFolder = options.dataFolder, .halfScalePictures = HALF_SCALE_PICTURES});
        App app(desktop.platform(), launch.setup());
        desktop.advance();
        desktop.window().build();
        show(desktop.window());
        report("firstFrameAt", now());
        if (argc == 2) return EXIT_SUCCESS;

        passOpeningScreens(desktop, app);
        if (isPaced) {
            pace(desktop, app, argv[3], std::stoi(argv[4]));
            return EXIT_SUCCESS;
        }
        app.env.isHigh = true;
        if (!app.replay.read(platform::readFile(argv[2]).value_or(""))) throw std::runtime_error("not a replay");
        play(desktop, app, std::stoi(argv[3]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
