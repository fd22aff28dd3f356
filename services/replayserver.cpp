#include "services/replayserver.hpp"

#include "services/guardedserver.hpp"
#include "services/site.hpp"

#include <future>

namespace services {
namespace {

using Outcome = httplib::Server::HandlerResponse;

constexpr std::size_t MAX_POST_PATH_BYTES = 256; // the library matches paths with a recursive regular expression

void send(httplib::Response& response, Reply reply) {
    response.status = reply.status;
    response.body = std::move(reply.body);
    response.set_header("Content-Type", std::string(reply.contentType));
}

// The library's own reader refuses forms of more than 8 kB, and puts no limit on a chunked or compressed body.
Reply answerPost(Site& site, const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return refusal(BAD_REQUEST);
    std::string body;
    bool isTooLarge = request.get_header_value<std::uint64_t>("Content-Length") > Site::MAX_BODY_BYTES;
    const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    const bool isWhole = !hasBody || read([&](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        isTooLarge = body.size() > Site::MAX_BODY_BYTES;
        return !isTooLarge;
    });
    if (!isWhole) return refusal(isTooLarge ? TOO_LARGE : BAD_REQUEST);
    return site.answer({.method = request.method, .target = request.target, .body = body});
}

void route(httplib::Server& server, Site& site) {
    server.set_pre_routing_handler([&site](const httplib::Request& request, httplib::Response& response) {
        const_cast<httplib::Request&>(request).ranges.clear(); // every reply goes out whole
        if (request.method == "POST" && request.path.size() <= MAX_POST_PATH_BYTES) return Outcome::Unhandled;
        send(response, site.answer({.method = request.method, .target = request.target}));
        return Outcome::Handled;
    });
    server.Post(".*", [&site](const auto& request, auto& response, const httplib::ContentReader& read) {
        send(response, answerPost(site, request, read));
    });
    server.set_error_handler(httplib::Server::Handler([](const auto&, httplib::Response& response) {
        if (response.body.empty()) send(response, refusal(response.status));
    }));
    server.set_exception_handler(
        [](const auto&, auto& response, const std::exception_ptr&) { send(response, refusal(SERVER_FAULT)); });
}

void configure(httplib::Server& server) {
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(Site::MAX_BODY_BYTES);
    server.set_default_headers(
        {{"X-Content-Type-Options", "nosniff"}, {"Content-Security-Policy", "default-src 'self'"}});
    // The library's default would let a second server share the port and take half of the requests.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

} // namespace

struct ReplayServer::Listener {
    explicit Listener(const Config& config)
        : site(config.databaseFile, config.assetFolder, config.judge, config.judges), server(config.limits) {}

    Site site;
    GuardedServer server;
    std::future<void> serving;
};

ReplayServer::ReplayServer(const Config& config) : listener_(std::make_unique<Listener>(config)) {
    GuardedServer& server = listener_->server;
    configure(server);
    route(server, listener_->site);

    const int port = config.port == 0                                ? server.bind_to_any_port(config.host)
                     : server.bind_to_port(config.host, config.port) ? config.port
                                                                     : -1;
    const std::string host = config.host.find(':') == std::string::npos ? config.host : '[' + config.host + ']';
    if (port < 0) throw std::runtime_error("cannot listen on " + host + ':' + std::to_string(config.port));
    server.widenBacklog();
    origin_ = "http://" + host + ':' + std::to_string(port);
    listener_->serving = std::async(std::launch::async, [&server] { server.listen_after_bind(); });
}

ReplayServer::~ReplayServer() {
    // A stop that comes before the thread has begun to listen is ignored, and a second one is not allowed.
    const auto hasEnded = [&] {
        return listener_->serving.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready;
    };
    while (!listener_->server.is_running() && !hasEnded()) {
    }
    listener_->site.judges().close();
    listener_->server.stopAll();
}

void ReplayServer::openDatabase() {
    listener_->site.store().open();
}

} // namespace services
