// Web requests on libcurl. Each runs on a thread of its own, so that no look-up or handshake holds up a frame.
#pragma once

#include "platform/http.hpp"

#include <memory>

namespace platform {

class CurlHttp final : public Http {
public:
    // A host that shows frames may hold what is asked before its first frame until that has been shown: sending loads
    // libcurl, and a request's thread would compete with the first frame.
    enum class Sending { AtOnce, AfterFirstFrame };

    explicit CurlHttp(Sending sending = Sending::AtOnce);
    ~CurlHttp() override; // abandons the requests in flight

    Handle request(HttpRequest request, std::function<void(HttpResponse)> onComplete) override;
    HttpResponse requestBlocking(const HttpRequest& request) override;

    // Runs the callbacks of the requests that have finished. The host calls it between display frames: what is held is
    // sent at the second.
    void poll();
    // Waits for every request, those that the callbacks make included, and runs the callbacks in order of asking.
    void finishAll();

private:
    struct Transfer;

    void sendHeld();

    std::vector<std::unique_ptr<Transfer>> transfers_;
    bool isHolding_;
    bool isPolled_ = false;
};

} // namespace platform
