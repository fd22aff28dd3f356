// A force field, which no ship wears. Its frames differ in size, so they do not fit the grid of a SpriteSheet.
#pragma once

#include "lib/util/toolkit.hpp"

namespace ombrax {

class ForcefieldSprite final : public Image {
public:
    static constexpr std::string_view sequence = "forcefield_ss";
    static constexpr int time = 1000;

    explicit ForcefieldSprite(platform::Assets& assets) : Image(assets.picture("asset/force_ss.png")) {}

    int currentFrame = 1; // from 1; drawn as if held within the sheet

    [[nodiscard]] Box source() const override;
    [[nodiscard]] Box localBounds() const override { return {0, 0, source().width(), source().height()}; }
};

} // namespace ombrax
