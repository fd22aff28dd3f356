// Clients that connect and then dawdle, on real sockets. Loopback has a whole range of addresses, so each client may
// come from one of its own.
#include "platform/desktop/http.hpp"
#include "platform/files.hpp"
#include "services/replayserver.hpp"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <thread>

namespace services {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

// Ends after a complete header line but without the blank line that closes a head. Tests can
// append more headers, or send it alone to leave a request unfinished.
const std::string LIST_HEAD = "POST /ombrax_replay/list.php HTTP/1.1\r\nHost: a\r\n";
const std::string LIST_FORM = "limit=50&page=0&revision=1.00";
// The length is computed from the form, here 29 bytes. These constants are initialised in the
// order they are written, so this one must stay below the two it uses.
const std::string LIST = LIST_HEAD + "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                         std::to_string(LIST_FORM.size()) + "\r\n\r\n" + LIST_FORM;

int portOf(const ReplayServer& server) {
    return std::stoi(server.origin().substr(server.origin().rfind(':') + 1));
}

// A connection from 127.0.0.1 + `from`.
class Client {
public:
    Client(int port, std::uint32_t from) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK + from)}, .sin_zero{}};
        sockaddr_in remote{.sin_family = AF_INET,
                           .sin_port = htons(static_cast<std::uint16_t>(port)),
                           .sin_addr = {htonl(INADDR_LOOPBACK)},
                           .sin_zero{}};
        // Failure is only remembered, for the test to ask about. Success means that the system
        // completed the handshake, not that the server has accepted the connection, which is why
        // tests sleep before they count on that.
        isConnected_ = socket_ >= 0 && bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                       connect(socket_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0;
    }
    // Two copies would close the same descriptor twice.
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() {
        if (socket_ >= 0) close(socket_);
    }

    [[nodiscard]] bool isConnected() const { return isConnected_; }
    [[nodiscard]] int socket() const { return socket_; }

    // Tests go on sending after the server may have closed. `MSG_NOSIGNAL` turns the SIGPIPE that
    // would end the test program into an error, which is ignored.
    void send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // What arrives until the server closes, or the time is up.
    [[nodiscard]] std::string receive(std::chrono::milliseconds time = 3s) const {
        std::string received;
        const auto end = Clock::now() + time;
        pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
        // The short poll makes the loop look at the clock about every 20 ms. On a connection that
        // the server keeps open, the call lasts its full `time` even when the reply came at once.
        while (Clock::now() < end && poll(&entry, 1, 20) >= 0) {
            if (entry.revents == 0) continue;
            char bytes[4096];
            const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
            // Zero is an orderly close and a negative count an error such as a reset. Both count
            // as closed, and whatever arrived before is still returned.
            if (count <= 0) {
                hasClosed_ = true;
                break;
            }
            received.append(bytes, static_cast<std::size_t>(count));
        }
        return received;
    }

    [[nodiscard]] bool isReadable() const {
        pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
        // Takes no time and consumes nothing. A close by the server makes the socket readable too,
        // so this notices the end of a connection as well as a reply.
        return poll(&entry, 1, 0) > 0;
    }

    // Whether the server closed the connection, as told by the last `receive`.
    [[nodiscard]] bool hasClosed() const { return hasClosed_; }

private:
    int socket_;
    bool isConnected_ = false;
    // Mutable so that `receive` works on the const clients of the tests. Once true it stays true.
    mutable bool hasClosed_ = false;
};

// Sends one byte of a header to each client in turn, until it dies.
class Trickle {
public:
    // The thread keeps a reference to the caller's vector, which must neither change nor die
    // before this object does.
    explicit Trickle(std::vector<std::unique_ptr<Client>>& clients)
        : thread_([&clients, this] {
              // At 20 ms a round, 1000 rounds end after some 20 seconds even if nobody stops them.
              for (int round = 0; round < 1000 && !isOver_; ++round) {
                  for (const auto& client : clients) client->send("x");
                  std::this_thread::sleep_for(20ms);
              }
          }) {}
    Trickle(const Trickle&) = delete;
    Trickle& operator=(const Trickle&) = delete;
    ~Trickle() {
        // The flag must be set before joining, or the destructor would wait for the remaining
        // rounds.
        isOver_ = true;
        thread_.join();
    }

private:
    // Declared before `thread_` so that it is initialised by the time the thread first reads it.
    std::atomic<bool> isOver_ = false;
    std::thread thread_;
};

