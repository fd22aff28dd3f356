#include "services/httpserver.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace services {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr unsigned POLLING_THREADS = 4;
// Slow answers under way at once; past them a slow request is answered 503 at once.
constexpr std::size_t MOST_SLOW_ANSWERS = 128;
constexpr int SLOW_RETRY_SECONDS = 5;
constexpr milliseconds WATCH_PERIOD{100};
// Files kept for the database, the judges and whatever else the process opens.
constexpr rlim_t SPARE_FILES = 256;
constexpr int FEWEST_CONNECTIONS = 16;

// As many connections as the process may open files, less those kept spare.
int fittingCeiling() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur <= SPARE_FILES * 2) return FEWEST_CONNECTIONS;
    const rlim_t room = std::min<rlim_t>(limit.rlim_cur - SPARE_FILES, 1'000'000);
    return std::max(static_cast<int>(room), FEWEST_CONNECTIONS);
}

std::string addressOf(const sockaddr* address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* bytes = nullptr;
    if (address && address->sa_family == AF_INET) bytes = &reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
    if (address && address->sa_family == AF_INET6) bytes = &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    if (!bytes || !inet_ntop(address->sa_family, bytes, text.data(), text.size())) return {};
    return text.data();
}

// A listening socket that no other one may share.
int listenOn(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const std::string where = (host.find(':') == std::string::npos ? host : '[' + host + ']') + ':' + service;
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
        throw std::runtime_error("cannot listen on " + where);
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);
    const int socket = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int yes = 1;
    if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(socket, found->ai_addr, found->ai_addrlen) != 0 || ::listen(socket, SOMAXCONN) != 0) {
        if (socket >= 0) close(socket);
        throw std::runtime_error("cannot listen on " + where);
    }
    return socket;
}

int portOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return -1;
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
}

// Up to `most` threads that run what they are given, never more of it at once than they are. A thread starts when
// every one before it has a job, and then stays: most servers, the game's own among them, never need many, and each
// thread holds memory of its own.
class Workers {
public:
    explicit Workers(std::size_t most) : most_(most) {}
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() { finish(); }

    // False when every thread that may run already has a job.
    bool tryReserve() {
        const std::lock_guard lock(mutex_);
        if (reserved_ >= most_ || isFinished_) return false;
        if (reserved_ == threads_.size()) {
            try {
                threads_.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                return false; // the system has no thread to spare
            }
        }
        ++reserved_;
        return true;
    }

    // After a reservation.
    void run(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    // Finishes the jobs given and those reserved, and then the threads.
    void finish() {
        {
            const std::lock_guard lock(mutex_);
            isFinished_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) {
            if (thread.joinable()) thread.join();
        }
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // A job that is reserved is still to come, even once the threads are told to finish.
            wake_.wait(lock, [this] { return !jobs_.empty() || (isFinished_ && reserved_ == 0); });
            if (jobs_.empty()) return;
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
            if (--reserved_ == 0 && isFinished_) wake_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t most_;
    std::size_t reserved_ = 0;
    bool isFinished_ = false;
};

// One request on its way in and its reply on its way out.
struct Exchange {
    std::string target;
    std::string address; // the client's
    std::string body;
    std::size_t held = 0; // of the body, as counted against the bounds on what slow requests hold
    bool hasHead = false;
    bool isSlow = false;
    bool isTooLarge = false;
    bool isOverHeld = false;
    bool isOffloaded = false;
    std::optional<Reply> reply; // from a slow answer
};

// One connection, as the watch sees it.
struct Watched {
    int socket = -1;
    Clock::time_point deadline;
    bool isAnswering = false; // its request has all arrived, and the deadline waits for the reply to go out
};

} // namespace

struct HttpServer::State {
    ConnectionLimits limits;
    std::size_t maxBodyBytes = 0;
    Handler answer;
    IsSlow isSlow;
    int socket = -1;
    int port = -1;
    MHD_Daemon* daemon = nullptr;
    Workers slow{MOST_SLOW_ANSWERS};

    // Connections whose request is late are cut off by the watch.
    std::mutex watchMutex;
    std::condition_variable watchWake;
    bool isStopping = false;
    std::unordered_map<MHD_Connection*, Watched> watched;
    std::thread watch;

    void setAnswering(MHD_Connection* connection, bool isAnswering) {
        const std::lock_guard lock(watchMutex);
        const auto found = watched.find(connection);
        if (found == watched.end()) return;
        found->second.isAnswering = isAnswering;
        found->second.deadline = Clock::now() + limits.requestTime;
    }

