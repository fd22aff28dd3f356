// Web requests on libcurl. Each runs on a thread of its own, so that no look-up or handshake holds up a frame.
#pragma once

#include "platform/http.hpp"

#include <memory>

namespace platform {

class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override; // abandons the requests in flight

    Handle request(HttpRequest request, std::function<void(HttpResponse)> onComplete) override;
    HttpResponse requestBlocking(const HttpRequest& request) override;

    // Runs the callbacks of the requests that have finished. The host calls it between display frames.
    void poll();
    // Waits for every request, those that the callbacks make included, and runs the callbacks in order of asking.
    void finishAll();

private:
    struct Transfer;

    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace platform
