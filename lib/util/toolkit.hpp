// What anything that shows itself or sounds is built with, and the platform's names that the game uses everywhere.
#pragma once

#include "platform/dispatcher.hpp"
#include "platform/node.hpp"

namespace platform {
class Display;
}

namespace ombrax {

using platform::BlendMode;
using platform::Box;
using platform::Color;
using platform::Dispatcher;
using platform::Group;
using platform::Handle;
using platform::Image;
using platform::Line;
using platform::Node;
using platform::Point;
using platform::Rect;
using platform::ReferencePoint;
using platform::Sprite;
using platform::SpriteSheet;
using platform::Text;
using platform::TouchEvent;
using platform::TouchPhase;
using platform::Weak;

class BGMPlayer;
class Env;
class Log;
class SEPlayer;
class UniqueID;
class VisualRandom;
enum class FontType : std::uint8_t;

struct Toolkit {
    platform::Display& display;
    platform::Scheduler& scheduler;
    platform::Assets& assets;
    Dispatcher& dispatcher;
    Log& log;
    Env& env;
    UniqueID& ids;
    VisualRandom& visual;
    SEPlayer& se;
    BGMPlayer& bgm;

    // Each adds a node to the top of the group, centred on `at`.
    Image& addImage(Group& group, std::string_view path, double scale = 1, Point at = {}) const;
    Sprite& addSprite(Group& group, const SpriteSheet& sheet, double scale = 1, Point at = {}) const;
    Text& addText(Group& group, std::string_view text, FontType font, double size, Color color, Point at = {}) const;
};

} // namespace ombrax
