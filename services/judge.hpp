// Whether an upload is a game that plays as it claims. The server cannot tell by itself: whoever starts it hands it a
// judge that knows the game's rules.
#pragma once

#include "services/reply.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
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

// Empty when the replay is a game that plays as the claim says; else why not, in one line.
using Judge = std::function<std::optional<std::string>(const Claim&)>;

// Judges on a few threads of its own, so that an upload waits for one of them while every other request is answered at
// once. Any thread may ask.
class JudgePool {
public:
    // `workers` 0: half the cores.
    JudgePool(Judge judge, int workers, std::size_t mostWaiting);
    JudgePool(const JudgePool&) = delete;
    JudgePool& operator=(const JudgePool&) = delete;
    ~JudgePool();

    // Empty when the claim holds; else the refusal to send. Waits for its turn and the verdict.
    [[nodiscard]] std::optional<Reply> judge(const Claim& claim);

    // Those waiting are turned away from now on; those being judged finish.
    void close();

private:
    struct Task {
        const Claim* claim;
        std::promise<std::optional<Reply>> verdict;
    };

    void work();

    Judge judge_;
    std::size_t mostWaiting_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> waiting_;
    bool isClosed_ = false;
    std::vector<std::thread> workers_;
};

} // namespace services
