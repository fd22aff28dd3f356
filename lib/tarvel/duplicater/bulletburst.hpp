// Releases all its bullets from one point in its first frame.
#pragma once

#include "lib/tarvel/duplicater/kinds.hpp"

namespace ombrax {

class BulletBurst : public GameObject {
public:
    void render(Scroll scroll) final;

protected:
    BulletBurst(World& world, Point at, EnemyType bullet, int num, Param shared)
        : GameObject(world, at), num(num), bullet_(bullet), shared_(std::move(shared)) {}

    // Called for each bullet in turn, counted from 1.
    virtual double nextAngle(int number) = 0;

    const int num;

private:
    EnemyType bullet_;
    Param shared_; // one record for all the bullets
};

// Evenly spaced, the last bullet along +x.
class BulletRing : public BulletBurst {
public:
    BulletRing(World& world, Point at, Param& param, EnemyType bullet)
        : BulletBurst(world, at, bullet, orDefault(param.num, 32), {.speed = param.speed}) {}

protected:
    double nextAngle(int number) override { return number * (360.0 / num); }
};

// Centred on `angle`, or on where the ship stood when the fan was made.
class BulletFan final : public BulletBurst {
public:
    BulletFan(World& world, Point at, Param& param, EnemyType bullet);

private:
    double nextAngle(int /*number*/) override { return std::exchange(angle_, angle_ + margin_); }

    double margin_;
    double angle_;
};

} // namespace ombrax
