// One of the Ombrax's two escorts. The head commands it; it can be shot down while it is lit.
#pragma once

#include "lib/tarvel/bigenemy/bosspart.hpp"

namespace ombrax {

// Beyond it the Ombrax and its gunbits count as gone from the screen.
inline constexpr Box OMBRAX_OUTER_BOX{-60, -60, 460, 300};

// Edges count as outside.
[[nodiscard]] constexpr bool isInside(Point p, Box box) {
    return p.x > box.l && p.x < box.r && p.y > box.t && p.y < box.b;
}

[[nodiscard]] constexpr Point scaled(Point step, double factor) {
    return {step.x * factor, step.y * factor};
}

class OmbraxGunbit final : public BossPart {
public:
    enum class Mode { none, arrive, flyaway, flyattack, destroy, destroyEffect, yellow, blue, green, red };

    // Gunbit 1 keeps to the upper row, 2 to the lower.
    OmbraxGunbit(World& world, Point at, int gunbitid);

    void render(Scroll) override;
    void hitted(double damage) override;

    // Acted on from the next render.
    void changeMode(Mode mode);
    // Puts the light out, and with it the hit box.
    void darken();
    // Sits on a segment of the body, to fire across it at this interval while red.
    void ride(const Node& segment, int redbm);

private:
    void runMode();
    void arrive();
    void fly(double gain, double direction);
    void seekDeath();
    void explode();
    // The opening that the three free colours share. True once the gunbit may attack.
    bool enterAs(GunbitColor color);
    void fireFans();
    void snipe();
    void layMines();
    void fireBroadsides();

    void setDefault();
    void launch();
    void faceShip();
    void changeColor(GunbitColor color);

    Sprite& img_;
    Sprite& img2_;
    const bool isUpper_;
    std::optional<GunbitColor> color_ = GunbitColor::BLUE;

    Mode move_flag_ = Mode::none;
    int frames_ = 0;
    int modeframes_ = 0;
    Point target_;
    Point velocity_; // of the target
    double easespeed_ = 1;
    double speed_ = 1;
    double tgtr_past_ = 0;
    int redbm_ = 20;
};

} // namespace ombrax
