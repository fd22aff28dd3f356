// The four requests that the game makes of its replay server.
#pragma once

#include "services/reply.hpp"

namespace services {

class JudgePool;
class ReplayStore;

// `file` is "getid.php", "save.php", "load.php" or "list.php", and `form` the body of the POST. An upload is stored
// only when the judges find that it plays as it claims.
[[nodiscard]] Reply answerReplayRequest(ReplayStore& store, JudgePool& judges, bool isTest, std::string_view file,
                                        std::string_view form);

} // namespace services