// The system's own file limit may not leave room for both ends of so many connections.
class FileLimit {
public:
    explicit FileLimit(rlim_t wanted) {
        getrlimit(RLIMIT_NOFILE, &old_);
        rlimit raised = old_;
        // Raises the soft limit as far as the hard one allows and never lowers it. With 4096
        // wanted, a soft limit of 1024 becomes 4096, one of 8192 stays, and a hard limit of 2048
        // gives 2048, which is not enough.
        raised.rlim_cur = std::max(old_.rlim_cur, std::min(wanted, old_.rlim_max));
        setrlimit(RLIMIT_NOFILE, &raised);
        isEnough_ = raised.rlim_cur >= wanted;
    }
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;
    ~FileLimit() { setrlimit(RLIMIT_NOFILE, &old_); }

    [[nodiscard]] bool isEnough() const { return isEnough_; }

private:
    rlimit old_{};
    bool isEnough_ = false;
};

class Connections : public testing::Test {
protected:
    // Must stay above `config`, whose initialiser asks for the path. Each test gets a fresh folder
    // and so an empty database.
    platform::TemporaryFolder folder;
    ReplayServer::Config config{folder.path() + "/replays.db", platform::assetFolder()};
};

TEST_F(Connections, AListIsAnsweredAtOnceWhileSlowAndIdleClientsHoldTheirShares) {
    // The 564 clients and the server's ends of them live in this one process, 1128 descriptors
    // before any other file.
    const FileLimit files(4096);
    if (!files.isEnough()) GTEST_SKIP() << "cannot open enough files";
    const ReplayServer server(config);
    const int port = portOf(server);

    std::vector<std::unique_ptr<Client>> idle;
    // Four clients share each address: `i` from 0 to 3 gives 1000, and the last is 1124, so 125
    // addresses hold the 500.
    for (std::uint32_t i = 0; i < 500; ++i) idle.push_back(std::make_unique<Client>(port, 1000 + i / 4));
    std::vector<std::unique_ptr<Client>> slow;
    for (std::uint32_t i = 0; i < 64; ++i) {
        slow.push_back(std::make_unique<Client>(port, 2000 + i));
        // The header line is left open, so each "x" from the trickle lengthens its value and the
        // head never ends.
        slow.back()->send(LIST_HEAD + "X-Slow: ");
    }
    ASSERT_TRUE(std::ranges::all_of(idle, &Client::isConnected));
    ASSERT_TRUE(std::ranges::all_of(slow, &Client::isConnected));
    // Declared after `slow`, so its thread is joined before the clients it writes to are
    // destroyed.
    const Trickle trickle(slow);
    std::this_thread::sleep_for(100ms); // all are accepted

    platform::CurlHttp http;
    const auto start = Clock::now();
    const platform::HttpResponse response = http.requestBlocking({.url = server.origin() + "/ombrax_replay/list.php",
                                                                  .method = platform::HttpRequest::Method::Post,
                                                                  .body = LIST_FORM,
                                                                  .timeout = 5000});
    // The request itself may take 5 seconds, so an answer that is merely late shows up here as a
    // late one.
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "[]");
}

