// An enemy that walks on the small spider's legs.
#pragma once

#include "lib/tarvel/enemy/enemy.hpp"

namespace ombrax {

// The heading turns the velocity at once, but the body only eases toward it, so after a sharp turn
// the legs walk one way while the picture is still swinging round.
class Crawler : public Enemy {
protected:
    Crawler(World& world, Point at, const Param& param, const KindCard& card)
        : Enemy(world, at, param, card), sprite_(show(addSprite(zako_spider1_ss, 0.6))) {}

    void head(double heading, double speed) {
        angle = heading;
        velocity = calcMovement(heading, speed);
    }

    // The picture faces left, so heading 0 rests at rotation 180.
    void turnBody() { easeToward(img->rotation, angle + 180, 8); }

    void walk() {
        moveBy(velocity);
        turnBody();
        // One stride lasts 12 frames: frame 3 shows picture 2, frame 6 picture 1, frame 9 picture
        // 3 and frame 12 picture 1 again.
        cycleThrough(sprite_, frames, {1, 2, 1, 3}, 3);
    }

    double angle = 0;
    Point velocity;

private:
    static constexpr SpriteSheet zako_spider1_ss{
        .image = "asset/cmenemy/ZAKO_SPIDER_1_ss.png", .frameWidth = 57, .frameHeight = 64, .frameCount = 3};

    Sprite& sprite_;
};

} // namespace ombrax
