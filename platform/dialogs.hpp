// Alerts and the activity indicator, drawn above the application. While one shows it takes every new touch.
#pragma once

#include "platform/handle.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Assets;
class Display;
class Scheduler;

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

class Dialogs {
public:
    Dialogs(Display& display, Scheduler& scheduler, Assets& assets);
    ~Dialogs();

    // Alerts show one at a time, in the order asked for.
    void showAlert(Alert alert);
    // `onClose` gets the pressed button's index from 0. Cancelling the handle withdraws the alert.
    Handle ask(Alert alert, std::function<void(std::size_t button)> onClose);
    [[nodiscard]] const Alert* currentAlert() const;

    void setActivityIndicator(bool isShown);
    [[nodiscard]] bool isActivityIndicatorShown() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace platform
