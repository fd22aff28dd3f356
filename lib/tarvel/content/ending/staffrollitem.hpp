// One picture of the staff roll, rising from the bottom edge.
#pragma once

#include "lib/util/toolkit.hpp"

#include <algorithm>

namespace ombrax {

class StaffRollItem final : public Image {
public:
    // A `stopped` item comes to rest in the middle, and stays.
    StaffRollItem(const platform::Picture& picture, double scale, double across, bool stopped)
        : Image(picture), stopped_(stopped) {
        setReferencePoint(ReferencePoint::TopCenter);
        setScale(scale);
        setPosition({across, 160});
        alpha = 0;
    }

    void render() {
        y -= 0.5;
        if (stopped_) y = std::max(y, RESTING_Y);
        if (y > 0) alpha = std::min(1.0, alpha + 0.01);
        if (y < FADING_Y) alpha = std::max(0.01, alpha - 0.01);
    }

    [[nodiscard]] bool removed() const { return y < FADING_Y && alpha <= 0.01; }

private:
    static constexpr double RESTING_Y = -20;
    static constexpr double FADING_Y = -300;

    bool stopped_;
};

} // namespace ombrax
