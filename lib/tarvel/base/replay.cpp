/*
 * Keeps a replay as a record (datas_) and as the text made from it (json_datas_); a non-empty text
 * is what enabled() tests. Recording runs initialize(), then initializeStage() for a stage before
 * its inputs and checks are saved through stage_, and at the end saveAll(), which makes the text.
 * Playback runs load(), then loadStage(), after which input() and getSavedRandomNumber() read
 * through the same stage_. Uploads send the text as it is held; a downloaded text goes through
 * read() and take(), which replace record and text together.
 */
#include "lib/tarvel/base/replay.hpp"

#include "lib/net/gamefication.hpp"
#include "lib/tarvel/base/status.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "lib/util/env.hpp"
#include "platform/ascii.hpp"
#include "platform/dialogs.hpp"
#include "platform/http.hpp"
#include "platform/platform.hpp"
#include "platform/scheduler.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ombrax {
namespace {

// Room for ten minutes of a stage, so that recording a frame allocates nothing.
constexpr std::size_t RESERVED_FRAMES = std::size_t{10} * 60 * 60;

// Only the value is encoded, so a name must be plain text that needs no encoding. The first pair
// gets no separator because the body is still empty.
void addPair(std::string& body, std::string_view name, std::string_view value) {
    body.append(body.empty() ? "" : "&").append(name).append("=").append(platform::percentEncode(value));
}

// The seconds that a reply asks the client to wait before it tries again.
int retryWaitOf(const platform::HttpResponse& response) {
    // A wait of 0 becomes 1 second and one of 600 becomes 60. A value that does not parse as a
    // number is passed over, which leaves the default of 5 unless a later header of that name
    // parses.
    for (const auto& [name, value] : response.headers) {
        if (platform::lowerCase(name) != "retry-after") continue;
        const auto seconds = platform::parseNumber<int>(value);
        if (seconds) return std::clamp(*seconds, 1, Replay::LONGEST_RETRY_SECONDS);
    }
    return Replay::DEFAULT_RETRY_SECONDS;
}

bool reportsError(std::string_view reply) {
    // With exceptions turned off, a reply that is not JSON gives a discarded value, which is no
    // object and so counts as no error here. The key is tested before it is read because reading a
    // missing key of a const object is undefined.
    const auto record = nlohmann::json::parse(reply, nullptr, false);
    return record.is_object() && record.contains("result") && record["result"] == "error";
}

} // namespace

Replay::Replay(const platform::Platform& platform, const Toolkit& toolkit, const Status& status,
               Gamefication& gamefication)
    : platform_(platform), toolkit_(toolkit), status_(status), gamefication_(gamefication),
      logger_(toolkit.log.create("lib.tarvel.base.replay")) {}

void Replay::initialize() {
    const Env& env = toolkit_.env;
    // The new record drops the stages of the old one, so the pointers into the old data are reset
    // below.
    datas_ = {.header = {env.revision, static_cast<double>(env.r_seed), env.difficulty, status_.myship_remain_max}};
    // Without a text enabled() is false, and it stays so during the recording until saveAll() has
    // run.
    json_datas_.clear();
    stage_ = nullptr;
    reading_.clear();
    stageReading_ = nullptr;
}

void Replay::initializeStage(int stage_id) {
    // Assigning an empty stage discards an earlier recording under the same id. The pointer stays
    // good while other stages are added, as a std::map does not move its elements.
    stage_ = &(datas_.stages[stage_id] = {});
    stage_->inputs.reserve(RESERVED_FRAMES);
    // One check for 300 frames: 36000 / 300 makes room for 120.
    stage_->randomcheck.reserve(RESERVED_FRAMES / 300);
}

// Revision and seed stay as initialize() set them; the other header fields are taken at this
// moment. They must be set before the text is written, since the text does not follow later
// changes of the record.
void Replay::saveAll() {
    datas_.header.difficulty = status_.difficulty;
    datas_.header.score = status_.score;
    datas_.header.userName = toolkit_.env.userData.userName;
    datas_.header.remain = status_.myship_remain_max;
    json_datas_ = writeReplayText(datas_);
    logger_.debug(json_datas_);
    logger_.debug(json_datas_.size(), " bytes");
}

void Replay::load() {
    if (!enabled()) datas_ = {}; // what a quit game left behind is no replay
    // For a record emptied just above, this is the header's default, NORMAL.
    toolkit_.env.difficulty = datas_.header.difficulty;
}

// Starts the stage's playback from its first check and with a fresh Reading, even when the record
// lacks the stage; input() then gives idle frames and getSavedRandomNumber() gives NO_NUMBER.
bool Replay::loadStage(int stage_id) {
    const auto found = datas_.stages.find(stage_id);
    stage_ = found == datas_.stages.end() ? nullptr : &found->second;
    checksRead_ = 0;
    stageReading_ = &(reading_[stage_id] = {});
    return stage_ != nullptr;
}

FrameInput Replay::input(int frame) const {
    // Frames count from 1. Frame 0 wraps to the largest index, which is past the end of the list
    // and so gives an empty input.
    const auto index = static_cast<std::size_t>(frame - 1);
    // The method is const but still notes the progress, through the pointer into reading_. The
    // maximum keeps the count from falling when an earlier frame is asked for again.
    if (stageReading_ != nullptr) stageReading_->frames = std::max(stageReading_->frames, index + 1);
    return stage_ != nullptr && index < stage_->inputs.size() ? stage_->inputs[index] : FrameInput{};
}

