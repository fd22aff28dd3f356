// The plain shot, which flies straight until a target uses it up, and what every weapon's volley shares.
#pragma once

#include "lib/tarvel/myshot/weapons.hpp"

namespace ombrax {

struct ShotCard {
    std::string_view image;
    Point scale{1, 1};
    Box hit;
    double power = 1;
};

class Shot : public ShotObject {
public:
    Shot(World& world, Point at, const ShotCard& card, Point step = {}, double turn = 0);

    void render(Point /*shooter*/, bool /*isShooting*/) override { moveBy(step); }
    void hitted(double targetDurability) override { wearDown(targetDurability); }

protected:
    Image& img;
    Point step;
};

// Only the ship's own weapons are heard.
void soundVolley(World& world, int index, SEType sound);

template <class Kind, class... Args>
Volley oneShot(Args&&... args) {
    Volley volley;
    volley.push_back(std::make_unique<Kind>(std::forward<Args>(args)...));
    return volley;
}

} // namespace ombrax
