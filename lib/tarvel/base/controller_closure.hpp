// An earlier controller that no screen uses: twelve frame steps a display frame and a closer random check.
#pragma once

#include "lib/tarvel/base/controller.hpp"

namespace ombrax::controller_closure {

[[nodiscard]] std::unique_ptr<Controller> create(Shell& shell, std::string_view stagePath, bool isReplay = false);

} // namespace ombrax::controller_closure
