// Clocks, percentiles, and the form in which the benchmark's windows report to it.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

// In milliseconds, on a clock that all processes share.
inline double now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double millisecondsOf(Work work) {
    const double start = now();
    work();
    return now() - start;
}

// The least sample that so many in a hundred do not exceed.
inline double percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) return NAN;
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(percent / 100 * static_cast<double>(samples.size()))) - 1;
    std::ranges::nth_element(samples, samples.begin() + rank);
    return samples[static_cast<std::size_t>(rank)];
}

// A figure of this process's memory in /proc/self/status, such as "VmRSS:" (now) or "VmHWM:" (the most yet).
inline double mebibytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = NAN;
    status >> kibibytes;
    return kibibytes / 1024;
}

inline double peakMebibytes() {
    return mebibytesOf("VmHWM:");
}

// One sample. They are gathered by the benchmark, so that they take none of the memory that is being measured.
inline void report(const char* name, double value) {
    std::printf("%s %f\n", name, value);
}

} // namespace bench
