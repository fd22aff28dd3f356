// The web requests that one client has in flight. They are cancelled when it dies.
#pragma once

#include "platform/http.hpp"

namespace ombrax {

class Requests {
public:
    using Callback = std::function<void(const platform::HttpResponse&)>;

    explicit Requests(platform::Http& http) : http_(http) {}

    void send(platform::HttpRequest request, Callback onComplete) {
        std::erase_if(pending_, [](const platform::Handle& handle) { return !handle.active(); });
        pending_.push_back(http_.request(std::move(request), std::move(onComplete)));
    }

    platform::HttpResponse sendBlocking(const platform::HttpRequest& request) { return http_.requestBlocking(request); }

private:
    platform::Http& http_;
    std::vector<platform::Handle> pending_;
};

} // namespace ombrax
