// Sets the blocks of a page as nodes, in light ink for a dark ground.
#pragma once

#include "platform/html.hpp"
#include "platform/node.hpp"

namespace platform::html {

struct Link {
    Box box;
    std::string reference;
};

struct Layout {
    double height = 0;
    std::vector<Link> links;
};

// Null for a picture that has not arrived.
using PictureSource = std::function<const Picture*(const std::string& reference)>;

Layout layOut(std::span<const Block> blocks, Group& into, double width, Assets& assets, const PictureSource& pictureAt);

} // namespace platform::html
