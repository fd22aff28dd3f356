/*
 * Sends web requests through libcurl and hands back what came of them. A request becomes a
 * Transfer, whose send starts perform on a thread; perform loads libcurl, sets up the handle, runs
 * it and returns the response through a future. The thread that calls poll or finishAll takes it
 * from there and runs the callback. Of a Transfer's members, the running thread reads only the
 * flag isAbandoned, as the request has been moved to it. A failure to load, send, receive or save
 * comes back as isError.
 */
#include "platform/desktop/http.hpp"

#include "platform/ascii.hpp"
#include "platform/completion.hpp"
#include "platform/desktop/library.hpp"
#include "platform/desktop/owned.hpp"
#include "platform/files.hpp"

#define CURL_DISABLE_TYPECHECK // its checks are macros named like the functions
#include <curl/curl.h>

#include <atomic>
#include <future>
#include <iostream>
#include <optional>

namespace platform {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr int ABANDON_CHECK_MILLISECONDS = 20;
// Set for the first address and for redirects alike, so that a server cannot send the transfer on
// to file: or another of libcurl's schemes.
constexpr const char* PROTOCOLS = "http,https";
// A body that grows past this is given room for the largest that is taken, at once: memory that is set aside is not
// used until it is written, and growing by doubling would for a while hold the body twice.
constexpr std::size_t ROOMY_BODY_BYTES = std::size_t{1} << 20;

// libcurl brings the most libraries of all (TLS, name look-up, LDAP, SSH and more): it is loaded at the first
// request, on that request's thread.
#define CURL_ENTRIES(ENTRY)                                                                                            \
    ENTRY(curl_global_init)                                                                                            \
    ENTRY(curl_free)                                                                                                   \
    ENTRY(curl_url)                                                                                                    \
    ENTRY(curl_url_set)                                                                                                \
    ENTRY(curl_url_get)                                                                                                \
    ENTRY(curl_url_cleanup)                                                                                            \
    ENTRY(curl_easy_init)                                                                                              \
    ENTRY(curl_easy_setopt)                                                                                            \
    ENTRY(curl_easy_getinfo)                                                                                           \
    ENTRY(curl_easy_cleanup)                                                                                           \
    ENTRY(curl_multi_init)                                                                                             \
    ENTRY(curl_multi_add_handle)                                                                                       \
    ENTRY(curl_multi_perform)                                                                                          \
    ENTRY(curl_multi_poll)                                                                                             \
    ENTRY(curl_multi_info_read)                                                                                        \
    ENTRY(curl_multi_remove_handle)                                                                                    \
    ENTRY(curl_multi_cleanup)                                                                                          \
    ENTRY(curl_slist_append)                                                                                           \
    ENTRY(curl_slist_free_all)

OMBRAX_ENTRY_TABLE(Curl, CURL_ENTRIES);

// Null when libcurl is missing or cannot start, which is said once. Set up once for the rest of the process.
const Curl* loadedCurl() {
    // openLate keeps its result in a static, so the first thread to come here loads and starts
    // libcurl while others wait for it; a failure is kept as well and not tried again.
    return openLate<Curl>("libcurl.so.4", "playing offline", OMBRAX_BIND_ALL(CURL_ENTRIES),
                          [](const Curl& table) { return table.curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
}

// Of what exists only once libcurl is loaded.
const Curl& curl() {
    // Dereferenced without a test: perform asks loadedCurl for null before anything here uses the
    // table.
    return *loadedCurl();
}

template <class T, auto Curl::*release>
using CurlOwned = LibraryOwned<T, curl, release>;

// libcurl takes the address apart, so a port or user name is not mistaken for the host:
// localhost:8080 after the scheme gives localhost. An address that it cannot parse leaves no host
// to get, and the answer is false.
bool isLoopback(const std::string& url) {
    const CurlOwned<CURLU, &Curl::curl_url_cleanup> parts(curl().curl_url());
    char* text = nullptr;
    curl().curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl().curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::string host = lowerCase(text);
    curl().curl_free(text);
    return host == "localhost" || host == "[::1]" || (host.starts_with("127.") && isDigit(host.back()));
}

// Gathers what libcurl receives.
struct Reply {
    std::size_t maxSize;
    HttpResponse response;

    // Any result but count makes libcurl end the transfer with an error, which is how a body over
    // maxSize turns into isError.
    static std::size_t onBody(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Reply& reply = *static_cast<Reply*>(self);
        std::string& body = reply.response.body;
        // The body never exceeds maxSize, so the subtraction cannot wrap. With maxSize 100 and 90
        // bytes held, 10 more are taken and 11 end the transfer.
        if (count > reply.maxSize - body.size()) return 0;
        if (body.size() + count > body.capacity() && body.size() + count > ROOMY_BODY_BYTES)
            body.reserve(reply.maxSize);
        body.append(bytes, count);
        return count;
    }

    static std::size_t onHeader(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        HttpResponse& response = static_cast<Reply*>(self)->response;
        const std::string_view line = trimmed({bytes, count});
        if (line.starts_with("HTTP/")) {
            response.statusLine = line;
            response.headers.clear(); // those of a redirect
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            // Split at the first colon, so a value may hold others. Repeated names stay separate
            // entries, in order of arrival.
            response.headers.emplace_back(line.substr(0, colon), trimmed(line.substr(colon + 1)));
        }
        return count;
    }
};

// A line break in a name or value would end its header and begin another, so a request with a
// control character there is refused before the list is built.
bool isSendable(const HttpRequest& request) {
    const auto breaksLine = [](const auto& header) {
        return std::ranges::any_of(header.first + header.second, isControl);
    };
    return isWebAddress(request.url) && std::ranges::none_of(request.headers, breaksLine);
}

// libcurl copies the address, but keeps bare pointers to headers, reply and the request's body:
// these must outlive run.
void configure(CURL* easy, const HttpRequest& request, curl_slist* headers, Reply& reply) {
    curl().curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl().curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl().curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl().curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl().curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // libcurl takes 0 as no time limit, so the least that is passed is 1 ms.
    curl().curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, long{request.timeout}));
    // Refuses a body whose announced length is too large before it is received; Reply::onBody
    // keeps the limit where no length is announced.
    curl().curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxSize));
    curl().curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl().curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // do not wait for a name look-up that hangs
    curl().curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl().curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Reply::onBody);
    curl().curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    curl().curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, Reply::onHeader);
    curl().curl_easy_setopt(easy, CURLOPT_HEADERDATA, &reply);
    if (isLoopback(request.url)) curl().curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (request.method == HttpRequest::Method::Post) {
        curl().curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl().curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
}

