// A web server that no client can hold up for long, however slowly or often it connects.
#pragma once

#include "services/connectionlimits.hpp"

#include <httplib.h>

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace services {

// A connection over its address's share or over the ceiling is answered 503 and closed at once.
class GuardedServer final : public httplib::Server {
public:
    explicit GuardedServer(const ConnectionLimits& limits);

    // After binding: lets a burst of connections wait to be accepted, as the library's few would not.
    void widenBacklog();

    // Ends every connection, even in the middle of a request, and then listening.
    void stopAll();

    [[nodiscard]] int ceiling() const { return limits_.total; }

private:
    class Threads;

    bool process_and_close_socket(socket_t socket) override;
    void serve(socket_t socket);
    // False when the connection must be refused.
    bool admit(socket_t socket, const std::string& address);
    void release(socket_t socket, const std::string& address);

    ConnectionLimits limits_;
    std::mutex mutex_;
    bool isStopping_ = false;
    std::set<socket_t> open_;
    std::map<std::string, int> byAddress_;
};

} // namespace services
