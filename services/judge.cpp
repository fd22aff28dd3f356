/*
 * Lets a fixed set of threads judge claims, taking client addresses in rotation. The caller's
 * thread files a task under its address and blocks on a future, which a worker fulfils with the
 * outcome. The mutex guards the queues and the closed flag, and is let go while a claim is judged.
 * An address stands in the rotation exactly once for as long as it has tasks waiting.
 */
#include "services/judge.hpp"

#include <algorithm>

namespace services {
namespace {

Reply busy(std::string_view reason = "too many uploads are waiting to be played back") {
    return refusal(BUSY, reason, JudgePool::RETRY_SECONDS);
}

} // namespace

JudgePool::JudgePool(Judge judge, int workers, std::size_t mostWaiting, std::size_t share)
    : judge_(std::move(judge)), mostWaiting_(mostWaiting), share_(share) {
    // With one core, half is 0, and the count of cores may itself be unknown and 0; either way one
    // worker starts.
    if (workers <= 0) workers = std::max(1, static_cast<int>(std::thread::hardware_concurrency() / 2));
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

JudgePool::~JudgePool() {
    close();
    for (std::thread& worker : workers_) worker.join();
}

JudgePool::Outcome JudgePool::judge(const Claim& claim, const std::string& address) {
    std::future<Outcome> verdict;
    {
        const std::lock_guard lock(mutex_);
        if (isClosed_ || waitingCount_ >= mostWaiting_) return {busy()};
        std::deque<Task>& own = waiting_[address];
        if (own.size() >= share_) return {busy("this address has as many uploads waiting to be played back as it may")};
        // Only the first waiting task enters the address; entering it for each would give it
        // several turns a round.
        if (own.empty()) turns_.push_back(address);
        // The task points at the caller's claim without copying it, which holds because the caller
        // stays blocked below until the verdict is in.
        verdict = own.emplace_back(Task{.claim = &claim}).verdict.get_future();
        ++waitingCount_;
    }
    wake_.notify_one();
    return verdict.get();
}

void JudgePool::close() {
    std::map<std::string, std::deque<Task>, std::less<>> turnedAway;
    {
        const std::lock_guard lock(mutex_);
        isClosed_ = true;
        // Taken out under the lock and answered after it, so workers find no turns left and a
        // second call finds nothing to answer.
        turnedAway.swap(waiting_);
        turns_.clear();
        waitingCount_ = 0;
    }
    wake_.notify_all();
    for (auto& [address, tasks] : turnedAway) {
        for (Task& task : tasks) task.verdict.set_value({busy()});
    }
}

void JudgePool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !turns_.empty() || isClosed_; });
        if (turns_.empty()) return;
        const std::string address = std::move(turns_.front());
        turns_.pop_front();
        const auto own = waiting_.find(address);
        Task task = std::move(own->second.front());
        own->second.pop_front();
        --waitingCount_;
        if (own->second.empty()) {
            waiting_.erase(own);
        } else {
            // Back to the end: with two tasks from A and then one from B, the order is A, B, A.
            turns_.push_back(address);
        }
        lock.unlock();
        try {
            Verdict found = judge_ ? judge_(*task.claim) : Verdict{.refusal = "this server takes no uploads"};
            task.verdict.set_value(found.refusal ? Outcome{refusal(UNPLAYABLE, *found.refusal)}
                                                 : Outcome{.game = std::move(found.game)});
        } catch (...) {
            // The exception comes out of the waiting caller's get(), and this worker lives on.
            task.verdict.set_exception(std::current_exception());
        }
        lock.lock();
    }
}

} // namespace services
