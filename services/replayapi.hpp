// The four requests that the game makes of its replay server.
#pragma once

#include "services/reply.hpp"

namespace services {

class ReplayStore;

// `file` is "getid.php", "save.php", "load.php" or "list.php", and `form` the body of the POST.
[[nodiscard]] Reply answerReplayRequest(ReplayStore& store, bool isTest, std::string_view file, std::string_view form);

} // namespace services
