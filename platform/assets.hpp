// Pictures and fonts, by the names that the game asks for. A missing one is reported once and draws as nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Picture {
    std::string path;
    double width = 0; // in units: the pixels of the plain file, whichever resolution is drawn
    double height = 0;
    std::size_t index = 0; // dense, so that a renderer can keep its textures in an array
};

// One typeface at one size.
class Font {
public:
    virtual ~Font() = default;

    // The width of one line of UTF-8, in units.
    [[nodiscard]] double measure(std::string_view line) const;
    [[nodiscard]] virtual double lineHeight() const = 0;

    [[nodiscard]] virtual double size() const = 0;
    // From the top of a line down to its baseline.
    [[nodiscard]] virtual double ascent() const = 0;
    // How far the pen moves past a character; `next` is the one after it, or 0.
    [[nodiscard]] virtual double advance(char32_t code, char32_t next) const = 0;
};

// What it hands out stays valid for its whole life.
class Assets {
public:
    virtual ~Assets() = default;

    // Cheap: neither decodes the picture nor allocates once the path is known. An absolute path names any file.
    virtual const Picture& picture(std::string_view path) = 0;

    // `name` is a file of the "fonts" asset folder, without its extension and in any case; `size` is in units.
    virtual const Font& font(std::string_view name, double size) = 0;

    // The bytes of any asset file.
    [[nodiscard]] virtual std::optional<std::string> read(std::string_view path) const = 0;

    // Decodes every picture whose path begins with one of the prefixes and lets go of the rest, so that nothing is
    // decoded in the middle of play. Any other picture is decoded when it is first drawn.
    virtual void keepReady(std::span<const std::string_view> prefixes) = 0;

    // Every picture and font asked for and not found, or found broken.
    [[nodiscard]] virtual std::vector<std::string> missing() const = 0;
};

} // namespace platform
