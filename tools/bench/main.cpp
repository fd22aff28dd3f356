// ombrax-bench: plays a recorded game and prints what it costs, each figure beside its target.

#include "lib/tarvel/base/controller.hpp"
#include "lib/tarvel/event/objectaddevent.hpp"
#include "lib/util/stringutil.hpp"
#include "platform/desktop/http.hpp"
#include "platform/desktop/window.hpp"
#include "playback.hpp"
#include "services/replayserver.hpp"
#include "tools/bench/measure.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/rig.hpp"

#include <execinfo.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

using namespace bench;
using namespace ombrax;

// Thrown as the text of an exception by readPlan, so it reaches stderr through the catch in main,
// and the process ends with a failure.
constexpr const char* USAGE = R"(usage: ombrax-bench [--short] [--window] [REPLAY]
  REPLAY    a whole recorded game (default: tests/replays/insane.json)
  --short   few samples of everything: shows that the benchmark works, not how fast the game is
  --window  only the processor's share in the game's own paced loop, which wants a real window (tools/bench/window)
The windows open offscreen unless SDL_VIDEODRIVER says otherwise.)";

// The defaults are the full run. The counts of games, launches, uploads, sittingGames and
// pacedRounds must be at least 1, as the measurements divide by them or take the first and last
// sample.
struct Plan {
    std::string replay = OMBRAX_SOURCE_DIR "/tests/replays/insane.json";
    int games = 20;
    int launches = 15;
    // Handed to the game's window as its divisor, so it must not be 0: with 500 the replay's
    // frames 0, 500, 1000 and so on are built and shown, and those between are only advanced.
    int drawEvery = 1;
    int crowdFrames = 300;
    int uploads = 5;
    int sittingGames = 50;
    int pacedRounds = 3;
    int pacedFrames = 600;
    bool isPacedOnly = false;
};

// The order of the arguments does not matter, and of several replays the last one counts.
Plan readPlan(std::span<char*> arguments) {
    Plan plan;
    for (const std::string_view argument : arguments) {
        if (argument == "--short") {
            // The whole plan is replaced, so what earlier arguments have set is carried over by
            // hand: "a.json --short" still plays a.json. A new field that an argument can set must
            // be carried over here too.
            plan = {.replay = plan.replay,
                    .games = 2,
                    .launches = 1,
                    .drawEvery = 500,
                    .crowdFrames = 6,
                    .uploads = 1,
                    .sittingGames = 2,
                    .pacedRounds = 1,
                    .pacedFrames = 10,
                    .isPacedOnly = plan.isPacedOnly};
        } else if (argument == "--window") {
            plan.isPacedOnly = true;
        } else if (argument.starts_with('-')) {
            // This takes in every unknown word with a dash, so "--help" ends here as well.
            throw std::runtime_error(USAGE);
        } else {
            plan.replay = argument;
        }
    }
    return plan;
}

void print(const std::string& figure, double value, const char* unit) {
    // Two decimals are for fractions below 100: 0.5 prints as 0.50, 12 as 12, and 123.4 as 123.
    std::printf("%-52s %10.*f %s\n", figure.c_str(), value < 100 && value != std::floor(value) ? 2 : 0, value, unit);
}

// Unit, bound, target and verdict are packed into one text that stands in the unit's place. The
// verdict is only printed: a missed target does not change the exit code.
void print(const std::string& figure, double value, const char* unit, const char* bound, double target, bool isMet) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%-9s %-8s %-6g %s", unit, bound, target, isMet ? "met" : "MISSED");
    print(figure, value, text.data());
}

void printAtMost(const std::string& figure, double value, const char* unit, double target) {
    // A value equal to the target meets it, which lets a target of 0 be met.
    print(figure, value, unit, "at most", target, value <= target);
}

