// The web pages that the game links to, their pictures, and the page behind the developer previews.
#pragma once

#include "services/reply.hpp"

namespace services {

[[nodiscard]] Reply answerPageRequest(const std::string& assetFolder, std::string_view path, std::string_view query);

} // namespace services
