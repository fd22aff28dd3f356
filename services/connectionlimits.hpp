// How much of a server one client may take, and all of them together.
#pragma once

#include <chrono>
#include <cstddef>

namespace services {

struct ConnectionLimits {
    // From when a connection is ready for a request to the request's last byte: a head or body sent a byte at a time
    // ends there.
    std::chrono::milliseconds requestTime{20'000};
    std::chrono::milliseconds idleTime{5'000}; // with nothing sent or received; rounded up to whole seconds
    int perAddress = 8;                        // connections that one client address holds at once
    int total = 0;                             // connections at once; 0: as the process's file limit allows
    std::size_t headBytes = 16 << 10;          // the most that a request's line and headers may take together
};

} // namespace services