// Like curl_easy_perform, but quick to notice that it was abandoned.
bool run(CURL* easy, const std::atomic<bool>& isAbandoned) {
    const CurlOwned<CURLM, &Curl::curl_multi_cleanup> multi(curl().curl_multi_init());
    if (curl().curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return false;
    int count = 0;
    // perform moves the transfer on without blocking and sets count to the transfers still
    // running; poll then sleeps until a socket is ready or the time is up. The loop ends when the
    // transfer is over, fails or is abandoned.
    while (curl().curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !isAbandoned) {
        curl().curl_multi_poll(multi.get(), nullptr, 0, ABANDON_CHECK_MILLISECONDS, nullptr);
    }
    // Null when the loop was left early, since a transfer that has not ended has no message; that
    // counts as not whole.
    const CURLMsg* outcome = curl().curl_multi_info_read(multi.get(), &count);
    const bool isWhole = outcome && outcome->data.result == CURLE_OK;
    // After isWhole has been worked out, as the message does not outlive the removal, and before
    // multi and easy are cleaned up.
    curl().curl_multi_remove_handle(multi.get(), easy);
    return isWhole;
}

HttpResponse perform(const HttpRequest& request, const std::atomic<bool>& isAbandoned) {
    if (!loadedCurl()) return {.isError = true};
    const CurlOwned<CURL, &Curl::curl_easy_cleanup> easy(curl().curl_easy_init());
    if (!easy || !isSendable(request)) return {.isError = true};

    // An empty "Expect" spares a large upload the wait for a go-ahead.
    const CurlOwned<curl_slist, &Curl::curl_slist_free_all> headers(curl().curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
        curl().curl_slist_append(headers.get(), std::string(name).append(": ").append(value).c_str());
    }
    Reply reply{.maxSize = request.maxSize};
    configure(easy.get(), request, headers.get(), reply);
    if (!run(easy.get(), isAbandoned)) return {.isError = true};

    long status = 0;
    // An answer such as 404 gets this far too: isError is for a request that got no whole answer,
    // or whose file could not be written.
    curl().curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.response.status = static_cast<int>(status);
    if (!request.downloadTo.empty() && !writeFile(request.downloadTo, std::exchange(reply.response.body, {}))) {
        return {.isError = true};
    }
    return std::move(reply.response);
}

} // namespace