int Replay::getSavedRandomNumber() {
    // The position moves on even past the end of the list, so that reading() shows how many checks
    // playback wanted. NO_NUMBER cannot be mistaken for a saved check, because the text reader
    // accepts 0 to 10000.
    const std::size_t index = checksRead_++;
    if (stageReading_ != nullptr) stageReading_->checks = checksRead_;
    return stage_ != nullptr && index < stage_->randomcheck.size() ? stage_->randomcheck[index] : NO_NUMBER;
}

bool Replay::read(std::string text) {
    // The record is parsed from the text before the text itself is moved on to take().
    std::optional<ReplayRecord> record = readReplayText(text);
    return record && take(std::move(*record), std::move(text));
}

bool Replay::take(ReplayRecord record, std::string text) {
    if (toolkit_.env.isGame) return false;
    datas_ = std::move(record);
    // The text must be in place before load() is called below: load() empties the record when
    // enabled() is false.
    json_datas_ = std::move(text);
    stage_ = nullptr;
    reading_.clear();
    stageReading_ = nullptr;
    load();
    return true;
}

void Replay::inquireUpload() {
    inquiry_ = platform_.dialogs.ask({"Replay Upload?", "Do you upload Replay?", {"OK", "Cancel"}},
                                     [this](std::size_t button) {
                                         if (button == 0) uploadReplay();
                                     });
}

void Replay::uploadReplay() {
    logger_.warn("uploadReplay");
    if (!enabled()) return tell("ERROR", "Replay Upload Failed.");
    const UserData& user = toolkit_.env.userData;
    const ReplayRecord::Header& header = datas_.header;
    std::string body;
    addPair(body, "id", user.userIDText());
    addPair(body, "revision", header.revision);
    addPair(body, "name", header.userName);
    addPair(body, "score", numberText(header.score));
    addPair(body, "difficulty", numberText(codeOf(header.difficulty)));
    if (user.socialID) addPair(body, "gcid", *user.socialID);
    addPair(body, "data", json_datas_);
    // The finished body is kept so that a resend repeats the same bytes, even if the held replay
    // has changed meanwhile. With 3 retries, one upload makes at most 4 requests.
    uploadBody_ = std::move(body);
    retriesLeft_ = UPLOAD_RETRIES;
    sendUpload();
}

void Replay::sendUpload() {
    // post() takes its body by value, so this passes a copy and leaves uploadBody_ for a further
    // try.
    post("save.php", uploadBody_, MAX_UPLOAD_REPLY_BYTES, &Replay::uploadReplayHandler);
}

void Replay::uploadReplayHandler(platform::HttpResponse& response) {
    logger_.warn("uploadReplayHandler : ", response.isError ? "Network error!" : "RESPONSE: ", response.body);
    // The server keeps one copy of a game, so that sending it again is harmless even when the first did arrive.
    const bool isBusy = !response.isError && (response.status == 503 || response.status == 429);
    // The indicator was turned off just before this handler ran, so it is turned on again to cover
    // the wait. The wait is in seconds and the scheduler is given milliseconds: 5 becomes 5000.
    if (isBusy && retriesLeft_ > 0) {
        --retriesLeft_;
        platform_.dialogs.setActivityIndicator(true);
        retry_ = platform_.scheduler.after(retryWaitOf(response) * 1000.0, [this] { sendUpload(); });
        return;
    }
    // From here on the upload is settled, so the body is no longer needed. A successful status
    // alone is not enough, as the reply may still report an error in its JSON.
    uploadBody_.clear();
    if (!response.isSuccess() || reportsError(response.body)) return tell("ERROR", "Replay Upload Failed.");
    tell("SUCCESS", "Replay Upload Success.");
    gamefication_.unlock(GameficationType::ACV_UPLOAD);
    toolkit_.dispatcher.send(StatusEvent::API_SUCCESS);
}

void Replay::downloadReplay(std::string_view id) {
    logger_.warn("downloadReplay");
    std::string body;
    addPair(body, "revision", toolkit_.env.revision);
    addPair(body, "id", id);
    post("load.php", std::move(body), MAX_REPLAY_TEXT_BYTES, &Replay::downloadReplayHandler);
}

void Replay::downloadReplayHandler(platform::HttpResponse& response) {
    // The body is logged first, because the next line moves it away. A failed status ends the test
    // before read(), and a text that read() refuses leaves the held replay as it was.
    logger_.warn("downloadReplayHandler : ", response.isError ? "Network error!" : "RESPONSE: ", response.body);
    if (!response.isSuccess() || !read(std::move(response.body))) return tell("ERROR", "Replay Download Failed.");
    toolkit_.dispatcher.send(StatusEvent::API_SUCCESS);
}

void Replay::post(std::string_view file, std::string body, std::size_t maxReplyBytes,
                  void (Replay::*handler)(platform::HttpResponse& response)) {
    platform_.dialogs.setActivityIndicator(true);
    // Uploads and downloads share request_, which holds the handle of the latest post.
    request_ = platform_.http.request({.url = toolkit_.env.server + std::string(file),
                                       .method = platform::HttpRequest::Method::Post,
                                       .body = std::move(body),
                                       .maxSize = maxReplyBytes},
                                      [this, handler](platform::HttpResponse response) {
                                          // The indicator goes off before the handler runs, since
                                          // the upload handler may turn it on again for a retry.
                                          // The handler gets a reference to this callback's own
                                          // response and may therefore move its body.
                                          platform_.dialogs.setActivityIndicator(false);
                                          (this->*handler)(response);
                                      });
}

void Replay::tell(std::string title, std::string message) {
    platform_.dialogs.showAlert({std::move(title), std::move(message), {"OK"}});
}

} // namespace ombrax
