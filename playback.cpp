#include "playback.hpp"

#include "lib/app.hpp"
#include "lib/tarvel/base/status.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "lib/util/setup.hpp"
#include "lib/util/stringutil.hpp"
#include "platform/crypto.hpp"
#include "platform/headless/headless.hpp"
#include "viewport.hpp"

#include <cmath>
#include <numeric>

namespace ombrax {
namespace {

constexpr int FRAMES_A_MINUTE = 60 * 60;
constexpr int MOST_FRAMES = 2 * 60 * FRAMES_A_MINUTE; // two hours of play, a second and a half to play back
constexpr std::string_view TRIAL = "-trial";

// The longest text of a game that plays back within the frames allowed: for each frame a move and turns of the boost
// button and of firing, as the longest that a day can record counts them.
constexpr std::size_t MOST_TEXT_BYTES =
    (MAX_REPLAY_TEXT_BYTES - MAX_HEADER_BYTES) / FRAMES_IN_A_DAY * (MOST_FRAMES + FRAMES_A_MINUTE) + MAX_HEADER_BYTES;

// What plays in a game, alike for every text of it: its rules, difficulty and inputs, without its name, score or
// checks.
std::string gameOf(const ReplayRecord& record) {
    ReplayRecord playing{.header = {.revision = record.header.revision,
                                    .seed = record.header.seed,
                                    .difficulty = record.header.difficulty}};
    for (const auto& [id, stage] : record.stages) playing.stages[id].inputs = stage.inputs;
    return platform::hexadecimal(platform::sha256(writeReplayText(playing)));
}

// The game's frames, and a minute for each stage's start and end and for the game's.
int framesAllowed(const ReplayRecord& record) {
    const auto frames =
        std::accumulate(record.stages.begin(), record.stages.end(), std::size_t{0},
                        [](std::size_t sum, const auto& stage) { return sum + stage.second.inputs.size(); });
    const std::size_t allowed = frames + (record.stages.size() + 1) * FRAMES_A_MINUTE;
    return static_cast<int>(std::min<std::size_t>(allowed, MOST_FRAMES + FRAMES_A_MINUTE));
}

std::optional<std::string> refuseHeader(const ReplayRecord::Header& header, const services::Claim& claim) {
    const std::string ownRevision(Env::base_revision);
    const bool isTrial = header.revision.ends_with(TRIAL);
    if (header.revision != claim.revision) return "the form's revision is not the replay's";
    if (header.revision != ownRevision && header.revision != ownRevision + std::string(TRIAL)) {
        return "this server plays back only revision " + ownRevision + (isTrial ? "-trial" : "");
    }
    if (codeOf(header.difficulty) != claim.difficulty) return "the form's difficulty is not the replay's";
    if (header.remain != Status::reserveAtStart(header.difficulty)) {
        return "the replay's ships in reserve are not the " +
               std::to_string(Status::reserveAtStart(header.difficulty)) + " that its difficulty gives";
    }
    if (header.seed != Env::default_seed) return "the replay's seed is not the game's";
    if (header.score != std::floor(header.score)) return "the replay's score is no whole number";
    if (numberText(header.score) != numberText(claim.score)) return "the form's score is not the replay's";
    if (header.userName != claim.name) return "the form's name is not the replay's";
    return std::nullopt;
}

} // namespace

std::optional<Playback> playBack(std::string_view text, int maxFrames) {
    std::optional<ReplayRecord> record = readReplayText(text);
    if (!record) return std::nullopt;
    return playBack(std::move(*record), text, maxFrames);
}

std::optional<Playback> playBack(ReplayRecord record, std::string_view text, int maxFrames) {
    platform::Headless headless(VIEWPORT);
    // The twin has no network: the request for a user id fails, and the first screen is asked for.
    headless.http.responder = [](const platform::HttpRequest&) { return platform::HttpResponse{.isError = true}; };
    App app(headless.platform(), Setup{.isTrial = record.header.revision.ends_with(TRIAL)});
    headless.step();
    if (!app.replay.take(std::move(record), std::string(text))) return std::nullopt;
    Playback playback;
    const Handle onDrift = app.dispatcher.listen(StatusEvent::REPLAY_ALERT, [&] { playback.isDrifting = true; });
    app.switcher.show(ContentType::GAMEREPLAY);
    while (app.game() != nullptr && !playback.isDrifting && playback.frames < maxFrames) {
        headless.step();
        ++playback.frames;
        if (app.game() != nullptr) playback.score = app.status.score;
    }
    playback.hasEnded = app.game() == nullptr;
    const std::map<int, Replay::Reading>& reading = app.replay.reading();
    playback.hasReadAll = std::ranges::all_of(app.replay.datas().stages, [&reading](const auto& stage) {
        const auto read = reading.find(stage.first);
        return read != reading.end() && read->second.frames >= stage.second.inputs.size() &&
               read->second.checks >= stage.second.randomcheck.size();
    });
    return playback;
}

services::Verdict judgeUpload(const services::Claim& claim) {
    const auto refused = [](std::string reason) { return services::Verdict{.refusal = std::move(reason)}; };
    if (claim.data.size() > MOST_TEXT_BYTES) return refused("the replay is longer than the longest game taken");
    std::optional<ReplayRecord> record = readReplayText(claim.data, true);
    if (!record) return refused("the replay cannot be read, or holds what the game never writes");
    if (auto reason = refuseHeader(record->header, claim)) return refused(std::move(*reason));
    // Spaces, runs of "N" left long and numbers written at length would let a short game fill the store.
    if (claim.data.size() > writeReplayText(*record).size())
        return refused("the replay is longer than the game writes it");
    const int allowed = framesAllowed(*record);
    const double claimed = record->header.score;
    std::string game = gameOf(*record);
    const std::optional<Playback> playback = playBack(std::move(*record), claim.data, allowed);
    if (!playback) return refused("the replay cannot be read");
    if (playback->isDrifting) return refused("the replay drifts from its recording");
    if (!playback->hasEnded) return refused("the replay does not end within " + std::to_string(allowed) + " frames");
    if (!playback->hasReadAll) return refused("the replay goes on after the game's end");
    if (numberText(playback->score) != numberText(claimed)) {
        return refused("the replay ends on a score of " + numberText(playback->score) + ", not " + numberText(claimed));
    }
    return {.game = std::move(game)};
}

} // namespace ombrax