    // Only a slow request may bring a large body; what they bring together is bounded below.
    [[nodiscard]] std::size_t mostBodyBytes(const Exchange& exchange) const {
        return exchange.isSlow ? maxBodyBytes : std::min(maxBodyBytes, limits.formBytes);
    }

    // What the bodies of slow requests hold, all of them and by client address.
    std::mutex heldMutex;
    std::size_t held = 0;
    std::unordered_map<std::string, std::size_t> heldByAddress;

    // Counts the bytes of the exchange's body; false, and nothing counted, when they would take its address or everyone
    // past their bound. Without `isCounted` it only asks.
    bool hold(Exchange& exchange, std::size_t bytes, bool isCounted = true) {
        const std::lock_guard lock(heldMutex);
        const auto found = heldByAddress.find(exchange.address);
        const std::size_t own = found == heldByAddress.end() ? 0 : found->second;
        if (held + bytes > limits.heldBytes || own + bytes > limits.heldBytesPerAddress) return false;
        if (!isCounted || bytes == 0) return true;
        held += bytes;
        heldByAddress[exchange.address] = own + bytes;
        exchange.held += bytes;
        return true;
    }

    void release(const Exchange& exchange) {
        if (exchange.held == 0) return;
        const std::lock_guard lock(heldMutex);
        held -= exchange.held;
        const auto found = heldByAddress.find(exchange.address);
        if (found != heldByAddress.end() && (found->second -= exchange.held) == 0) heldByAddress.erase(found);
    }

    void watchDeadlines() {
        std::unique_lock lock(watchMutex);
        while (!watchWake.wait_for(lock, WATCH_PERIOD, [this] { return isStopping; })) {
            const auto now = Clock::now();
            for (auto& [connection, entry] : watched) {
                if (entry.isAnswering || entry.deadline > now) continue;
                // The polling thread sees the connection end and closes it; the socket stays open until then.
                ::shutdown(entry.socket, SHUT_RDWR);
                entry.deadline = Clock::time_point::max();
            }
        }
    }
};

namespace {

using State = HttpServer::State;

MHD_Result send(MHD_Connection* connection, const Reply& reply) {
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, "Content-Type", std::string(reply.contentType).c_str());
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(response, "Content-Security-Policy", "default-src 'self'");
    if (reply.retryAfter > 0)
        MHD_add_response_header(response, "Retry-After", std::to_string(reply.retryAfter).c_str());
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return queued;
}

std::string clientOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    return info ? addressOf(info->client_addr) : std::string();
}

// Where the body ends must be plain to every reader: a proxy in front that takes the other length, or the length where
// this takes the chunks, would read the rest as a request of its own.
bool hasAmbiguousLength(MHD_Connection* connection) {
    struct Seen {
        const char* length = nullptr;
        bool isAmbiguous = false;
    } seen;
    const auto look = [](void* cls, MHD_ValueKind /*kind*/, const char* key, const char* value) {
        auto& seen = *static_cast<Seen*>(cls);
        if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) != 0) return MHD_YES;
        seen.isAmbiguous = seen.isAmbiguous || (seen.length && std::strcmp(seen.length, value) != 0);
        seen.length = value;
        return MHD_YES;
    };
    MHD_get_connection_values(connection, MHD_HEADER_KIND, look, &seen);
    return seen.isAmbiguous ||
           (seen.length && MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING));
}

Reply answerSafely(const State& state, const Request& request) {
    try {
        return state.answer(request);
    } catch (const std::exception&) {
        return refusal(SERVER_FAULT);
    }
}

void* startExchange(void* /*cls*/, const char* uri, MHD_Connection* /*connection*/) {
    auto* exchange = new Exchange;
    exchange->target = uri ? uri : "";
    return exchange;
}

void endExchange(void* cls, MHD_Connection* connection, void** context, MHD_RequestTerminationCode /*code*/) {
    auto& state = *static_cast<State*>(cls);
    const std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(*context));
    *context = nullptr;
    if (exchange) state.release(*exchange);
    state.setAnswering(connection, false);
}

Reply busy(std::string_view reason) {
    return refusal(BUSY, reason, SLOW_RETRY_SECONDS);
}

Reply tooMuchHeld() {
    return busy("too many requests are on their way in; this address's, or everyone's");
}

void noticeConnection(void* cls, MHD_Connection* connection, void** /*context*/, MHD_ConnectionNotificationCode code) {
    auto& state = *static_cast<State*>(cls);
    const std::lock_guard lock(state.watchMutex);
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
        state.watched.erase(connection);
        return;
    }
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    if (!info) return;
    state.watched[connection] = {.socket = info->connect_fd, .deadline = Clock::now() + state.limits.requestTime};
}

