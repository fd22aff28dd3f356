// Hops along the ground lobbing needles, and sprays a fan of them in every fifth, higher jump.
#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/enemy/enemy.hpp"
#include "lib/tarvel/enemy/motiontables.hpp"

namespace ombrax {
namespace {

// Works through two callbacks: step applies gravity, moves and fires, while hittedWall turns a
// landing into the next take-off. They share nocheck_frame_, which keeps one touch from counting
// several times, and atground_, which picks the kind of jump and opens the fan. A roll jump also
// resets frames, because the fan is timed from the take-off. The labels passed to the clip have to
// exist in zako_jumper1_tl.
class ZakoJumper1 final : public Enemy {
public:
    static constexpr KindCard card{.hit = {-12, -12, 12, 12},
                                   .durability = 8,
                                   .scalesDurability = true,
                                   .score = 500,
                                   .hitReaction = HitReaction::ScoreGated,
                                   .revenge = Revenge::Insane};

    ZakoJumper1(World& world, Point at, Param& param)
        : Enemy(world, at, param, card), clip_(show(addClip(zako_jumper1_tl(), 0.6))),
          speed_(orDefault(param.speed, 1)) {
        frames = randomInt(0, 60);
        if (isGentle() && x < 100) cull();
    }

    void hittedWall(const WallContact& contact) override {
        if (nocheck_frame_ >= 0) return;
        // From 2 it takes three steps to reach -1, so a touch that lasts into the next steps
        // cannot set off a second jump.
        nocheck_frame_ = 2;
        switch (contact.side) {
        case WallContact::Side::Left: vx_ = RIGHTWARD; break;
        case WallContact::Side::Right:
            vx_ = LEFTWARD;
            x -= contact.dist;
            break;
        case WallContact::Side::Bottom:
            jump();
            chooseWay();
            y -= contact.dist;
            break;
        case WallContact::Side::Top: vy_ = 0; break;
        case WallContact::Side::Center: break;
        }
    }

    // It may hop out of the screen and back; only a fall ends it.
    void screenouted() override {
        if (y > 420) set.removed = true;
    }

private:
    static constexpr double LEFTWARD = -0.8;
    static constexpr double RIGHTWARD = 1.5;

    void step(Scroll scroll) override {
        --nocheck_frame_;
        clip_.render();
        moveBy(scroll);
        // Gravity comes before the move. From -3.5 a hop rises 59.5 and is back at its take-off
        // height after 69 steps; from -5.5 a roll jump rises 148.5 and takes 109.
        vy_ += 0.1;
        moveBy({vx_ * speed_, vy_});
        if (atground_ == 0 && frames > 60 && frames < 76) {
            // Frames 61 to 75 turn the heading from 157.5 to -157.5 degrees: 15 headings, 22.5
            // apart, that leave out 180.
            if (!isGentle() || every(2)) fireNeedle({}, 180 - 22.5 * (frames - 60), 2.5);
        } else if (every(dt().bm_zj1)) {
            fireNeedle({-10, -10}, 225, 2.5);
        }
    }

    void jump() {
        // The count starts at 1, so the first roll jump comes on the fourth landing and later ones
        // on every fifth.
        if (++atground_ < 5) {
            vy_ = -3.5;
            clip_.move("jump_end", "jump");
        } else {
            vy_ = -5.5;
            atground_ = frames = 0;
            clip_.move("rolljump_end", "rolljump");
        }
    }

    void chooseWay() {
        if (x > myship().x + 50) {
            vx_ = randomInt(1, 5) == 1 ? 0 : LEFTWARD;
        } else {
            vx_ = RIGHTWARD;
        }
    }

    TimelineClip& clip_;
    double speed_;
    double vx_ = -1; // in multiples of the speed
    double vy_ = 3;
    int atground_ = 1;      // landings since the last roll jump; 0 during one
    int nocheck_frame_ = 0; // contacts count only while this is negative
};

} // namespace

std::unique_ptr<GameObject> createZakoJumper1(World& world, Point at, Param& param) {
    return std::make_unique<ZakoJumper1>(world, at, param);
}

} // namespace ombrax
