// An on-screen copy of the log, for developers. The game never opens it.
#pragma once

#include "lib/util/log.hpp"
#include "platform/node.hpp"

#include <optional>

namespace platform {
struct Platform;
class TextBox;
} // namespace platform

namespace ombrax {

class LogBox final : public platform::Group {
public:
    // With a colour, the text takes it and the box has no background.
    LogBox(const platform::Platform& platform, Log& log, std::optional<platform::Color> color = {});

    void visibleDisplay();
    void deleteDisplay();
    [[nodiscard]] const platform::TextBox& box() const { return *box_; }

private:
    platform::TextBox* box_;
    platform::Handle onLine_;
};

} // namespace ombrax
