// The game as `main` starts it, but unpaced and timed: `ombrax-bench-game DATA [REPLAY EVERY]` shows its first frame,
// and then plays the replay, drawing one frame in so many.

#include "launch.hpp"
#include "lib/app.hpp"
#include "lib/tarvel/content/gamecontent.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/desktop/window.hpp"
#include "platform/files.hpp"
#include "tools/bench/finish.hpp"
#include "tools/bench/measure.hpp"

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

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 2 && argc != 4) throw std::runtime_error("this is a part of ombrax-bench");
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
        app.env.isHigh = true;
        if (!app.replay.read(platform::readFile(argv[2]).value_or(""))) throw std::runtime_error("not a replay");
        play(desktop, app, std::stoi(argv[3]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
