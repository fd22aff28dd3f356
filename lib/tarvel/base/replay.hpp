// The one replay in memory (the game being played, the last one played, or a download) and its exchange with the
// server.
#pragma once

#include "lib/tarvel/base/replayrecord.hpp"
#include "lib/util/log.hpp"
#include "lib/util/toolkit.hpp"

namespace platform {
struct HttpResponse;
struct Platform;
} // namespace platform

namespace ombrax {

class Gamefication;
class Status;

class Replay {
public:
    static constexpr int NO_NUMBER = -1;
    // The longest reply to an upload that is taken: a result, an id and a line that says why.
    static constexpr std::size_t MAX_UPLOAD_REPLY_BYTES = 4096;
    // An upload that a busy server turns away (503 or 429) is sent again after the wait it names, this many times.
    static constexpr int UPLOAD_RETRIES = 3;
    static constexpr int DEFAULT_RETRY_SECONDS = 5;
    static constexpr int LONGEST_RETRY_SECONDS = 60;

    Replay(const platform::Platform& platform, const Toolkit& toolkit, const Status& status,
           Gamefication& gamefication);

    // A complete record is held.
    [[nodiscard]] bool enabled() const { return !json_datas_.empty(); }
    [[nodiscard]] const ReplayRecord& datas() const { return datas_; }
    [[nodiscard]] const std::string& json_datas() const { return json_datas_; }

    // Recording.
    void initialize();
    void initializeStage(int stage_id);
    void saveInput(FrameInput input) { stage_->inputs.push_back(input); }
    void saveRandomCheck(int number) { stage_->randomcheck.push_back(number); }
    void saveAll();

    // Playback.
    void load();
    // False when the record lacks the stage.
    bool loadStage(int stage_id);
    [[nodiscard]] FrameInput input(int frame) const;
    int getSavedRandomNumber();

    // How far playback has read each stage that it loaded.
    struct Reading {
        std::size_t frames = 0; // the last frame asked for
        std::size_t checks = 0; // random checks drawn
    };
    [[nodiscard]] const std::map<int, Reading>& reading() const { return reading_; }

    // Takes the text as the held replay. If it is refused, or a game is shown, the held one stays.
    bool read(std::string text);
    // The same with the record already read from the text.
    bool take(ReplayRecord record, std::string text);

    void inquireUpload();
    // Both send API_SUCCESS when they succeed, and show an alert when they fail.
    void uploadReplay();
    void downloadReplay(std::string_view id);

private:
    void post(std::string_view file, std::string body, std::size_t maxReplyBytes,
              void (Replay::*handler)(platform::HttpResponse& response));
    void sendUpload();
    void uploadReplayHandler(platform::HttpResponse& response);
    // Takes the body as the held replay's text, so that a large one is never held twice.
    void downloadReplayHandler(platform::HttpResponse& response);
    void tell(std::string title, std::string message);

    const platform::Platform& platform_;
    const Toolkit& toolkit_;
    const Status& status_;
    Gamefication& gamefication_;
    Logger logger_;
    ReplayRecord datas_;
    std::string json_datas_;
    ReplayRecord::Stage* stage_ = nullptr;
    std::size_t checksRead_ = 0;
    std::map<int, Reading> reading_;
    Reading* stageReading_ = nullptr;
    Handle inquiry_;
    Handle request_;
    std::string uploadBody_;
    int retriesLeft_ = 0;
    Handle retry_;
};

} // namespace ombrax
