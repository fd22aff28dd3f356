// ombrax-pilot: lets the automatic player fly whole games and reports how each stage went, for balancing.

#include "lib/tarvel/content/gamecontent.hpp"
#include "lib/tarvel/event/contentevent.hpp"
#include "lib/util/env.hpp"
#include "tools/drive/rig.hpp"
#include "tools/drive/runninghash.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

using namespace ombrax;

constexpr const char* USAGE = R"(usage: ombrax-pilot [options]
  --difficulty NAME   EASY, NORMAL, HARD, VERYHARD or INSANE (default: each in turn)
  --stage N           only this stage
  --trial             the trial edition
  --short             skip to the bosses
  --mortal            ordinary lives; without it no ship is ever lost for good
  --reserve N         ordinary lives, with this many ships in reserve
  --seed N            another seed than 1234
  --hold-fire         fire only while holding the shoot button
  --verbose           every hit, item and lull, with its frame
  --record FILE       write the last game's replay, with its running hash under "proof"
)";

// A lull has to be longer than this to be noted; exactly 180 frames are not.
constexpr int LULL = 180;                   // frames with no enemy on the field
// That is 72000 frames. A stage still going by then is given up as "stuck", so that a game that
// never ends cannot hang the run.
constexpr int LONGEST_STAGE = 20 * 60 * 60; // frames

struct Level {
    std::string_view name;
    Difficulty difficulty;
};
constexpr Level LEVELS[] = {{"EASY", Difficulty::EASY},
                            {"NORMAL", Difficulty::NORMAL},
                            {"HARD", Difficulty::HARD},
                            {"VERYHARD", Difficulty::VERYHARD},
                            {"INSANE", Difficulty::INSANE}};

// The defaults mean "not asked for": an empty difficulty flies every level, stage 0 flies all
// stages and an empty record writes no file. The reserve is optional because 0 is a value one can
// ask for.
struct Plan {
    std::string difficulty;
    int stage = 0;
    std::optional<int> reserve;
    int seed = Env::default_seed;
    bool isTrial = false;
    bool isShort = false;
    bool isMortal = false;
    bool isVerbose = false;
    bool isHoldFire = false;
    std::string record;
};

Plan readPlan(std::span<char*> arguments) {
    Plan plan;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // An option that lacks its value, such as a final --seed, matches no branch below and ends
        // in the usage text. When an option is repeated, the last one counts.
        const bool hasValue = i + 1 < arguments.size();
        if (option == "--difficulty" && hasValue)
            plan.difficulty = arguments[++i];
        else if (option == "--stage" && hasValue)
            plan.stage = std::stoi(arguments[++i]);
        else if (option == "--seed" && hasValue)
            plan.seed = std::stoi(arguments[++i]);
        else if (option == "--reserve" && hasValue)
            plan.reserve = std::stoi(arguments[++i]);
        else if (option == "--record" && hasValue)
            plan.record = arguments[++i];
        else if (option == "--trial")
            plan.isTrial = true;
        else if (option == "--short")
            plan.isShort = true;
        else if (option == "--mortal")
            plan.isMortal = true;
        else if (option == "--verbose")
            plan.isVerbose = true;
        else if (option == "--hold-fire")
            plan.isHoldFire = true;
        else
            throw std::invalid_argument(USAGE);
    }
    return plan;
}

// Follows one stage from its first frame to its end.
class StageReport {
public:
    // The listeners capture this, so a report must stay where it was built, and the rig must
    // outlive it.
    StageReport(drive::Rig& rig, bool isVerbose) : rig_(rig), isVerbose_(isVerbose) {
        Dispatcher& dispatcher = rig.app.dispatcher;
        for (const auto name : {StatusEvent::MYSHIP_DAMAGE, StatusEvent::MYSHIP_DEAD}) {
            listeners_.push_back(dispatcher.listen(name, [this] { ++hits_, note("hit"); }));
        }
        listeners_.push_back(dispatcher.listen(StatusEvent::GET_ITEM, [this] { note("item"); }));
        listeners_.push_back(dispatcher.listen(StatusEvent::BOSS_DESTROY_1, [this] { note("boss down"); }));
        // The outcome is set from inside rig_.step(), while the dispatcher delivers the event.
        // That is what ends the loop in fly.
        listeners_.push_back(dispatcher.listen(StatusEvent::STAGE_CLEAR_DISPLAY, [this] { outcome_ = "cleared"; }));
        listeners_.push_back(dispatcher.listen(ContentEvent::GAME_OVER, [this] { outcome_ = "lost"; }));
    }

