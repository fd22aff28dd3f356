/*
 * Runs an HTTP server whose connections are bounded in number, in all and for each address, and in
 * time. Each accepted socket becomes a job for Threads, whose worker enters
 * process_and_close_socket: admit counts the connection, serve answers its requests one after
 * another, and release uncounts it before the socket is closed. A connection that is not admitted
 * gets a fixed answer instead. The mutex guards the set of open sockets, the counts and the
 * stopping flag, which stopAll uses to end connections from another thread.
 */
#include "services/guardedserver.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

namespace services {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int MOST_CONNECTIONS = 1024;
constexpr int FEWEST_CONNECTIONS = 16;
constexpr int SPARE_THREADS = 8; // to refuse connections while the ceiling's are all busy
constexpr milliseconds WRITE_TIME{10'000};
constexpr std::size_t READ_BUFFER_BYTES = 4096;

// The stated length must match the body, which is 50 bytes; change both together.
constexpr std::string_view BUSY = "HTTP/1.1 503 Service Unavailable\r\n"
                                  "Content-Type: application/json\r\n"
                                  "Content-Length: 50\r\n"
                                  "Connection: close\r\n\r\n"
                                  R"({"result":"error","reason":"too many connections"})";

// Half of the files that the process may open, the rest being left to whatever else it does.
int fittingCeiling() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return FEWEST_CONNECTIONS;
    // The smaller is taken before the cast, so an unlimited number of files does not overflow an
    // int. 1024 files give 512 connections, 20 give the fewest, 16, and no limit gives 1024.
    const auto half = static_cast<int>(std::min<rlim_t>(limit.rlim_cur / 2, MOST_CONNECTIONS));
    return std::max(half, FEWEST_CONNECTIONS);
}

std::string addressOf(const sockaddr_storage& address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* bytes = nullptr;
    if (address.ss_family == AF_INET) bytes = &reinterpret_cast<const sockaddr_in&>(address).sin_addr;
    if (address.ss_family == AF_INET6) bytes = &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    // An unknown family or a failed call gives an empty text. Such clients then share one count in
    // admit.
    if (!bytes || !inet_ntop(address.ss_family, bytes, text.data(), text.size())) return {};
    return text.data();
}

int portOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return 0;
}

sockaddr_storage peerOf(socket_t socket, bool isLocal) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    auto* named = reinterpret_cast<sockaddr*>(&address);
    // On failure the address stays all zero, whose family neither function above knows: they
    // return an empty text and port 0.
    if ((isLocal ? getsockname(socket, named, &size) : getpeername(socket, named, &size)) != 0) return {};
    return address;
}

// Whether the socket has something to read (or has closed) before the time is up.
bool waitFor(socket_t socket, short events, milliseconds time) {
    pollfd entry{.fd = socket, .events = events, .revents = 0};
    // The end is fixed once, so that a wait broken off by a signal goes on with the time left
    // rather than starting over.
    const auto end = Clock::now() + time;
    for (;;) {
        const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
        if (left.count() <= 0) return false;
        const int result = poll(&entry, 1, static_cast<int>(left.count()));
        // Errors and hang-ups count as ready as well; the read or write that follows reports them.
        if (result > 0) return true;
        if (result == 0 || errno != EINTR) return false;
    }
}

