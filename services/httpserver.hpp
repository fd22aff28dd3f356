// A web server that holds many idle or slow connections on a few threads, each in bounded memory and time.
#pragma once

#include "services/connectionlimits.hpp"
#include "services/reply.hpp"

#include <functional>
#include <memory>
#include <string>

namespace services {

class HttpServer {
public:
    using Handler = std::function<Reply(const Request&)>;
    // Whether a request may take long to answer. Such a one is answered on a thread of its own while its connection
    // waits, and the rest are answered on the threads that read them.
    using IsSlow = std::function<bool(const Request&)>;

    // Listens when it returns. Throws std::runtime_error when it cannot.
    HttpServer(const std::string& host, int port, const ConnectionLimits& limits, std::size_t maxBodyBytes,
               Handler answer, IsSlow isSlow);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    // Waits for the slow answers under way, then ends every connection.
    ~HttpServer();

    [[nodiscard]] int port() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

} // namespace services
