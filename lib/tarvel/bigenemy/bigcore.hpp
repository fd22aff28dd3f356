// The simplest boss: it moves toward the ship's height and fires a volley after each move. Five small shields stand
// before its core.
#pragma once

#include "lib/tarvel/bigenemy/boss.hpp"

namespace ombrax {

class Bigcore final : public Boss {
public:
    Bigcore(World& world, Point at, bool isBoss);
    // Makes the other parts.
    void assemble(PartsList& parts);

private:
    class Part;
    class Core;
    enum class Mode { rise, advance, aim, move, shoot, wait };

    void fight(Scroll) override;
    void aim();
    void shoot();
    void reverse();
    void destroyBoss();
    void die() override;

    Image& img_;
    std::vector<Weak<GameObject>> parts_; // all but the body
    Mode mode_ = Mode::rise;
    int coreOpenTime_ = 450;
    double moveVector_ = 1;
    double moveStart_ = 0;
    double moveLength_ = 0;
};

} // namespace ombrax