double heapKibibytes() {
    const auto heap = mallinfo2();
    // Bytes in use in the allocator's arenas, and those it has mapped directly for large blocks.
    // Freed memory that the allocator keeps for itself is not in the sum, unlike in the resident
    // memory that measureSitting reads.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// The time of each display frame, but for those that start a stage or end the game.
std::vector<double> playThrough(drive::Rig& rig) {
    std::vector<double> steps;
    rig.show(ContentType::GAMEREPLAY);
    while (rig.app.game() != nullptr) {
        // Read before the step, as the step itself may move on to the next stage or end the game.
        // Both are then told apart from a plain frame by comparing afterwards.
        const int stage = rig.app.status.stage_current;
        const double step = millisecondsOf([&] { rig.step(); });
        if (rig.app.game() != nullptr && rig.app.status.stage_current == stage) steps.push_back(step);
    }
    return steps;
}

// One rig plays all the games, so whatever a game leaves behind is still there when the next one's
// heap is read.
void measureHeadless(const Plan& plan) {
    drive::Rig rig;
    rig.app.env.isHigh = true;
    // A file that cannot be read goes on as an empty text, and it is left to the replay's reader
    // to turn it down.
    if (!rig.app.replay.read(platform::readFile(plan.replay).value_or(""))) {
        throw std::runtime_error("cannot read a replay from " + plan.replay);
    }
    // A playback that departs from the recording would be timing a different game, so the alert
    // becomes an error and not a figure. The handle is held until the function ends, through every
    // game.
    const Handle onDrift = rig.app.dispatcher.listen(
        StatusEvent::REPLAY_ALERT, [&] { throw std::runtime_error(plan.replay + " was recorded under other rules"); });
    std::vector<double> rates;
    std::vector<double> slowSteps;
    std::vector<double> heaps;
    double frames = 0;
    for (int game = 0; game < plan.games; ++game) {
        {
            const double start = now();
            const std::vector<double> steps = playThrough(rig);
            frames = static_cast<double>(steps.size());
            // Frames for each second, from a time in milliseconds: 60,000 frames in 1,500 ms make
            // 40,000. The time includes the stage starts, which the count of frames leaves out, so
            // the rate errs on the low side.
            rates.push_back(frames * 1000 / (now() - start));
            slowSteps.push_back(percentile(steps, 99.9));
        }
        // The block above has ended, so its list of step times is freed and does not count as heap
        // of the game.
        heaps.push_back(heapKibibytes());
    }
    const double rate = percentile(rates, 50);
    print("the recorded game", frames, "frames");
    print("headless playback, one core", rate, "frames/s", "at least", 30'000, rate >= 30'000);
    // The percentile is taken within each game and then the median across the games, so that one
    // disturbed game does not decide the figure.
    printAtMost("one frame step, 99.9th percentile", percentile(slowSteps, 50), "ms", 0.5);
    print("heap after game 1", heaps.front(), "KiB");
    print("heap after game " + std::to_string(plan.games), heaps.back(), "KiB");
}

// Whole games one after another in one process, at low quality, from the title through the main menu to the ending
// and back.
void measureSitting(const Plan& plan) {
    // The lines begin and end on the title, which is what lets them be run again and again. The
    // first title is reached before the loop.
    constexpr std::string_view ONE_GAME[] = {
        "touch 1 began 240 160",
        "touch 1 ended 240 160",
        "until MAINMENU 3000",
        "step 200", // while its buttons fade in
        "press asset_ui/button_gamestart.png",
        "step 100",
        "press asset_ui/button_diff_normal.png",
        "until GAMEPLAY 3000",
        "pilot on",
        "until ENDING 400000",
        "until GAMEOVER 30000",
        "step 200",
        "press asset_ui/button_title.png",
        "until TITLE 30000",
        "step 200",
    };
    drive::Rig rig;
    drive::Driver driver(rig);
    const auto run = [&](std::string_view line) {
        const auto answer = driver.run(line);
        // Every line is checked, as a step that failed would leave the following ones running on
        // the wrong screen.
        if (answer.contains("error")) throw std::runtime_error(std::string(line) + ": " + answer["error"].dump());
    };
    run("set isHigh false");
    run("set isNoDeath true");
    run("until TITLE 3000");
    std::vector<double> resident;
    for (int game = 0; game < plan.sittingGames; ++game) {
        for (const std::string_view line : ONE_GAME) run(line);
        // Taken at the same place in every round, back on the title, so that a difference between
        // two samples is growth and not another screen's memory.
        resident.push_back(mebibytesOf("VmRSS:"));
    }
    print("resident memory after the 1st game of a sitting", resident.front(), "MiB");
    // Growth counts from the end of the first game, so what is loaded once and kept is not held
    // against the later ones. With a single game it is 0.
    printAtMost("  grown by game " + std::to_string(plan.sittingGames), resident.back() - resident.front(), "MiB", 5);
}

// Bullets that creep about in view and clear of the ship, so that every one is moved, tested and drawn in every frame.
struct CrowdCost {
    double step = 0; // microseconds
    double build = 0;
};

// The times are medians over one crowd in a rig of its own, so the crowds of two calls do not mix.
CrowdCost measureCrowd(const Plan& plan, int count) {
    drive::Rig rig;
    rig.app.env.isHigh = true;
    rig.showArena();
    for (int i = 0; i < count; ++i) {
        Param param{.angle = i * 7.0, .speed = 0.01};
        // x runs from 160 to 356 and y from 20 to 218; bullet 200 starts at 163, 21. As 197 and
        // 199 have no common factor, a pair of remainders comes back only after 39,203 bullets, so
        // even 5,000 all start in different places.
        rig.app.shell.post(ObjectAddEvent::ADD_TO_BULLET, EnemyType::BULLET_1, {160.0 + i % 197, 20.0 + i % 199},
                           param);
    }
    platform::Window& window = rig.headless.window();
    // Built once untimed, so that the first build with the new crowd is not among the samples.
    window.build();
    std::vector<double> steps;
    std::vector<double> builds;
    // Counts display frames, two to a sample: 300 frames give 150 samples of each kind.
    for (int frame = 0; frame < plan.crowdFrames; frame += 2) {
        steps.push_back(millisecondsOf([&] { rig.step(2); }) / 2); // collisions are tested every second frame
        builds.push_back(millisecondsOf([&] { window.build(); }));
    }
    // The label tells how many bullets are there after the run, not how many were asked for, so a
    // crowd that has shrunk shows in the output.
    const std::string crowd = std::to_string(rig.controller().field().ins_bullet.size()) + " bullets: ";
    print(crowd + "one frame step, median", percentile(steps, 50) * 1000, "us");
    print(crowd + "building the batches, median", percentile(builds, 50) * 1000, "us");
    return {percentile(steps, 50) * 1000, percentile(builds, 50) * 1000};
}

// Ten times the bullets may cost a little more than ten times as much, but no more.
void measureCrowds(const Plan& plan) {
    const CrowdCost few = measureCrowd(plan, 500);
    const CrowdCost many = measureCrowd(plan, 5000);
    // Where 500 bullets take 40 us, 5,000 may take up to 440.
    printAtMost("  5,000 bullets against 500, frame step", many.step / few.step, "times", 11);
    printAtMost("  5,000 bullets against 500, batches", many.build / few.build, "times", 11);
}

// The upload that the game would make of the recorded game, without what the pilot added beside it.
struct Upload {
    explicit Upload(const std::string& file) {
        // Parsing without exceptions gives a discarded value for broken text. That is no object,
        // so the header becomes null, and a missing file, broken text and a missing header all end
        // in the same error.
        auto game = nlohmann::json::parse(platform::readFile(file).value_or(""), nullptr, false);
        const auto header = game.is_object() ? game["header"] : nlohmann::json();
        if (!header.is_object()) throw std::runtime_error("cannot read a replay from " + file);
        // Comes after the header check, since erasing a key is an error on anything but an object,
        // and before the dump, which fixes the text that is uploaded.
        game.erase("proof");
        data = game.dump();
        revision = header.value("revision", "");
        name = header.value("userName", "");
        score = header.value("score", 0.0);
        difficulty = header.value("difficulty", 0);
    }

    // The same upload for the judge called directly, where form() is for the server, so both ways
    // are measured on the same game.
    [[nodiscard]] services::Claim claim() const {
        return {.revision = revision, .name = name, .score = score, .difficulty = difficulty, .data = data};
    }

    [[nodiscard]] std::string form() const {
        // Revision, name and data are free text, in which an & or = would otherwise cut a field
        // short. The other two are numbers.
        return "id=bench&revision=" + platform::percentEncode(revision) + "&name=" + platform::percentEncode(name) +
               "&score=" + numberText(score) + "&difficulty=" + std::to_string(difficulty) +
               "&data=" + platform::percentEncode(data);
    }

    std::string data;
    std::string revision;
    std::string name;
    double score = 0;
    int difficulty = 0;
};

void measureUploads(const Plan& plan) {
    // A game with the ships that its difficulty gives, as the judge takes no other.
    const Upload upload(OMBRAX_SOURCE_DIR "/tests/replays/easy.json");
    const double start = now();
    for (int i = 0; i < plan.uploads; ++i) {
        // The refusal is empty when the upload is taken. A refused one may have been judged only
        // in part, so its time would mean nothing.
        if (const auto refused = judgeUpload(upload.claim()).refusal) {
            throw std::runtime_error("upload refused: " + *refused);
        }
    }
    const double each = (now() - start) / plan.uploads;
    printAtMost("judging an upload of the recorded game, one core", each, "ms", 3000);
    // Turns milliseconds for one into a number for each second: 2,500 ms make 0.4.
    print("verified uploads a second, one core", 1000 / each, "");
    const double sevenStart = now(); // as many as the server's judges on a machine of fourteen cores
    {
        // The threads join as this list is destroyed, so the end of the block waits for the last
        // judge, and the clock is read after it.
        std::vector<std::jthread> judges;
        for (int i = 0; i < 7; ++i) judges.emplace_back([&upload] { (void)judgeUpload(upload.claim()); });
    }
    print("seven uploads judged at once, until the last", now() - sevenStart, "ms");

    // Lists asked for one after another while the server plays back 16 whole games sent at once.
    const platform::TemporaryFolder folder;
    // All come from one address, which would otherwise hold only a few connections at once.
    const services::ReplayServer server({.databaseFile = folder.path() + "/replays.db",
                                         .judge = judgeUpload,
                                         .limits = {.perAddress = 32},
                                         .uploadsWaiting = 16});
    const std::string base = server.origin() + "/ombrax_replay/";
    // Each call makes its own client, so the uploading threads and the listing one share none.
    const auto post = [&base](const std::string& file, std::string body) {
        platform::CurlHttp http;
        return http.requestBlocking(
            {.url = base + file, .method = platform::HttpRequest::Method::Post, .body = std::move(body)});
    };
    // Starts at 16 and counts down, so that the loop of lists cannot take threads that have not
    // yet begun for ones that have finished.
    std::atomic<int> uploading = 16;
    std::atomic<int> taken = 0;
    std::mutex refusalMutex;
    std::string refusal; // the last
    std::vector<std::jthread> uploaders;
    const double uploadStart = now();
    for (int i = 0; i < 16; ++i) {
        uploaders.emplace_back([&] {
            const platform::HttpResponse response = post("save.php", upload.form());
            taken += response.isSuccess() ? 1 : 0;
            if (!response.isSuccess()) {
                const std::lock_guard lock(refusalMutex);
                refusal = std::to_string(response.status) + " " + response.body;
            }
            // Counted down after a refusal too, or the loop of lists would go on to its upper
            // limit.
            --uploading;
        });
    }
    std::vector<double> lists;
    while (uploading > 0 && lists.size() < 100'000) {
        lists.push_back(millisecondsOf([&] { post("list.php", "limit=50&page=0&revision=" + upload.revision); }));
    }
    // Joins the uploaders. Only then is the time complete, and the refusal can be read without its
    // lock.
    uploaders.clear();
    const double uploadTime = now() - uploadStart;
    if (taken != 16) throw std::runtime_error("the server refused an upload of the recorded game: " + refusal);
    print("16 uploads at once, until the last is stored", uploadTime, "ms");
    print("  a list meanwhile, median", percentile(lists, 50), "ms");
    printAtMost("  a list meanwhile, slowest", percentile(lists, 100), "ms", 1000);
}

// What the windows have reported, by name.
struct Samples {
    std::map<std::string, std::vector<double>> named;

    // A name that no window has reported throws, and so ends the benchmark, instead of passing for
    // a figure of 0.
    [[nodiscard]] double at(const std::string& name, double percent) const {
        return percentile(named.at(name), percent);
    }
    [[nodiscard]] double median(const std::string& name) const { return at(name, 50); }
    [[nodiscard]] double most(const std::string& name) const { return at(name, 100); }
};

// Runs a program that lies beside this one, and adds its reports and its "launch" time to the samples.
void runWindow(std::vector<std::string> command, Samples& samples) {
    // The last part of the asset folder's path gives way to the program's name: /build/assets
    // would lead to /build/ombrax-bench-bare. This must come before the pointers are taken below,
    // as they point into these strings.
    command[0] = std::filesystem::path(platform::assetFolder()).replace_filename(command[0]);
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const platform::TemporaryFolder folder;
    const std::string output = folder.path() + "/figures";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its figures to a file, which is read after it has ended, so it never waits
    // for a reader while it is being timed. Its error messages still go to this process's stderr.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    pid_t child = 0;
    int status = 0;
    const double start = now();
    const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child is waited for only if it was started. A status other than 0 covers both a failing
    // exit code and an end by a signal.
    if (error != 0 || waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed");
    }

    std::ifstream lines(output);
    // Each line is a name and a number. Repeated names add to the same list, within a run and from
    // one run to the next if the samples are the same.
    for (std::string name; lines >> name;) lines >> samples.named[name].emplace_back();
    // The last firstFrameAt is this run's, as earlier runs may have left theirs before it. It is a
    // reading of the child's clock, so now() must count from the same origin in both processes:
    // 5180 less a start of 5000 is a launch of 180 ms.
    samples.named["launch"].push_back(samples.named.at("firstFrameAt").back() - start);
}

void measureWindows(const Plan& plan) {
    // The 0 keeps a video driver that the user has chosen, while the 1 below puts the dummy audio
    // driver in place of any other. The children inherit both.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const platform::TemporaryFolder data;
    Samples bare;
    Samples drawing;
    Samples launches;
    // Bare window and game take turns, so that a change in the machine's load falls on both sides
    // of the comparison.
    for (int i = 0; i < plan.launches; ++i) {
        runWindow({"ombrax-bench-bare"}, bare);
        runWindow({"ombrax-bench-game", data.path()}, launches);
    }
    // Kept apart from the bare samples, whose median peak is the base that the game is compared
    // with.
    runWindow({"ombrax-bench-bare", "--draw"}, drawing);
    print("launch to first frame, bare window", bare.median("launch"), "ms");
    print("launch to first frame, the game", launches.median("launch"), "ms");
    printAtMost("  against the bare window", launches.median("launch") / bare.median("launch"), "times", 1.3);

    // A list of its own, so that the launch of this playing run stays out of the launch median.
    Samples game;
    runWindow({"ombrax-bench-game", data.path(), plan.replay, std::to_string(plan.drawEvery)}, game);
    printAtMost("building the draw batches, 99th percentile", game.at("build", 99), "ms", 0.5);
    printAtMost("draw calls in a frame, 99th percentile", game.at("drawCalls", 99), "", 40);
    print("draw calls in a frame, most", game.most("drawCalls"), "");
    print("whole frame at 960 x 640, median", game.median("frame"), "ms");
    printAtMost("whole frame at 960 x 640, 99th percentile", game.at("frame", 99), "ms", 12);
    print("whole frame at 960 x 640, 99.9th percentile", game.at("frame", 99.9), "ms");
    print("slowest frame in play", game.most("frame"), "ms", "under", 16, game.most("frame") < 16);
    printAtMost("pictures decoded mid-stage", game.most("latecomers"), "", 0);
    print("slowest stage start", game.most("stageStart"), "ms");

    // The playing run reports this once, so the most is simply that one sample. The bare window
    // has one for each launch, hence its median.
    const double peak = game.most("peakMemory");
    print("peak memory, bare window", bare.median("peakMemory"), "MiB");
    print("peak memory, bare window that draws a rectangle", drawing.most("peakMemory"), "MiB");
    print("peak memory, the game", peak, "MiB");
    print("  of which textures", game.most("textureMemory"), "MiB");
    printAtMost("  above the bare window", peak - bare.median("peakMemory"), "MiB", 55);
    const double afterADay = game.most("peakMemoryAfterADay");
    print("peak memory, after downloading the longest replay taken", afterADay, "MiB");
    // Both peaks come from one process, and a peak does not fall, so the difference is what the
    // download needed beyond play, and 0 if it needed no more.
    printAtMost("  above the game's", afterADay - peak, "MiB", 100);
}

// In rounds, each of which starts the game anew: the processor's share is much what the software renderer takes.
void measurePaced(const Plan& plan) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const platform::TemporaryFolder data;
    Samples paced;
    for (int round = 0; round < plan.pacedRounds; ++round) {
        // All rounds add to the same samples. Each gives one processor share for a scene but many
        // intervals: 3 rounds of 3 * 600 frames in play make 5,400.
        runWindow({"ombrax-bench-game", data.path(), "--paced", plan.replay, std::to_string(plan.pacedFrames)}, paced);
    }
    // The variable is there to be read because it was given a value above if it had none.
    const std::string where = std::string(" in a window (") + std::getenv("SDL_VIDEODRIVER") + "), % of a core";
    printAtMost("processor, title" + where, paced.median("titleProcessor"), "%", 30);
    printAtMost("processor, main menu" + where, paced.median("menuProcessor"), "%", 30);
    printAtMost("processor, play" + where, paced.median("playProcessor"), "%", 70);
    print("interval between frames in play, 99th percentile", paced.at("playInterval", 99), "ms");
    // The single longest of all rounds, so one late frame anywhere is enough to miss the target.
    printAtMost("interval between frames in play, longest", paced.most("playInterval"), "ms", 25);
}

