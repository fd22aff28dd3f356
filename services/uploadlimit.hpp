// How many uploads one client address may make in a while. Any thread may ask.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace services {

class UploadLimit {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int PER_HOUR = 30;

    explicit UploadLimit(int most = PER_HOUR, std::chrono::seconds period = std::chrono::hours(1))
        : most_(most), period_(period) {}

    // Counts an upload from the address. 0 when it is allowed; else the seconds until one would be, and it is not
    // counted.
    [[nodiscard]] int take(const std::string& address, Clock::time_point now = Clock::now());
    // Takes back an upload that was counted but never made.
    void giveBack(const std::string& address);

private:
    void forgetOld(Clock::time_point now);

    int most_;
    std::chrono::seconds period_;
    std::mutex mutex_;
    std::map<std::string, std::deque<Clock::time_point>, std::less<>> made_; // by address, the oldest first
    std::size_t sizeAfterForgetting_ = 0;
};

} // namespace services
