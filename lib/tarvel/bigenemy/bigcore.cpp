/*
 * Runs a boss that climbs, advances, and then repeats aiming, moving, shooting and waiting.
 * `assemble` surrounds the hull with a core, shields and walls; the core and shields hold a
 * reference back to it and follow its position. `coreOpenTime_`, lowered in `fight`, decides when
 * they can be harmed. Hits they survive call `reverse`, and breaking the core calls `destroyBoss`,
 * after which `die` plays the end and closes the stage.
 */
#include "lib/tarvel/bigenemy/bigcore.hpp"

#include "lib/tarvel/bigenemy/kinds.hpp"

namespace ombrax {
namespace {

constexpr double SCALE = 1.2;
constexpr int LEAVES_AT = 500; // death counter
// The first two boxes leave a channel between y = -5 and 5, and the third blocks it from x = 15,
// so the core lies open to the left, behind the shields.
constexpr std::array WALLS{Box{-40, -30, 40, -5}, Box{-40, 5, 40, 30}, Box{15, -15, 45, 10}};
constexpr std::array GUNS{Point{-60, -12}, Point{-40, -30}, Point{-60, 12}, Point{-40, 30}};

} // namespace

// The core or a shield: nothing harms it until the core opens, and every hit after that is avenged.
class Bigcore::Part : public BossPart {
public:
    struct Card {
        std::string_view image;
        double offset = 0;
        // Half the side of the square hit box: 5 gives 10 by 10.
        double reach = 5;
        double durability = 8;
    };

    Part(Bigcore& owner, const Card& card)
        : BossPart(owner.world, owner.position() + Point{card.offset, 0}), body(owner),
          img(addImage(card.image, SCALE)), offset_(card.offset) {
        set.durability = card.durability;
        set.score = 100;
        setHit({-card.reach, -card.reach, card.reach, card.reach});
    }

    void render(Scroll) override {
        setPosition({body.x + offset_, body.y});
        if (fadeFlash()) fillColor = tint();
    }

    // A hit that breaks the part gives score and an explosion but no return fire.
    void hitted(double damage) override {
        if (body.coreOpenTime_ > 0) return;
        if (!wearDown(damage)) {
            flinch(*this, SEType::DAMAGE);
            return body.reverse();
        }
        addEffect(EffectType::EXPLOSION_ZAKO_2, position());
        send(StatusEvent::ADD_SCORE, set.score);
        send(StatusEvent::SCREEN_SHAKE);
        onBroken();
    }

protected:
    virtual void onBroken() {}

    Bigcore& body;
    Image& img;

private:
    double offset_;
};

class Bigcore::Core final : public Part {
public:
    explicit Core(Bigcore& owner)
        : Part(owner, {.image = "asset/stdboss/bigcore_parts4.png", .offset = 2, .reach = 8, .durability = 32}) {}

