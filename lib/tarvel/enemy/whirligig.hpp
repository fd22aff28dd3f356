// What the four-way turner and the u-turn flyer share: they spin, come in along an axis, and turn once.
#pragma once

#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {

class Whirligig : public Enemy {
protected:
    // The param's `type`: the way it flies in. Any other value leaves it without motion of its own.
    enum class Entry { Left = 1, Right, Down, Up };

    Whirligig(World& world, Point at, Param& param, const KindCard& card, std::string_view picture, double defaultSpeed)
        : Enemy(world, at, param, card), entry(static_cast<Entry>(orDefault(param.type, 1))),
          speed(orDefault(param.speed, defaultSpeed)) {
        show(addImage(picture, 0.5));
        frames = randomInt(0, 120);
    }

    void flyIn() {
        switch (entry) {
        case Entry::Left: x -= speed; break;
        case Entry::Right: x += speed; break;
        case Entry::Down: y += speed; break;
        case Entry::Up: y -= speed; break;
        }
    }

    // On the gentle levels it has only one shot.
    void renderCommon(double spin, int fireInterval, double angle_err) {
        img->rotation += spin;
        if (!bullet_enable_ || !every(fireInterval)) return;
        fireAimed(angle_err);
        bullet_enable_ = !isGentle();
    }

    const Entry entry;
    const double speed;

private:
    bool bullet_enable_ = true;
};

} // namespace ombrax