// A socket whose reads all end at one deadline.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point deadline) : socket_(socket), deadline_(deadline) {}

    [[nodiscard]] bool hasExpired() const { return hasExpired_; }

    [[nodiscard]] bool is_readable() const override {
        // Bytes already received are handed out even after the deadline.
        if (start_ < end_) return true;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline_ - Clock::now());
        if (left.count() > 0 && waitFor(socket_, POLLIN, left)) return true;
        // Set when the wait fails too, not only when time runs out; serve then gives the
        // connection up.
        hasExpired_ = true;
        return false;
    }

    [[nodiscard]] bool is_writable() const override { return waitFor(socket_, POLLOUT, WRITE_TIME); }

    ssize_t read(char* bytes, std::size_t count) override {
        if (start_ == end_) {
            if (!is_readable()) return -1;
            const ssize_t received = receive(buffer_.data(), buffer_.size());
            if (received <= 0) return received;
            start_ = 0;
            end_ = static_cast<std::size_t>(received);
        }
        // What the caller does not take stays for the next read. With 100 bytes received and 30
        // asked for, start_ moves to 30, and the other 70 come without another system call.
        const std::size_t taken = std::min(count, end_ - start_);
        std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(start_), taken, bytes);
        start_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, std::size_t count) override {
        // Writing has its own time, counted afresh for each call, so an answer may go out after
        // the reading deadline.
        if (!is_writable()) return -1;
        ssize_t sent = 0;
        do {
            // Without this flag, writing to a connection that the client has closed would raise
            // SIGPIPE and could end the process. Fewer bytes than asked may be sent, and the count
            // tells the caller.
            sent = send(socket_, bytes, count, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        const sockaddr_storage address = peerOf(socket_, false);
        ip = addressOf(address);
        port = portOf(address);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        const sockaddr_storage address = peerOf(socket_, true);
        ip = addressOf(address);
        port = portOf(address);
    }

    [[nodiscard]] socket_t socket() const override { return socket_; }

private:
    ssize_t receive(char* bytes, std::size_t count) const {
        ssize_t received = 0;
        do {
            received = recv(socket_, bytes, count, 0);
        } while (received < 0 && errno == EINTR);
        return received;
    }

    socket_t socket_;
    Clock::time_point deadline_;
    mutable bool hasExpired_ = false;
    std::array<char, READ_BUFFER_BYTES> buffer_{};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

} // namespace

// One thread for each connection, made when one is wanted and kept for the next. There are never more than the
// ceiling's and a few to turn the rest away.
class GuardedServer::Threads final : public httplib::TaskQueue {
public:
    explicit Threads(std::size_t most) : most_(most) {}

    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // The queue includes the new job and is held against the idle workers, some of which may
        // be woken but not yet running. With one idle and two jobs waiting, a thread is added. It
        // needs no wake-up, as it looks at the queue before it sleeps. At the ceiling the job
        // waits for a worker to come free.
        if (jobs_.size() > idle_ && threads_.size() < most_) {
            threads_.emplace_back([this] { work(); });
        } else {
            wake_.notify_one();
        }
    }

    void shutdown() override {
        {
            const std::lock_guard lock(mutex_);
            // Set under the lock, or a worker between its test and its sleep could miss the
            // wake-up. The joins come after the lock is let go, because the workers need it to
            // finish.
            isShutDown_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return !jobs_.empty() || isShutDown_; });
            --idle_;
            // Reached only on shutdown, and only with the queue empty: jobs already queued are
            // still run.
            if (jobs_.empty()) return;
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            // The lock is held everywhere in this loop but around the job, so that other workers
            // can take theirs.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::size_t most_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool isShutDown_ = false;
};

GuardedServer::GuardedServer(const ConnectionLimits& limits) : limits_(limits) {
    if (limits_.total <= 0) limits_.total = fittingCeiling();
    // A ceiling of 512 makes up to 520 threads, so eight remain to send refusals when every
    // admitted connection keeps one busy.
    const auto threads = static_cast<std::size_t>(limits_.total + SPARE_THREADS);
    new_task_queue = [threads] { return new Threads(threads); };
}

// Listens a second time on the same socket, which only changes the length of its queue. The socket
// must be bound by then.
void GuardedServer::widenBacklog() {
    ::listen(svr_sock_, SOMAXCONN);
}

void GuardedServer::stopAll() {
    {
        const std::lock_guard lock(mutex_);
        // Under the lock that admit takes, so a connection is either in open_ and shut down here
        // or refused afterwards. Shutting down wakes a worker waiting on the socket, and that
        // worker closes it.
        isStopping_ = true;
        for (const socket_t socket : open_) ::shutdown(socket, SHUT_RDWR);
    }
    stop();
}

bool GuardedServer::admit(socket_t socket, const std::string& address) {
    const std::lock_guard lock(mutex_);
    // The total is tested first, so a full server adds no entry for a new address.
    if (isStopping_ || std::cmp_greater_equal(open_.size(), limits_.total)) return false;
    int& count = byAddress_[address];
    if (count >= limits_.perAddress) return false;
    ++count;
    open_.insert(socket);
    return true;
}

void GuardedServer::release(socket_t socket, const std::string& address) {
    const std::lock_guard lock(mutex_);
    open_.erase(socket);
    // Addresses without connections are forgotten, so the map does not grow with every client ever
    // seen.
    if (--byAddress_[address] == 0) byAddress_.erase(address);
}

void GuardedServer::serve(socket_t socket) {
    for (int count = limits_.requestsPerConnection; count > 0; --count) {
        if (!waitFor(socket, POLLIN, limits_.idleTime)) return;
        // The deadline starts once something has arrived, so idle waiting does not use up the
        // request's time.
        DeadlineStream stream(socket, Clock::now() + limits_.requestTime);
        bool isClosed = false;
        // On the last round the server is told to close the connection after its answer.
        if (!process_request(stream, count == 1, isClosed, nullptr) || isClosed || stream.hasExpired()) return;
    }
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
    // Read once and kept: the name may be gone after the client leaves, and release must lower the
    // same count that admit raised.
    const std::string address = addressOf(peerOf(socket, false));
    if (admit(socket, address)) {
        serve(socket);
        // This must come before closing. The system may give a closed socket's number to a new
        // connection at once, and that one's entry in open_ would then be erased.
        release(socket, address);
    } else {
        // Sent without waiting, so a slow client cannot hold up a thread meant for refusals.
        send(socket, BUSY.data(), BUSY.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    ::shutdown(socket, SHUT_RDWR);
    close(socket);
    return true;
}

} // namespace services