// A crash in one of the many threads that the benchmark runs says where it was, and then ends the process as before.
void sayWhereOnCrash() {
    constexpr int MOST_FRAMES = 64;
    // It captures nothing, as it has to become the plain function pointer that std::signal takes.
    static const auto onCrash = [](int signal) {
        std::array<void*, MOST_FRAMES> frames{};
        const int count = backtrace(frames.data(), MOST_FRAMES);
        // Writes straight to the descriptor without asking for memory, as the crash may have come
        // from a broken heap.
        backtrace_symbols_fd(frames.data(), count, STDERR_FILENO);
        // The default must be back before the signal is raised again, or the handler would be
        // entered anew. The process then ends by the same signal, which its parent can see.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    };
    std::array<void*, 1> warmUp{}; // the first call loads what it needs, which a crashed process may not manage
    backtrace(warmUp.data(), 1);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, +onCrash);
}

} // namespace

int main(int argc, char** argv) {
    // Set before anything is printed. Each figure then appears as soon as its line is complete,
    // even when the output goes to a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    sayWhereOnCrash();
    try {
        const Plan plan = readPlan({argv + 1, argv + argc});
        if (plan.isPacedOnly) {
            measurePaced(plan);
            return EXIT_SUCCESS;
        }
        // The parts print as they go, so when one throws, the figures before it stand and the
        // parts after it are not run.
        measureHeadless(plan);
        measureSitting(plan);
        measureCrowds(plan);
        measureUploads(plan);
        measureWindows(plan);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
