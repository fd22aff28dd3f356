/*
 * Creates images, sprites and texts inside a group, then scales and places them through one
 * helper. The caller gets a reference to the node in the group for further changes.
 */
#include "lib/util/toolkit.hpp"

#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/env.hpp"

namespace ombrax {
namespace {

template <class T>
T& placed(T& node, double scale, Point at) {
    node.setScale(scale);
    node.setPosition(at);
    return node;
}

} // namespace

Image& Toolkit::addImage(Group& group, std::string_view path, double scale, Point at) const {
    return placed(group.add<Image>(assets.picture(path)), scale, at);
}

Sprite& Toolkit::addSprite(Group& group, const SpriteSheet& sheet, double scale, Point at) const {
    return placed(group.add<Sprite>(assets, sheet), scale, at);
}

Text& Toolkit::addText(Group& group, std::string_view text, FontType font, double size, Color color, Point at) const {
    // The size goes into the choice of font, so the scale below stays 1.
    Text& node = group.add<Text>(assets.font(fontName(env, font), size), text);
    node.fillColor = color;
    return placed(node, 1, at);
}

} // namespace ombrax
