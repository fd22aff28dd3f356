/*
 * Builds the volleys that several gunbit colours share. Red shots follow the aim kept in the
 * world's status, which redshot updates before it calls here and redboost leaves alone. Bursts
 * shrink in place, and fans turn a table of lines into one shot each.
 */
#include "lib/tarvel/gunbitshot/volleys.hpp"

namespace ombrax {

Volley alongRedAim(World& world, Point at, const ShotCard& card, double speed) {
    const auto& aim = world.status.setting_red;
    const double length = calcDistance({}, {aim.dbX, aim.dbY});
    // The aim is cut to length 1 and multiplied by the speed: (3, 4) at speed 12 gives (7.2, 9.6).
    // The test avoids dividing by zero.
    const Point step = length > 0 ? Point{aim.dbX / length * speed, aim.dbY / length * speed} : Point{speed, 0};
    return oneShot<Shot>(world, at + step, card, step, aim.angle);
}

Burst::Burst(World& world, Point at, const ShotCard& card) : Shot(world, at, card) {
    // Added light alone would turn white over pale cloud; the plain copy below keeps it green.
    img.blendMode = BlendMode::Normal;
    addImage(card.image, card.scale.x).blendMode = BlendMode::Add;
}

void Burst::render(Point /*shooter*/, bool /*isShooting*/) {
    // Stopping below 0.1 keeps the scale from going negative.
    if (xScale >= 0.1) return setScale(xScale - 0.1);
    setScale(0.01);
    set.removed = true;
}

void Burst::hitted(double targetDurability) {
    // A durability of exactly 10 still costs the burst nothing.
    if (targetDurability > 10) wearDown(targetDurability);
}

Volley fan(World& world, Point at, int index, const ShotCard& card, std::span<const FanLine> lines, double pace) {
    // Step and turn change sign together, so the picture still points along the flight.
    const double side = index == 2 ? -1 : +1;
    Volley volley;
    for (const FanLine& line : lines) {
        const Point step{line.step.x, line.step.y * side};
        volley.push_back(
            std::make_unique<Shot>(world, at + step, card, Point{step.x * pace, step.y * pace}, line.turn * side));
    }
    return volley;
}

} // namespace ombrax
