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
    std::size_t formBytes = 64 << 10;          // the most that the body of a request answered at once may take
    // The bodies of slow requests are held until they are answered: these bound all of them together, and those of
    // one client address. A body past either is answered 503.
    std::size_t heldBytes = std::size_t{256} << 20;
    std::size_t heldBytesPerAddress = std::size_t{16} << 20;
};

} // namespace services
