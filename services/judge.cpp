#include "services/judge.hpp"

#include <algorithm>

namespace services {
namespace {

Reply busy() {
    return refusal(BUSY, "too many uploads are waiting to be played back");
}

} // namespace

JudgePool::JudgePool(Judge judge, int workers, std::size_t mostWaiting)
    : judge_(std::move(judge)), mostWaiting_(mostWaiting) {
    if (workers <= 0) workers = std::max(1, static_cast<int>(std::thread::hardware_concurrency() / 2));
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

JudgePool::~JudgePool() {
    close();
    for (std::thread& worker : workers_) worker.join();
}

std::optional<Reply> JudgePool::judge(const Claim& claim) {
    std::future<std::optional<Reply>> verdict;
    {
        const std::lock_guard lock(mutex_);
        if (isClosed_ || waiting_.size() >= mostWaiting_) return busy();
        verdict = waiting_.emplace_back(Task{.claim = &claim}).verdict.get_future();
    }
    wake_.notify_one();
    return verdict.get();
}

void JudgePool::close() {
    std::deque<Task> turnedAway;
    {
        const std::lock_guard lock(mutex_);
        isClosed_ = true;
        turnedAway.swap(waiting_);
    }
    wake_.notify_all();
    for (Task& task : turnedAway) task.verdict.set_value(busy());
}

void JudgePool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !waiting_.empty() || isClosed_; });
        if (waiting_.empty()) return;
        Task task = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        try {
            const std::optional<std::string> reason =
                judge_ ? judge_(*task.claim) : std::optional<std::string>("this server takes no uploads");
            task.verdict.set_value(reason ? std::optional(refusal(UNPLAYABLE, *reason)) : std::nullopt);
        } catch (...) {
            task.verdict.set_exception(std::current_exception());
        }
        lock.lock();
    }
}

} // namespace services
