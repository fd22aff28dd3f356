// All that a screen or a panel may reach.
#pragma once

#include "lib/tarvel/base/world.hpp"
#include "platform/platform.hpp"

namespace ombrax {

class ContentManager;
class Gamefication;
class Replay;
struct Classes;

struct Shell : World {
    const platform::Platform& platform;
    Gamefication& gamefication;
    Replay& replay;
    ContentManager& switcher;
    const Classes& classes;
};

} // namespace ombrax
