// Five pictures that trail their owner along its recent path.
#pragma once

#include "lib/util/toolkit.hpp"

#include <array>

namespace ombrax {

class BulletTail {
public:
    static constexpr std::size_t tails_total = 5;

    // `makeTail` is given each place, from 1, and returns a picture that lies in the owner's group.
    template <class MakeTail>
    BulletTail(Point owner, MakeTail makeTail) : past_(owner) {
        int place = 0;
        for (Node*& tail : tails_) tail = &makeTail(++place);
    }

    // Once a frame, after the owner has moved.
    void follow(Point owner, double heading);

    [[nodiscard]] const std::array<Node*, tails_total>& tails() const { return tails_; }

private:
    static constexpr std::size_t tails_margin = 3; // frames from one picture to the next

    struct Trace {
        Point offset; // from the owner
        double heading = 0;
    };

    std::array<Node*, tails_total> tails_{};
    std::array<Trace, tails_total * tails_margin> history_{};
    Point past_;
};

} // namespace ombrax
