/*
 * Joins the site, which works out the answers, to the HTTP server that calls it from its
 * callbacks, and builds the origin from the port in use.
 */
#include "services/replayserver.hpp"

#include "services/httpserver.hpp"
#include "services/site.hpp"

namespace services {

struct ReplayServer::Listener {
    explicit Listener(const Config& config)
        : site(config.databaseFile, config.assetFolder, config.judge, config.judges, config.uploadsWaiting),
          server(
              config.host, config.port, config.limits, Site::MAX_BODY_BYTES,
              [this](const Request& request) { return site.answer(request); }, &Site::isSlow) {}

    ~Listener() { site.judges().close(); }

    // Declared before the server, and so built before it and destroyed after it, because the
    // server's callback uses the site.
    Site site;
    HttpServer server;
};

ReplayServer::ReplayServer(const Config& config) : listener_(std::make_unique<Listener>(config)) {
    const std::string host = config.host.find(':') == std::string::npos ? config.host : '[' + config.host + ']';
    origin_ = "http://" + host + ':' + std::to_string(listener_->server.port());
}

ReplayServer::~ReplayServer() = default;

std::optional<std::string> ReplayServer::openDatabase() {
    return listener_->site.store().open();
}

} // namespace services