    void render(Scroll scroll) override {
        Part::render(scroll);
        // The counter keeps falling below zero, so it equals zero just once and the picture is
        // swapped once. A test for zero or less would add a picture on every call.
        if (body.coreOpenTime_ != 0) return;
        img.removeSelf();
        addImage("asset/stdboss/bigcore_parts3.png", SCALE);
    }

private:
    void onBroken() override { body.destroyBoss(); }
};

PartsList createBigCore(World& world, Point at, Param& param) {
    return assembled<Bigcore>(world, at, param.isBoss);
}

Bigcore::Bigcore(World& world, Point at, bool isBoss)
    : Boss(world, at, isBoss), img_(addImage("asset/stdboss/bigcore_parts0.png", SCALE)) {
    set.score = 100;
}

void Bigcore::assemble(PartsList& parts) {
    const auto add = [&](PartType type, std::unique_ptr<GameObject> part) {
        // The handles are kept so that `destroyBoss` can remove the parts.
        parts_.emplace_back(parts.add(type, std::move(part)));
    };
    add(PartType::ENEMY, std::make_unique<Core>(*this));
    for (const double offset : {-40, -35, -30, -25}) {
        add(PartType::ENEMY, std::make_unique<Part>(*this, Part::Card{"asset/stdboss/bigcore_parts1.png", offset}));
    }
    add(PartType::ENEMY, std::make_unique<Part>(*this, Part::Card{"asset/stdboss/bigcore_parts2.png", -15}));
    for (const Box& edges : WALLS) add(PartType::WALL, std::make_unique<BossWall>(world, *this, edges));
}

// Speed and pause follow the difficulty's code, so HARD outdoes INSANE.
void Bigcore::fight(Scroll) {
    --coreOpenTime_;
    const int code = codeOf(difficulty());
    // Each case returns, so a new mode first acts on the next call. After `wait` the cycle goes
    // back to `aim`, never to the entry modes.
    switch (mode_) {
    case Mode::rise:
        y -= 1;
        if (y < 120) mode_ = Mode::advance;
        return;
    case Mode::advance:
        x += 1;
        if (x > 320) mode_ = Mode::aim;
        return;
    case Mode::aim: return aim();
    case Mode::move:
        y += (0.5 + code) * moveVector_;
        // The limit must be exceeded: at code 2 the speed is 2.5, and a length of 60 ends after 25
        // steps, at 62.5.
        if (std::abs(y - moveStart_) > moveLength_) mode_ = Mode::shoot;
        return;
    case Mode::shoot: return shoot();
    case Mode::wait:
        // Code 2 waits 60 - 10 = 50.
        if (modeframes >= 60 - 5 * code) mode_ = Mode::aim;
        return;
    }
}

// The direction is fixed here and not corrected during the move; at equal height the boss goes up.
void Bigcore::aim() {
    moveVector_ = y >= myship().y ? -1 : 1;
    moveStart_ = y;
    moveLength_ = 60 + random(0, 15);
    mode_ = Mode::move;
}

void Bigcore::shoot() {
    // One even draw settles the type for the whole volley, so the four guns never mix.
    const EnemyType type = random(1, 10) <= 5 ? EnemyType::BULLET_HOMING_1 : EnemyType::BULLET_SEARCH_1;
    for (const Point gun : GUNS) addBullet(type, position() + gun, {.angle = 180});
    mode_ = Mode::wait;
    modeframes = 0;
}

// The checks are independent: a difficulty that passes both answers with four bullets.
void Bigcore::reverse() {
    const auto firePair = [this](double dx, double dy) {
        fireRevenge({x + dx, y - dy}, 10);
        fireRevenge({x + dx, y + dy}, 10);
    };
    if (difficulty() >= Difficulty::INSANE) firePair(-35, 30);
    if (difficulty() >= Difficulty::VERYHARD) firePair(-60, 12);
}

// Runs inside the core's own `hitted`, so the parts are flagged for removal rather than destroyed
// on the spot. Empty handles are passed over.
void Bigcore::destroyBoss() {
    for (const auto& part : parts_) {
        if (part) part->set.removed = true;
    }
    startDeath(position());
    announceDeath(StatusEvent::BOSS_DESTROY_2);
}

// Unlike the other bosses it trembles by the random source, which replays rely on.
void Bigcore::die() {
    img_.fillColor = tint();
    img_.rotation -= 0.08;
    // Offsets start from the place of death, so the trembling cannot drift. Both draws continue
    // after the picture is hidden; leaving them out would shift the random sequence.
    x = deathPlace.x + 0.01 * world.math.spread(1, 100);
    y = deathPlace.y + 0.01 * world.math.spread(1, 100);
    if (frames == DEATH_END) img_.isVisible = false;
    // The invisible boss stays until this count because it still has to close the stage.
    if (frames == LEAVES_AT) {
        set.removed = true;
        closeStage();
    }
}

} // namespace ombrax