TEST_F(Connections, EndWhenTooSlowTooIdleOrTooMany) {
    // The times are short enough to wait for, and far enough apart from each other to tell the two
    // endings in order.
    config.limits = {.requestTime = 600ms, .idleTime = 1s, .perAddress = 2, .total = 5};
    const ReplayServer server(config);
    const int port = portOf(server);

    const Client trickler(port, 1);
    const Client idler(port, 1);
    // Without this pause the third client could be accepted before one of the first two and take
    // its place.
    std::this_thread::sleep_for(50ms); // both are let in
    const Client third(port, 1);
    // One client too many from an address is closed without a word, unlike one over the total,
    // which is left waiting below.
    EXPECT_EQ(third.receive(), "");
    EXPECT_TRUE(third.hasClosed());

    const auto start = Clock::now();
    trickler.send(LIST_HEAD);
    // Each round sends a whole header line, so the client always makes progress and is never idle.
    // It must still be cut off after 600 ms. The loop gives up after 60 rounds, about 1.2 seconds.
    for (int i = 0; i < 60 && !trickler.isReadable(); ++i) {
        trickler.send("X-Slow: x\r\n");
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(trickler.receive(), "");
    EXPECT_TRUE(trickler.hasClosed());
    EXPECT_EQ(idler.receive(), "");
    EXPECT_TRUE(idler.hasClosed());
    EXPECT_LT(Clock::now() - start, 1500ms);

    std::vector<std::unique_ptr<Client>> others;
    // The earlier connections are all closed by now, so these five, each from its own address,
    // fill the total exactly.
    for (std::uint32_t i = 0; i < 5; ++i) others.push_back(std::make_unique<Client>(port, 10 + i));
    std::this_thread::sleep_for(50ms);
    const Client over(port, 20); // waits to be let in
    over.send(LIST);
    EXPECT_EQ(over.receive(200ms), "");
    // All five ask before any reply is read. Reading takes up to 300 ms each, so the last replies
    // lie in their sockets meanwhile, even if the server closes idle connections by then.
    for (const auto& other : others) other->send(LIST);
    for (const auto& other : others) EXPECT_THAT(other->receive(300ms), StartsWith("HTTP/1.1 200"));
}

TEST_F(Connections, AHeadPastItsBoundIsRefusedWhileOthersAreServed) {
    const ReplayServer server(config);
    const int port = portOf(server);
    std::vector<std::unique_ptr<Client>> clients;
    for (std::uint32_t i = 0; i < 4; ++i) {
        clients.push_back(std::make_unique<Client>(port, 1 + i));
        clients.back()->send(LIST_HEAD);
    }
    // 113 bytes a line, so 200 lines bring 22,600 bytes to each client's head. No blank line is
    // ever sent, so only the bound can bring an answer.
    const std::string line = "X-Endless: " + std::string(100, 'x') + "\r\n";
    for (int i = 0; i < 200; ++i) {
        for (const auto& client : clients) client->send(line);
    }
    for (const auto& client : clients) {
        EXPECT_THAT(client->receive(), StartsWith("HTTP/1.1 431"));
        EXPECT_TRUE(client->hasClosed());
    }
    const Client next(port, 9);
    next.send(LIST);
    EXPECT_THAT(next.receive(300ms), StartsWith("HTTP/1.1 200"));
}

TEST_F(Connections, WhatBodiesHoldIsBoundedByAddressAndForAll) {
    // The three bounds lie apart so that each refusal below has one cause.
    config.limits.formBytes = 100;
    config.limits.heldBytesPerAddress = 1000;
    config.limits.heldBytes = 1500;
    const ReplayServer server(config);
    const int port = portOf(server);
    const auto upload = [](std::size_t length) {
        return "POST /ombrax_replay/save.php HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(length) +
               "\r\n\r\n";
    };

    const Client arriving(port, 1); // holds 899 bytes, its own and everyone's
    // One byte short of the announced 900, so the request never completes and its bytes stay held
    // during the checks that follow.
    arriving.send(upload(900) + std::string(899, 'x'));
    std::this_thread::sleep_for(50ms);
    const Client sameAddress(port, 1);
    // 899 + 200 = 1099 is over the 1000 for one address, though under the 1500 for all.
    sameAddress.send(upload(200));
    const Client otherAddress(port, 2);
    // 700 is within its own address's share, but 899 + 700 = 1599 is over the 1500 for all.
    otherAddress.send(upload(700));
    const Client chunked(port, 3); // says nothing of its length, and finds out at its end
    // The chunk size is hexadecimal: 2bc is 700, which again makes 1599.
    chunked.send("POST /ombrax_replay/save.php HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n2bc\r\n" +
                 std::string(700, 'x') + "\r\n0\r\n\r\n");
    const Client longForm(port, 4); // a request answered at once brings a small body
    // One byte over `formBytes`. This is refused for its own size with 413, not with the 503 that
    // asks the client to come back.
    longForm.send(LIST_HEAD + "Content-Length: 101\r\n\r\n" + std::string(101, 'x'));
    for (const Client* refused : {&sameAddress, &otherAddress, &chunked}) {
        const std::string reply = refused->receive(500ms);
        EXPECT_THAT(reply, StartsWith("HTTP/1.1 503")) << refused - &sameAddress;
        EXPECT_THAT(reply, HasSubstr("Retry-After: "));
    }
    EXPECT_THAT(longForm.receive(500ms), StartsWith("HTTP/1.1 413"));
    const Client list(port, 2);
    // The 700 bytes refused to this address must not count against it, and a 29-byte form still
    // fits beside the 899 held.
    list.send(LIST);
    EXPECT_THAT(list.receive(300ms), StartsWith("HTTP/1.1 200"));

    // What a connection held is given back when it goes.
    ::shutdown(arriving.socket(), SHUT_RDWR);
    // Gives the server time to notice the shutdown and release the 899 bytes.
    std::this_thread::sleep_for(100ms);
    const Client next(port, 1);
    // Fits only if those bytes were given back, as 899 + 900 would break both bounds.
    next.send(upload(900) + std::string(900, 'x'));
    EXPECT_THAT(next.receive(500ms), StartsWith("HTTP/1.1 400")); // in, and no form
}

// A proxy in front that read the other length would take what follows for a request of its own.
TEST_F(Connections, ARequestThatSaysInTwoWaysWhereItsBodyEndsIsRefused) {
    const ReplayServer server(config);
    const std::string length = "Content-Length: " + std::to_string(LIST_FORM.size()) + "\r\n";
    std::array<char, 8> size{};
    // Chunk sizes are written in hexadecimal, so the 29 bytes of the form become "1d". The view
    // points into `size`, which must outlive it.
    const std::string_view sizeText(size.data(), std::to_chars(size.begin(), size.end(), LIST_FORM.size(), 16).ptr);
    const std::string chunked =
        "Transfer-Encoding: chunked\r\n\r\n" + std::string(sizeText) + "\r\n" + LIST_FORM + "\r\n0\r\n\r\n";
    // Two different lengths, or a length beside chunks, are refused. The same length given twice
    // leaves no doubt and is served, as are chunks alone.
    const std::pair<std::string, std::string> cases[] = {
        {LIST_HEAD + length + "Content-Length: 3\r\n\r\n" + LIST_FORM, "400"},
        {LIST_HEAD + length + chunked, "400"},
        {LIST_HEAD + length + length + "\r\n" + LIST_FORM, "200"},
        {LIST_HEAD + chunked, "200"},
    };
    std::uint32_t from = 1;
    for (const auto& [request, status] : cases) {
        // A fresh connection for each case, since the server may close one after refusing its
        // request.
        const Client client(portOf(server), from++);
        client.send(request);
        EXPECT_THAT(client.receive(300ms), StartsWith("HTTP/1.1 " + status)) << request;
    }
}

TEST_F(Connections, PipelinedRequestsAreEachAnsweredInTurn) {
    const ReplayServer server(config);
    const Client client(portOf(server), 1);
    // A complete request with an empty body: it gets a 400, but its end is clear, so the request
    // behind it must still be answered.
    const std::string other = LIST_HEAD + "Content-Length: 0\r\n\r\n";
    client.send(LIST + other + LIST);
    const std::string received = client.receive(500ms);
    std::vector<std::string> statuses;
    for (auto at = received.find("HTTP/1.1 "); at != std::string::npos; at = received.find("HTTP/1.1 ", at + 1)) {
        // "HTTP/1.1 " has 9 characters, and the 3 after them are the status.
        statuses.push_back(received.substr(at + 9, 3));
    }
    EXPECT_EQ(statuses, (std::vector<std::string>{"200", "400", "200"}));
}

TEST_F(Connections, AKeptConnectionServesSeveralRequestsAndStopsWithTheServer) {
    // Held by pointer so that the test can destroy the server while its clients are still
    // connected.
    auto server = std::make_unique<ReplayServer>(config);
    const Client client(portOf(*server), 1);
    for (int i = 0; i < 3; ++i) {
        client.send(LIST);
        EXPECT_THAT(client.receive(300ms), StartsWith("HTTP/1.1 200"));
        EXPECT_FALSE(client.hasClosed());
    }
    const Client waiting(portOf(*server), 2);
    // An unfinished request must not hold up the stop either.
    waiting.send(LIST_HEAD);
    const auto start = Clock::now();
    server.reset();
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_EQ(client.receive(), "");
    EXPECT_TRUE(client.hasClosed());
}

} // namespace
} // namespace services
