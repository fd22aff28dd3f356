// The game as `main` starts it, but unpaced and timed: `ombrax-bench-game DATA [REPLAY EVERY]` shows its first frame,
// and then plays the replay, drawing one frame in so many. With `--paced REPLAY FRAMES` it runs the game's own loop
// instead, and reports the processor's share of the time on the title, in the main menu and in play.

#include "launch.hpp"
#include "lib/app.hpp"
#include "lib/tarvel/base/replayrecord.hpp"
#include "lib/tarvel/content/gamecontent.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/desktop/window.hpp"
#include "platform/dialogs.hpp"
#include "platform/files.hpp"
#include "tools/bench/finish.hpp"
#include "tools/bench/measure.hpp"

#include <httplib.h>
#include <sys/resource.h>

#include <set>
#include <thread>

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

// Sends a replay as long as a day of play can record, made up as it goes out, so that this process holds none of it.
class DayLongReplay {
public:
    DayLongReplay() {
        server_.Post(".*", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "application/json",
                [part = std::size_t{0}, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                    return write(part, sent, sink);
                });
        });
        origin_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1")) + "/";
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    DayLongReplay(const DayLongReplay&) = delete;
    DayLongReplay& operator=(const DayLongReplay&) = delete;
    ~DayLongReplay() {
        server_.stop();
        thread_.join();
    }

    [[nodiscard]] const std::string& origin() const { return origin_; }

private:
    static constexpr std::size_t BLOCK = 4096;

    // In each list, an entry for every frame of the day.
    static bool write(std::size_t& part, std::size_t& sent, httplib::DataSink& sink) {
        static constexpr std::string_view OPENINGS[] = {
            R"({"header":{"revision":"1.00","difficulty":1,"score":0,"userName":"day"},"stage1":{"posx":[)",
            R"(],"posy":[)", R"(],"button1":[)", R"(],"shoot":[)", R"(],"randomcheck":[)"};
        static constexpr std::string_view ENTRIES[] = {"390", "230", "true", "true", "10000"};
        static constexpr std::size_t RANDOM_CHECKS = std::size(OPENINGS) - 1;
        if (part == std::size(OPENINGS)) {
            sink.write("]}}", 3);
            sink.done();
            return true;
        }
        const std::size_t count = part == RANDOM_CHECKS ? FRAMES_IN_A_DAY / 300 : FRAMES_IN_A_DAY;
        std::string block = sent == 0 ? std::string(OPENINGS[part]) : "";
        for (; sent < count && block.size() < BLOCK; ++sent) {
            if (sent > 0) block += ',';
            block += ENTRIES[part] == "true" && sent % 2 == 1 ? std::string_view("false") : ENTRIES[part];
        }
        if (sent == count) sent = 0, ++part;
        return sink.write(block.data(), block.size());
    }

    httplib::Server server_;
    std::string origin_;
    std::thread thread_;
};

// What it costs to download a replay at the largest size taken, from a server that means harm.
void downloadADay(platform::Desktop& desktop, App& app) {
    const DayLongReplay server;
    app.env.server = server.origin();
    app.replay.downloadReplay("1");
    const double end = now() + 120'000;
    while (app.platform.dialogs.isActivityIndicatorShown() && now() < end) desktop.advance();
    if (app.replay.datas().header.userName != "day") throw std::runtime_error("the day-long replay was not taken");
    report("peakMemoryAfterADay", peakMebibytes());
}

} // namespace

int main(int argc, char** argv) {
    platform::useGameHeap(); // as the game's own main does, so that its memory is measured
    try {
        const bool isPaced = argc == 5 && argv[2] == std::string_view("--paced");
        if (argc != 2 && argc != 4 && !isPaced) throw std::runtime_error("this is a part of ombrax-bench");
        const platform::Options options{.dataFolder = argv[1]};
        Launch launch(options, Launch::Serving::WhenAsked);
        platform::Desktop desktop(VIEWPORT, {.title = "Ombrax",
                                             .dataFolder = options.dataFolder,
                                             .halfScalePictures = HALF_SCALE_PICTURES,
                                             .afterFirstFrame = [&launch] { launch.serve(); }});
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
        downloadADay(desktop, app);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
