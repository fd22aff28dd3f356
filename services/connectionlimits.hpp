// How much of a server one client may take, and all of them together.
#pragma once

#include <chrono>

namespace services {

struct ConnectionLimits {
    std::chrono::milliseconds requestTime{20'000}; // from the first byte of a request to its last
    std::chrono::milliseconds idleTime{5'000};     // that a connection may wait for its next request
    int perAddress = 8;                            // connections that one client address holds at once
    int total = 0;                                 // connections at once; 0: as the process's file limit allows
    int requestsPerConnection = 100;
};

} // namespace services
