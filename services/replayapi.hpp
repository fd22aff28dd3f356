// The four requests that the game makes of its replay server.
#pragma once

#include "services/reply.hpp"

namespace services {

class JudgePool;
class ReplayStore;
class UploadLimit;

// What the requests are answered from.
struct ReplayDesk {
    ReplayStore& store;
    JudgePool& judges;
    UploadLimit& uploads;
};

// `file` is "getid.php", "save.php", "load.php" or "list.php", `form` the body of the POST, and `address` the client's.
// An upload is stored only when the judges find that it plays as it claims, and a game only once.
[[nodiscard]] Reply answerReplayRequest(const ReplayDesk& desk, bool isTest, std::string_view file,
                                        std::string_view form, const std::string& address);

} // namespace services
