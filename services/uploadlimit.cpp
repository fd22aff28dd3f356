/*
 * Keeps the times of each address's recent uploads and allows another while they are fewer than
 * the limit. Both public methods lock the mutex, and `forgetOld` relies on its caller holding it.
 */
#include "services/uploadlimit.hpp"

#include <algorithm>
#include <utility>

namespace services {

namespace {

// Addresses that are kept past their uploads' time before they are all looked over.
constexpr std::size_t SLACK = 1024;

} // namespace

int UploadLimit::take(const std::string& address, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    // If 100 addresses were left last time, the next sweep waits until there are more than 1224,
    // so few calls pay for one.
    if (made_.size() > sizeAfterForgetting_ * 2 + SLACK) forgetOld(now);
    std::deque<Clock::time_point>& times = made_[address];
    while (!times.empty() && times.front() + period_ <= now) times.pop_front();
    if (std::cmp_less(times.size(), most_)) {
        times.push_back(now);
        return 0;
    }
    // Rounded up, so that 2.1 seconds become 3 and the oldest upload has expired by then.
    const auto wait = std::chrono::ceil<std::chrono::seconds>(times.front() + period_ - now);
    return std::max(1, static_cast<int>(wait.count()));
}

void UploadLimit::giveBack(const std::string& address) {
    const std::lock_guard lock(mutex_);
    const auto found = made_.find(address);
    if (found != made_.end() && !found->second.empty()) found->second.pop_back();
}

void UploadLimit::forgetOld(Clock::time_point now) {
    std::erase_if(made_,
                  [&](const auto& entry) { return entry.second.empty() || entry.second.back() + period_ <= now; });
    sizeAfterForgetting_ = made_.size();
}

} // namespace services
