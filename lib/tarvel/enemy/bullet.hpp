// What all enemy bullets share, and the three families that several kinds belong to.
#pragma once

#include "lib/tarvel/enemy/bullet_ss.hpp"
#include "lib/tarvel/enemy/bullettail.hpp"
#include "lib/tarvel/enemy/kinds.hpp"
#include "lib/tarvel/enemy/launch.hpp"

namespace ombrax {

// Flies straight, through the ship and the gunbits, until a wall uses it up.
class Bullet : public GameObject {
public:
    void render(Scroll scroll) final;
    void hittedWall(const WallContact& /*contact*/) override { wearDown(1); }

protected:
    // `reach` is half the side of the hit box.
    Bullet(World& world, Point at, double reach);

    // One frame of flight; `frames` has been raised.
    virtual void step(Scroll /*scroll*/) { moveBy(velocity); }

    // Applies the launch rule at the difficulty's bullet speed, and returns the direction.
    double fire(Param& param, double defaultSpeed);
    [[nodiscard]] bool isWhite() const { return world.status.bullet_color == BulletColor::WHITE; }
    // This sheet where the stage asks for white bullets, else the dark one.
    [[nodiscard]] const SpriteSheet& bulletSheet(const SpriteSheet& white) const {
        return isWhite() ? white : bullet1_ss;
    }
    Sprite& addBulletSprite(const SpriteSheet& white) { return addSprite(bulletSheet(white)); }

    int frames = 0;
    Point velocity;
};

// A pulsing sprite, turned the way it flies.
class PlainShot : public Bullet {
protected:
    PlainShot(World& world, Point at, Param& param, double reach);

    void step(Scroll scroll) override;

    Sprite img; // a member, not a child of its own: a crowd of bullets is one block of memory for each
};

// A picture in a gunbit's colour, multiplied for its dark rim and then added for its flickering core.
class ColoredShot : public Bullet {
protected:
    struct Look {
        GunbitColor color; // unless the record names one
        Point offset;
        Point scale;
        double thinnest; // of the flicker's y scale, in thousandths
    };

    ColoredShot(World& world, Point at, Param& param, double reach, const Look& look);

    void step(Scroll scroll) override;

private:
    Image* core_ = nullptr;
    double thinnest_;
};

// Steers by its kind's rule and drags a tail. The difficulty does not change its speed.
class SteeredBullet : public Bullet {
public:
    void hittedWall(const WallContact& contact) override;

protected:
    SteeredBullet(World& world, Point at, Param& param, double defaultSpeed, const SpriteSheet& white);

    virtual void steer() = 0;
    void narrow() { img_.yScale = std::max(0.5, img_.yScale - 0.05); }

    Course course;

private:
    void step(Scroll scroll) final;
    Sprite& addTail(const SpriteSheet& white, int place);

    Sprite& img_;
    BulletTail tail_;
};

} // namespace ombrax
