// A web server on a loopback port that answers as the test says, and keeps what it was asked.
#pragma once

#include <httplib.h>

#include <mutex>
#include <thread>

namespace ombrax::test {

class Loopback {
public:
    // The handler runs on the server's threads.
    explicit Loopback(httplib::Server::Handler handler) {
        const auto record = [this, handler = std::move(handler)](const httplib::Request& request,
                                                                 httplib::Response& response) {
            {
                const std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            handler(request, response);
        };
        server_.Get(".*", record).Post(".*", record).set_keep_alive_max_count(1);
        origin_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Loopback() {
        server_.stop();
        thread_.join();
    }

    [[nodiscard]] std::string url(const std::string& path = {}) const { return origin_ + path; }

    [[nodiscard]] std::vector<httplib::Request> requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    std::string origin_;
    mutable std::mutex mutex_;
    std::vector<httplib::Request> requests_;
};

// Nothing listens there.
inline const std::string DEAD_ADDRESS = "http://127.0.0.1:1";

} // namespace ombrax::test