    // True when the stage was cleared.
    bool fly(std::string_view level) {
        // The outcome is never cleared again, so each stage needs a report of its own.
        while (outcome_.empty()) {
            rig_.step();
            watch();
        }
        const Status& status = rig_.app.status;
        // printf reads the views' data up to a terminating zero. That works because the level
        // names and outcomes are whole string literals; a view cut from a longer text would print
        // too much.
        std::printf(
            "%-8s stage %d  %-7s frame %5d  hits %3d  reserve %d  best rate %4.1f  score %8.0f  most bullets %3d\n",
            level.data(), status.stage_id, outcome_.data(), rig_.controller().frames(), hits_, status.myship_remain,
            status.stage_highrate, status.stage_highscore, mostBullets_);
        return outcome_ == "cleared";
    }

private:
    void watch() {
        const Field& field = rig_.controller().field();
        mostBullets_ = std::max(mostBullets_, field.ins_bullet.size() + field.ins_bulleth.size());
        if (field.ins_enemy.size() + field.ins_enemyh.size() == 0) {
            // Counts frames in a row without an enemy. The first frame with one takes the count
            // and resets it, so a lull is noted only when it ends: 200 empty frames and then an
            // enemy give a note of 200, while a lull that lasts to the stage's end gives none.
            ++lull_;
        } else if (const int lull = std::exchange(lull_, 0); lull > LULL) {
            note("end of a lull of " + std::to_string(lull) + " frames");
        }
        if (rig_.controller().frames() >= LONGEST_STAGE) outcome_ = "stuck";
    }

    void note(const std::string& what) const {
        if (!isVerbose_) return;
        const Status& status = rig_.app.status;
        std::printf("  %5d  %s  (ship at %.0f, %.0f; %s; rate %.1f)\n", rig_.controller().frames(), what.c_str(),
                    status.myship_x, status.myship_y, nameOf(status.current_gunbit).data(),
                    multiplierOf(status.score_rate));
    }

    drive::Rig& rig_;
    bool isVerbose_;
    std::string_view outcome_;
    int hits_ = 0;
    int lull_ = 0;
    int mostBullets_ = 0;
    // Declared last, so the handles are destroyed before the counters and the outcome that their
    // listeners write to.
    std::vector<Handle> listeners_;
};

void writeRecord(const std::string& file, const Replay& replay, const drive::RunningHash& hash) {
    // The proof is added to the replay's own JSON, beside the fields already there.
    auto record = nlohmann::json::parse(replay.json_datas());
    record["proof"] = {{"frames", hash.frames}, {"hash", hash.value}};
    if (!platform::writeFile(file, record.dump() + '\n')) throw std::runtime_error("cannot write " + file + "\n");
}

// True when every stage was cleared.
bool flyGame(const Plan& plan, const Level& level) {
    drive::Rig rig;
    // Made before the game is shown, so no step of the game comes before it.
    const drive::RunningHash hash(rig);
    Env& env = rig.app.env;
    env.setTrial(plan.isTrial);
    // Stage 3 takes index 2 and leaves it as the only entry, so the game ends after it. A number
    // past the list makes at throw, and main prints that; 0 or less keeps the full list.
    if (plan.stage > 0) env.stageData = {env.stageData.at(static_cast<std::size_t>(plan.stage - 1))};
    env.difficulty = level.difficulty;
    env.r_seed = plan.seed;
    env.isShortStage = plan.isShort;
    // Asking for a reserve implies ordinary lives, even with --reserve 0, because the test is
    // whether a value was given.
    env.isNoDeath = !plan.isMortal && !plan.reserve;
    env.userData.userName = "Pilot";
    if (plan.isHoldFire) env.userData.shootButton_mode = ShootButtonMode::Hold;
    rig.show(ContentType::GAMEPLAY);
    // The count and its maximum are set together, so the game starts with a full reserve of the
    // size asked for.
    if (plan.reserve) rig.app.status.myship_remain = rig.app.status.myship_remain_max = *plan.reserve;
    rig.setPilot(true, plan.isHoldFire);

    bool isCleared = true;
    // One pass is one stage. The game ends the loop by going away, a lost or stuck stage by its
    // result.
    while (isCleared && rig.app.game() != nullptr) {
        isCleared = StageReport(rig, plan.isVerbose).fly(level.name);
        // Steps through the change of stage until the next one is drawn and the curtain is gone,
        // so that the next report begins with play. The game is tested first each time, as a step
        // here may end it and leave no controller to ask.
        while (rig.app.game() != nullptr && (!rig.controller().isRendering() || rig.app.switcher.isCurtainShown())) {
            rig.step();
        }
    }
    // Written for a lost game too. Each level writes to the same file, so the last one flown
    // remains.
    if (!plan.record.empty()) writeRecord(plan.record, rig.app.replay, hash);
    return isCleared;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Plan plan = readPlan({argv + 1, argv + argc});
        int flown = 0;
        int cleared = 0;
        for (const Level& level : LEVELS) {
            // Names must match exactly. One that fits no level, such as "easy", leaves flown at 0
            // and ends in the usage text.
            if (!plan.difficulty.empty() && plan.difficulty != level.name) continue;
            ++flown;
            // A lost level does not stop the others; it only turns the exit code into a failure.
            cleared += flyGame(plan, level) ? 1 : 0;
        }
        if (flown == 0) throw std::invalid_argument(USAGE);
        return cleared == flown ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // fputs adds no line break, which is why the usage text and writeRecord's message bring
        // their own.
        std::fputs(error.what(), stderr);
        return EXIT_FAILURE;
    }
}
