#include "playback.hpp"

#include "launch.hpp"
#include "lib/app.hpp"
#include "lib/tarvel/base/replayrecord.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "lib/util/stringutil.hpp"
#include "platform/headless/headless.hpp"

#include <numeric>

namespace ombrax {
namespace {

constexpr int FRAMES_A_MINUTE = 60 * 60;
constexpr int MOST_FRAMES = 2 * 60 * FRAMES_A_MINUTE; // two hours of play, a second and a half to play back
constexpr std::string_view TRIAL = "-trial";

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
    if (numberText(header.score) != numberText(claim.score)) return "the form's score is not the replay's";
    if (header.userName != claim.name) return "the form's name is not the replay's";
    return std::nullopt;
}

} // namespace

std::optional<Playback> playBack(std::string_view text, int maxFrames) {
    const std::optional<ReplayRecord> record = readReplayText(text);
    if (!record) return std::nullopt;
    platform::Headless headless(VIEWPORT);
    // The twin has no network: the request for a user id fails, and the first screen is asked for.
    headless.http.responder = [](const platform::HttpRequest&) { return platform::HttpResponse{.isError = true}; };
    App app(headless.platform(), Setup{.isTrial = record->header.revision.ends_with(TRIAL)});
    headless.step();
    if (!app.replay.read(std::string(text))) return std::nullopt;
    Playback playback;
    const Handle onDrift = app.dispatcher.listen(StatusEvent::REPLAY_ALERT, [&] { playback.isDrifting = true; });
    app.switcher.show(ContentType::GAMEREPLAY);
    while (app.game() != nullptr && !playback.isDrifting && playback.frames < maxFrames) {
        headless.step();
        ++playback.frames;
        if (app.game() != nullptr) playback.score = app.status.score;
    }
    playback.hasEnded = app.game() == nullptr;
    return playback;
}

std::optional<std::string> judgeUpload(const services::Claim& claim) {
    const std::optional<ReplayRecord> record = readReplayText(claim.data);
    if (!record) return "the replay cannot be read";
    if (auto refused = refuseHeader(record->header, claim)) return refused;
    const int allowed = framesAllowed(*record);
    const std::optional<Playback> playback = playBack(claim.data, allowed);
    if (!playback) return "the replay cannot be read";
    if (playback->isDrifting) return "the replay drifts from its recording";
    if (!playback->hasEnded) return "the replay does not end within " + std::to_string(allowed) + " frames";
    if (numberText(playback->score) != numberText(record->header.score)) {
        return "the replay ends on a score of " + numberText(playback->score) + ", not " +
               numberText(record->header.score);
    }
    return std::nullopt;
}

} // namespace ombrax
