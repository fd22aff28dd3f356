// The replay server on its own, for players who share one.
#include "platform/ascii.hpp"
#include "platform/files.hpp"
#include "playback.hpp"
#include "services/replayserver.hpp"

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <iostream>
#include <span>

namespace {

using services::ReplayServer;

constexpr std::string_view HELP = R"(Usage: ombrax-replay-server [--listen HOST:PORT] [--db FILE]

  --listen HOST:PORT  where to listen (default: 127.0.0.1:8642); port 0 takes any that is free
  --db FILE           the database, made when it is missing (default: replays.db)

Players give the address that it prints to "ombrax --server".
)";

void setAddress(ReplayServer::Config& config, std::string_view address) {
    // The last colon is the one before the port, since an IPv6 host has colons of its own:
    // "[::1]:9000" gives the host "::1" and the port 9000.
    const auto colon = address.rfind(':');
    // Without a colon, npos + 1 wraps round to 0 and the whole text is read as the port. A bare
    // "8642" can thus give a number, and the test for npos below is what rejects it.
    const auto port = platform::parseNumber<std::uint16_t>(address.substr(colon + 1));
    if (colon == std::string_view::npos || colon == 0 || !port) throw std::runtime_error("--listen takes HOST:PORT");
    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    config.host = host;
    config.port = *port;
}

// Empty when help was asked for.
std::optional<ReplayServer::Config> readConfig(std::span<char*> arguments) {
    ReplayServer::Config config{.databaseFile = "replays.db",
                                .assetFolder = platform::assetFolder(),
                                .port = 8642,
                                .judge = ombrax::judgeUpload};
    // Options come in pairs with their values, so --help counts only where an option is expected:
    // after --db it is a file name.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string option = arguments[i];
        if (option == "--help") return std::nullopt;
        if (option != "--listen" && option != "--db")
            throw std::runtime_error("unknown option " + option + " (see --help)");
        // Checked before the value is used, as the last option has nothing behind it in the span.
        if (i + 1 == arguments.size() || !*arguments[i + 1]) throw std::runtime_error(option + " needs a value");
        if (option == "--db") {
            config.databaseFile = arguments[i + 1];
        } else {
            setAddress(config, arguments[i + 1]);
        }
    }
    return config;
}

// The ceiling on connections is what the files that the process may open leave room for.
void openAsManyFilesAsAllowed() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the server carries on with the limit it has.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void serveUntilSignalled(const ReplayServer::Config& config) {
    openAsManyFilesAsAllowed();
    // Blocked before the server's threads start, so that they inherit the mask and only this one hears them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // sigwait needs the signals blocked as well. Otherwise their default action would end the
    // process at once, without running the server's destructor.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    ReplayServer server(config);
    // Comes before the address is printed, so a database that makes this throw leaves no address
    // on the output.
    server.openDatabase();
    // endl flushes, so a program reading through a pipe gets the address before this thread goes
    // to sleep in sigwait.
    std::cout << server.origin() << "/ombrax_replay/" << std::endl;
    int received = 0;
    // The first SIGINT or SIGTERM ends the wait. Returning then destroys the server, and main ends
    // with 0.
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (const auto config = readConfig({argv + 1, argv + argc})) {
            serveUntilSignalled(*config);
        } else {
            std::cout << HELP;
        }
    } catch (const std::exception& error) {
        std::cerr << "ombrax-replay-server: " << error.what() << '\n';
        return 1;
    }
}