MHD_Result access(void* cls, MHD_Connection* connection, const char* /*url*/, const char* method,
                  const char* /*version*/, const char* bytes, std::size_t* byteCount, void** context) {
    auto& state = *static_cast<State*>(cls);
    auto* exchange = static_cast<Exchange*>(*context);
    if (!exchange) return MHD_NO;
    if (!exchange->hasHead) {
        exchange->hasHead = true;
        exchange->address = clientOf(connection);
        exchange->isSlow = state.isSlow({.method = method, .target = exchange->target, .address = exchange->address});
        if (hasAmbiguousLength(connection))
            return send(connection, refusal(BAD_REQUEST, "the request says in two ways where its body ends"));
        const char* text = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length");
        const unsigned long long length = text ? std::strtoull(text, nullptr, 10) : 0;
        if (length > state.mostBodyBytes(*exchange)) return send(connection, refusal(TOO_LARGE));
        // A body that is said to be larger than there is room for is refused before it comes.
        if (exchange->isSlow && !state.hold(*exchange, length, false)) return send(connection, tooMuchHeld());
        return MHD_YES;
    }
    if (*byteCount > 0) {
        exchange->isTooLarge =
            exchange->isTooLarge || exchange->body.size() + *byteCount > state.mostBodyBytes(*exchange);
        exchange->isOverHeld =
            exchange->isOverHeld || (!exchange->isTooLarge && exchange->isSlow && !state.hold(*exchange, *byteCount));
        if (!exchange->isTooLarge && !exchange->isOverHeld) exchange->body.append(bytes, *byteCount);
        *byteCount = 0;
        return MHD_YES;
    }
    if (exchange->isTooLarge) return send(connection, refusal(TOO_LARGE));
    if (exchange->isOverHeld) return send(connection, tooMuchHeld());
    if (exchange->reply) return send(connection, *exchange->reply);
    if (exchange->isOffloaded) return MHD_YES; // its answer is still under way

    state.setAnswering(connection, true);
    const Request request{
        .method = method, .target = exchange->target, .body = exchange->body, .address = exchange->address};
    if (!exchange->isSlow) return send(connection, answerSafely(state, request));
    if (!state.slow.tryReserve()) return send(connection, busy("too many requests are under way"));
    exchange->isOffloaded = true;
    MHD_suspend_connection(connection);
    state.slow.run([&state, connection, exchange, method = std::string(method)] {
        exchange->reply = answerSafely(
            state,
            {.method = method, .target = exchange->target, .body = exchange->body, .address = exchange->address});
        MHD_resume_connection(connection);
    });
    return MHD_YES;
}

} // namespace

HttpServer::HttpServer(const std::string& host, int port, const ConnectionLimits& limits, std::size_t maxBodyBytes,
                       Handler answer, IsSlow isSlow)
    : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.limits = limits;
    if (state.limits.total <= 0) state.limits.total = fittingCeiling();
    state.maxBodyBytes = maxBodyBytes;
    state.answer = std::move(answer);
    state.isSlow = std::move(isSlow);
    state.socket = listenOn(host, port);
    state.port = portOf(state.socket);

    const auto idleSeconds = static_cast<unsigned>((limits.idleTime.count() + 999) / 1000);
    state.daemon = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr, &access,
        &state, MHD_OPTION_LISTEN_SOCKET, state.socket, MHD_OPTION_THREAD_POOL_SIZE, POLLING_THREADS,
        MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(state.limits.total), MHD_OPTION_PER_IP_CONNECTION_LIMIT,
        static_cast<unsigned>(std::max(limits.perAddress, 1)), MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits.headBytes,
        MHD_OPTION_CONNECTION_TIMEOUT, std::max(idleSeconds, 1U), MHD_OPTION_URI_LOG_CALLBACK, &startExchange, &state,
        MHD_OPTION_NOTIFY_COMPLETED, &endExchange, &state, MHD_OPTION_NOTIFY_CONNECTION, &noticeConnection, &state,
        MHD_OPTION_END);
    if (!state.daemon) {
        close(state.socket);
        throw std::runtime_error("cannot serve on port " + std::to_string(state.port));
    }
    state.watch = std::thread([&state] { state.watchDeadlines(); });
}

HttpServer::~HttpServer() {
    State& state = *state_;
    state.slow.finish();
    {
        const std::lock_guard lock(state.watchMutex);
        state.isStopping = true;
    }
    state.watchWake.notify_all();
    state.watch.join();
    MHD_stop_daemon(state.daemon);
    close(state.socket);
}

int HttpServer::port() const {
    return state_->port;
}

} // namespace services
