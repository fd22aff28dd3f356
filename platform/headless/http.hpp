// A network that a test answers by hand.
#pragma once

#include "platform/completion.hpp"
#include "platform/http.hpp"

#include <deque>

namespace platform {

// A request that nobody answers fails when its time-out is up on the virtual clock.
class ScriptedHttp final : public Http {
public:
    explicit ScriptedHttp(Scheduler& scheduler) : scheduler_(scheduler) {}

    Handle request(HttpRequest request, std::function<void(HttpResponse)> onComplete) override;
    // Fails unless the responder answers.
    HttpResponse requestBlocking(const HttpRequest& request) override;

    // Each completes the oldest pending request inside the call, and throws std::logic_error when there is none.
    void answer(std::string body, int status = 200, HttpHeaders headers = {});
    void fail();

    // Requests that are neither complete nor cancelled.
    [[nodiscard]] std::size_t pendingCount() const;

    std::vector<HttpRequest> requests; // every one that was made
    // Asked first about each request; its answer arrives in the next display frame.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> responder;

private:
    struct Pending {
        HttpRequest request;
        Completion<HttpResponse> completion;
        Handle timer;
    };

    void completeOldest(HttpResponse response);

    Scheduler& scheduler_;
    std::deque<Pending> pending_;
};

} // namespace platform
