// Everything that the replay host answers, with no socket in sight.
#pragma once

#include "services/judge.hpp"
#include "services/replaystore.hpp"
#include "services/reply.hpp"
#include "services/uploadlimit.hpp"

namespace services {

class Site {
public:
    static constexpr std::string_view RELEASE_PATH = "/ombrax_replay/";
    static constexpr std::string_view TEST_PATH = "/_test_ombrax_replay/";
    static constexpr std::size_t MAX_BODY_BYTES = std::size_t{8} << 20; // a whole game is about one megabyte

    static constexpr std::size_t MOST_UPLOADS_WAITING = 64;

    // `judges` threads judge the uploads; 0: half the cores. One client address may have `share` uploads waiting.
    Site(std::string databaseFile, std::string assetFolder, Judge judge, int judges = 0,
         std::size_t share = JudgePool::SHARE)
        : store_(std::move(databaseFile)), judges_(std::move(judge), judges, MOST_UPLOADS_WAITING, share),
          assetFolder_(std::move(assetFolder)) {}

    // Takes any bytes, on any thread, and never throws for what a request holds or for a failing database.
    [[nodiscard]] Reply answer(const Request& request);
    // Whether the answer may wait for a judge.
    [[nodiscard]] static bool isSlow(const Request& request);

    [[nodiscard]] ReplayStore& store() { return store_; }
    [[nodiscard]] JudgePool& judges() { return judges_; }

private:
    ReplayStore store_;
    JudgePool judges_;
    UploadLimit uploads_;
    std::string assetFolder_;
};

} // namespace services
