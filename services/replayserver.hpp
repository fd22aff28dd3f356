// The replay server on a socket. It serves from threads of its own for as long as it lives.
#pragma once

#include "services/connectionlimits.hpp"
#include "services/judge.hpp"

#include <memory>
#include <optional>
#include <string>

namespace services {

// Under `origin()` it answers:
//   /ombrax_replay/ and /_test_ombrax_replay/   getid.php, save.php, load.php and list.php
//   /howto/, /app/ombrax and /store/            the how-to, the official and the store page
//   /gamecenter_test/_get.php                   the developer previews
class ReplayServer {
public:
    struct Config {
        std::string databaseFile;
        std::string assetFolder; // holds the pages and their pictures
        std::string host = "127.0.0.1";
        int port = 0;   // 0: any that is free
        Judge judge;    // of every upload
        int judges = 0; // threads that judge uploads; 0: half the cores
        ConnectionLimits limits;
        std::size_t uploadsWaiting = JudgePool::SHARE; // that one client address may have waiting for the judges
    };

    // Accepts connections when it returns. Throws std::runtime_error when it cannot listen.
    explicit ReplayServer(const Config& config);
    ~ReplayServer();

    // Opens the database now instead of at the first request. Throws std::runtime_error when it cannot. A damaged one
    // is set aside and a new one begun, as `ReplayStore::open` does; the name that it was given is returned.
    std::optional<std::string> openDatabase();

    // As "http://127.0.0.1:40123", without a closing slash.
    [[nodiscard]] const std::string& origin() const { return origin_; }

private:
    struct Listener;

    std::unique_ptr<Listener> listener_;
    std::string origin_;
};

} // namespace services
