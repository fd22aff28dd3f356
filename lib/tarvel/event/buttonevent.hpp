// A radio button was turned on.
#pragma once

#include "platform/dispatcher.hpp"

#include <variant>

namespace ombrax {

class Button;

using ButtonValue = std::variant<std::monostate, bool, double>;

struct ButtonEvent {
    EVENT_NAMES(ButtonEvent, RADIO_SELECTED);

    Name name;
    Button* target = nullptr;
    int radioButtonID = 0;
    int id = 0;
    ButtonValue value;
};

} // namespace ombrax
