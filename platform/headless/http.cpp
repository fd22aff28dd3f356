/*
 * Answers requests from the responder or, failing that, queues them until a test replies or their
 * time-out runs on the scheduler. Replies pass through `receive`, which applies the request's size
 * limit and download target.
 */
#include "platform/headless/http.hpp"

#include "platform/files.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

const HttpResponse NO_REPLY{.isError = true};

// The reply as the caller gets it.
HttpResponse receive(const HttpRequest& request, HttpResponse response) {
    // A body of exactly `maxSize` still passes. For a download the body goes to the file and the
    // caller gets the response with an empty one; a failed write counts as no reply.
    if (response.isError || response.body.size() > request.maxSize) return NO_REPLY;
    if (request.downloadTo.empty()) return response;
    return writeFile(request.downloadTo, std::exchange(response.body, {})) ? response : NO_REPLY;
}

} // namespace

Handle ScriptedHttp::request(HttpRequest request, std::function<void(HttpResponse)> onComplete) {
    requests.push_back(request);
    Completion<HttpResponse> completion(std::move(onComplete));
    Handle handle = completion.handle();
    if (const auto response = responder ? responder(request) : std::nullopt) {
        completion.runLater(scheduler_, receive(request, *response));
    } else {
        // The timer's handle is stored with the request, since dropping it would cancel the
        // time-out. Once the request is answered, the handle dies with its entry.
        Handle timer = scheduler_.after(request.timeout, [completion]() mutable { completion.run(NO_REPLY); });
        pending_.push_back({std::move(request), std::move(completion), std::move(timer)});
    }
    return handle;
}

HttpResponse ScriptedHttp::requestBlocking(const HttpRequest& request) {
    requests.push_back(request);
    return receive(request, responder ? responder(request).value_or(NO_REPLY) : NO_REPLY);
}

void ScriptedHttp::answer(std::string body, int status, HttpHeaders headers) {
    completeOldest({.status = status,
                    .statusLine = "HTTP/1.1 " + std::to_string(status),
                    .headers = std::move(headers),
                    .body = std::move(body)});
}

void ScriptedHttp::fail() {
    completeOldest(NO_REPLY);
}

// Entries that were cancelled or timed out stay queued until they reach the front here, which is
// why `pendingCount` counts the wanted ones.
void ScriptedHttp::completeOldest(HttpResponse response) {
    while (!pending_.empty() && !pending_.front().completion.isWanted()) pending_.pop_front();
    if (pending_.empty()) throw std::logic_error("no request is pending");
    // Taken off the queue before it runs, because the callback may make a new request and change
    // the queue.
    Pending oldest = std::move(pending_.front());
    pending_.pop_front();
    oldest.completion.run(receive(oldest.request, std::move(response)));
}

std::size_t ScriptedHttp::pendingCount() const {
    const auto isWanted = [](const Pending& pending) { return pending.completion.isWanted(); };
    return static_cast<std::size_t>(std::ranges::count_if(pending_, isWanted));
}

} // namespace platform
