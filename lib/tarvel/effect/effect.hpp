// What all effects share. They never touch play, so their variety comes from the visual generator.
#pragma once

#include "lib/tarvel/effect/explosion1_ss.hpp"
#include "lib/tarvel/effect/kinds.hpp"

namespace ombrax {

class Effect : public GameObject {
public:
    void render(Scroll scroll) final;

protected:
    // For an effect that ends on a condition of its own.
    static constexpr int UNTIMED = 0;
    // The floor of most fades and shrinks.
    static constexpr double FAINT = 0.01;

    // It is rendered `life` times.
    Effect(World& world, Point at, int life) : GameObject(world, at), life(life) {}

    // One frame of animation; `frames` has been raised.
    virtual void step(Scroll /*scroll*/) {}

    Image& addBlended(std::string_view path, BlendMode blend, double scale = 1);
    // A sheet of colour over the whole game screen, if the effect stands at its corner.
    Rect& addCover(Color color, BlendMode blend);
    // A drawn scale or alpha; the bounds are in hundredths.
    [[nodiscard]] double percent(double min, double max) const { return world.visual.between(min, max) / 100; }
    // Gives the whole effect a drawn size, from 1 to 2, and a drawn direction.
    void scatter();
    // Moves the effect inward until it is this far from every edge of the game screen.
    void keepInside(double margin);

    static void fadeIn(Node& node, double by) { node.alpha = std::min(1.0, node.alpha + by); }
    static void fadeOut(Node& node, double by, double floor = FAINT) { node.alpha = std::max(floor, node.alpha - by); }
    static void shrink(Node& node, double by, double floor = FAINT) {
        node.setScale(std::max(floor, node.xScale - by));
    }
    static void grow(Node& node, double by) { node.setScale(node.xScale + by); }
    static void easeScale(Node& node, double target, double divisor);

    const int life;
    int frames = 0;
};

// Plays the last frames of the explosion sheet, two game frames each: all fifteen in a life of 30. Each blast is drawn
// a little larger or smaller, turned and tinted its own way. Its fire hides what lies beneath only while it is young,
// then thins, and a veil of smoke rises from it and fades.
class Explosion : public Effect {
public:
    // A sheet other than the fireball's is drawn at the fireball's size.
    Explosion(World& world, Point at, int life, double scale, std::optional<SEType> sound,
              const SpriteSheet& sheet = explosion1_ss);

protected:
    void step(Scroll scroll) override;

    Sprite& img;

private:
    // The renders that the fire covers fully, and those in which it thins to a veil.
    static constexpr int FULL = 4;
    static constexpr int THINNING = 6;
    static constexpr double VEIL = 0.35;

    void thin();

    Sprite& smoke_;
    double smokeScale_;
};

[[nodiscard]] inline std::optional<SEType> unlessMuted(const Param& param, SEType sound) {
    return param.nosound ? std::nullopt : std::optional(sound);
}

// A small cloud that rises, shrinks and thins out.
class Puff final : public Effect {
public:
    Puff(World& world, Point at, std::string_view image, BlendMode blend, double shrinkage);

private:
    void step(Scroll scroll) override;

    double shrinkage_;
};

// Covers the game screen and clears in 20 frames.
class Veil final : public Effect {
public:
    Veil(World& world, Point at, Color color, BlendMode blend) : Effect(world, at, 20) { addCover(color, blend); }

private:
    void step(Scroll /*scroll*/) override { fadeOut(*this, 0.05); }
};

// The stuff that the Ombrax is made of.
inline constexpr std::string_view SHADOW_IMAGE = "asset/cmeffect/ombrax_particle_b.png";

} // namespace ombrax
