// The three ways in which a game ends.
#pragma once

#include "platform/dispatcher.hpp"

namespace ombrax {

struct ContentEvent {
    EVENT_NAMES(ContentEvent, TO_ENDING, GAME_OVER, GAME_QUIT);

    Name name;
};

} // namespace ombrax
