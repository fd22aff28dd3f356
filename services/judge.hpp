// Whether an upload is a game that plays as it claims. The server cannot tell by itself: whoever starts it hands it a
// judge that knows the game's rules.
#pragma once

#include "services/reply.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace services {

// What the form of an upload says of its replay.
struct Claim {
    std::string_view revision;
    std::string_view name;
    double score = 0;
    int difficulty = 0;
    std::string_view data;
};

// What the judge finds of an upload.
struct Verdict {
    std::optional<std::string> refusal; // why it is no game that plays as the claim says, in one line
    std::string game; // what plays in it, alike for every text of one game; empty: each upload is a game of its own
};

using Judge = std::function<Verdict(const Claim&)>;

// Judges on a few threads of its own, so that an upload waits for one of them while every other request is answered at
// once. Each client address has a small share of the places, and the addresses are judged in turn, so that an upload
// waits behind its own address's and behind one of each other's at most. Any thread may ask.
class JudgePool {
public:
    // Uploads that one address may have waiting, unless told otherwise.
    static constexpr std::size_t SHARE = 2;
    // What a refusal for want of room tells the client to wait before it tries again.
    static constexpr int RETRY_SECONDS = 5;

    // `workers` 0: half the cores.
    JudgePool(Judge judge, int workers, std::size_t mostWaiting, std::size_t share = SHARE);
    JudgePool(const JudgePool&) = delete;
    JudgePool& operator=(const JudgePool&) = delete;
    ~JudgePool();

    struct Outcome {
        std::optional<Reply> refusal; // to send
        std::string game;             // the verdict's, when the claim holds
    };
    // Waits for its turn and the verdict.
    [[nodiscard]] Outcome judge(const Claim& claim, const std::string& address = {});

    // Those waiting are turned away from now on; those being judged finish.
    void close();

private:
    struct Task {
        const Claim* claim;
        std::promise<Outcome> verdict;
    };

    void work();

    Judge judge_;
    std::size_t mostWaiting_;
    std::size_t share_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, std::deque<Task>, std::less<>> waiting_; // by address
    std::deque<std::string> turns_;                                // the addresses that have some waiting, in turn
    std::size_t waitingCount_ = 0;
    bool isClosed_ = false;
    std::vector<std::thread> workers_;
};

} // namespace services