// A request from asking to callback: held at first, in flight while response is valid, and done
// when it is neither, which is when poll drops it.
struct CurlHttp::Transfer {
    Completion<HttpResponse> completion;
    std::optional<HttpRequest> held; // until it is sent
    std::atomic<bool> isAbandoned = false;
    // Last, so that it is destroyed first: its destructor waits for the thread, which reads
    // isAbandoned until it ends.
    std::future<HttpResponse> response; // joins its thread when it dies

    ~Transfer() { isAbandoned = true; }

    void send() {
        if (completion.isWanted()) {
            response = std::async(std::launch::async, perform, std::move(*held), std::cref(isAbandoned));
        }
        // Also when nothing was sent: a request that is no longer wanted is then neither held nor
        // in flight, and poll removes it.
        held.reset();
    }
};

CurlHttp::CurlHttp(Sending sending) : isHolding_(sending == Sending::AfterFirstFrame) {}

CurlHttp::~CurlHttp() {
    transfers_.clear();
}

Handle CurlHttp::request(HttpRequest request, std::function<void(HttpResponse)> onComplete) {
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
    transfer.completion = Completion<HttpResponse>(std::move(onComplete));
    transfer.held = std::move(request);
    if (!isHolding_) transfer.send();
    return transfer.completion.handle();
}

HttpResponse CurlHttp::requestBlocking(const HttpRequest& request) {
    // On the caller's thread, holding or not. The false becomes an atomic that lives until perform
    // returns, so nothing abandons the request.
    return perform(request, false);
}

void CurlHttp::sendHeld() {
    isHolding_ = false;
    for (const auto& transfer : transfers_) {
        if (transfer->held) transfer->send();
    }
}

void CurlHttp::poll() {
    if (isHolding_ && std::exchange(isPolled_, true)) sendHeld();
    // Callbacks may add transfers.
    for (std::size_t i = 0, count = transfers_.size(); i < count; ++i) {
        // Reached by index up to the count at the start, since a callback that adds a transfer may
        // move the vector's storage. The Transfer itself stays put, and new ones wait for the next
        // call.
        Transfer& transfer = *transfers_[i];
        if (!transfer.completion.isWanted()) transfer.isAbandoned = true;
        if (transfer.response.valid() &&
            transfer.response.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            transfer.completion.run(transfer.response.get());
        }
    }
    // An abandoned transfer stays until its thread has ended, so that its destructor does not hold
    // up the frame.
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->held && !transfer->response.valid(); });
}

void CurlHttp::finishAll() {
    sendHeld();
    while (!transfers_.empty()) {
        // Taken out before its callback runs, because the callback may add to transfers_. One that
        // is no longer wanted is abandoned and joined as oldest goes out of scope.
        const auto oldest = std::move(transfers_.front());
        transfers_.erase(transfers_.begin());
        if (oldest->completion.isWanted()) oldest->completion.run(oldest->response.get());
    }
}

} // namespace platform
