// A deck cannon whose barrel swings slowly after the ship.
#pragma once

#include "lib/tarvel/enemy/canon.hpp"

namespace ombrax {

class LaserTurret : public Canon {
protected:
    using Canon::Canon;

    static constexpr KindCard cardWith(Box hit, double durability, double score) {
        KindCard card = middleCard(hit, durability, score);
        card.scorchMark = 0.8;
        return card;
    }

    // Closes one `divisor`th of the turn to an angle from -180 to 180, the short way when that crosses over.
    void swingToward(double target, double divisor) {
        if (tgtr_past_ > 90 && target < -90) img->rotation -= 360;
        if (tgtr_past_ < -90 && target > 90) img->rotation += 360;
        tgtr_past_ = target;
        easeToward(img->rotation, target, divisor);
    }

private:
    double tgtr_past_ = 0;
};

} // namespace ombrax
