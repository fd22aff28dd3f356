// Walks, stops to face the ship, fires a fan, and walks on. A wall turns it back.
#include "lib/tarvel/enemy/crawler.hpp"

namespace ombrax {
namespace {

// Repeats a cycle kept in frames: walk up to 100, turn in place up to 120, fire at 121, rest, and
// start over at 151. The new heading is set on the last walking step, so the turn that follows
// already has its goal. Scroll is applied in all stages, which keeps a standing spider in place on
// the moving ground.
class ZakoSpider1 final : public Crawler {
public:
    static constexpr KindCard card{.hit = {-12, -12, 12, 12},
                                   .durability = 5,
                                   .scalesDurability = true,
                                   .score = 300,
                                   .scoreRule = ScoreRule::UnlessZero,
                                   .hitReaction = HitReaction::ScoreGated,
                                   .revenge = Revenge::Insane};

    ZakoSpider1(World& world, Point at, Param& param)
        : Crawler(world, at, param, card), speed_(orDefault(param.speed, 1.5)) {
        set.score = orDefault(param.score, card.score);
        // A reference into param: the default and the error added next are both written back
        // there.
        double& heading = orDefault(param.angle, angleToMyship());
        heading += world.math.addError(orDefault(param.angle_err, 20));
        head(heading, speed_);
        face(heading);
        // At most 60, so the first walk is shorter but is never skipped.
        frames = randomInt(0, 60);
        // Starting left of 100 is ruled out everywhere on EASY, but on NORMAL only below y 200.
        if (x < 100 && (difficulty() == Difficulty::EASY || (difficulty() == Difficulty::NORMAL && y > 200))) cull();
    }

    void hittedWall(const WallContact& /*contact*/) override {
        // Heading, picture and velocity are reversed together; changing one alone would make it
        // walk one way and face another.
        angle += 180;
        img->rotation += 180;
        velocity = {-velocity.x, -velocity.y};
    }

private:
    static constexpr int LAST_OF_WALK = 100;
    static constexpr int FIRE = 121;
    static constexpr int CYCLE = 151;

    void step(Scroll scroll) override {
        moveBy(scroll);
        if (frames <= LAST_OF_WALK) {
            walk();
            if (frames == LAST_OF_WALK) head(angleToMyship() + world.math.addError(5), speed_);
        } else if (frames < FIRE) {
            turnBody();
        } else if (frames == FIRE && difficulty() != Difficulty::EASY) {
            // The number of shots is diff, so the fan widens with the difficulty.
            addDuplicater(EnemyType::BULLET_2_RADIAL_DUPLICATER, position(),
                          {.aim_myship = true, .angle_margin = 4, .num = dt().diff, .speed = 1.5});
        } else if (frames == CYCLE) {
            frames = 0;
        }
    }

    double speed_;
};

} // namespace

std::unique_ptr<GameObject> createZakoSpider1(World& world, Point at, Param& param) {
    return std::make_unique<ZakoSpider1>(world, at, param);
}

} // namespace ombrax
