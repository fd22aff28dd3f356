/*
 * Runs the scorpion as a set of modes, each with its own clip section, movement and attack, and
 * draws the next mode at random when one is done. `changeMode` restarts the mode's frame count, on
 * which the attacks and mode ends are timed. Every fighting frame poses the clip first, then moves
 * the body, and then hangs the tail and the core on the places that the clip gives them. A charge
 * is the exception among the modes: the tail drives it and ends it.
 */
#include "lib/tarvel/bigenemy/scorpion.hpp"

#include "lib/flash/timelineclip.hpp"
#include "lib/tarvel/bigenemy/kinds.hpp"
#include "lib/tarvel/bigenemy/scorpion_tl.hpp"

namespace ombrax {
namespace {

using enum Scorpion::Mode;

constexpr Point ARRIVAL{310, 0};
constexpr double GROUND = 230;
constexpr double HOME = 340;
// 340 - 100 = 240. A walk forward goes on past this until its step cycle starts again, so it can
// also end left of 230, where the next mode is bound to be walk_back.
constexpr double FORWARD_LIMIT = HOME - 100;
constexpr double TOO_FAR_FORWARD = 230; // left of this it will do nothing but walk back
constexpr Point GUN_PORT{-10, -50};
constexpr Point ROCK_HOPPER{30, -50};
constexpr int STRIKE = 100; // the mode frame at which a charge stops aiming
constexpr int STRIKE_END = 180;
constexpr std::array WALLS{Box{-75, -45, 45, -15}, Box{-50, -60, 65, -30}, Box{-20, -95, 80, -55}};
// Repeats weigh the draw: jump, angly and charge hold two of the nine places each, the others one.
constexpr std::array MODES{normal, walk_back, walk_front, jump, jump, angly, angly, charge, charge};
constexpr std::string_view FLARE = "asset/cmeffect/enemy_red_flare.png";

// Shuttered on one side, which it turns outward while it is closed. The body places it.
class ScorpionCore final : public SeparateCore {
public:
    ScorpionCore(World& world, Point at, PhasedBoss& body, Node& bodyPicture)
        : SeparateCore(world, at, body, bodyPicture), img_(addImage("asset/st1boss/boss1_core.png", 0.5)) {
        setHit({-10, -16, 10, 16});
        rotation = SHUT;
    }

    static constexpr double SHUT = 180;

    void render(Scroll) override {
        // Opening is eased here, while closing is done at a stroke in `onPhaseSpent`. The timer
        // runs in the line below, so the core starts to turn in the frame after it opens.
        if (body_.isOpen()) easeToward(rotation, 0, 16);
        keepBody(img_);
    }

private:
    Image& img_;
};

} // namespace

// It arrives at its own place, and always closes its stage.
PartsList createScorpion(World& world, Point, Param& param) {
    param.isBoss = true;
    return assembled<Scorpion>(world);
}

Scorpion::Scorpion(World& world)
    : PhasedBoss(world, ARRIVAL, true), img_(addClip(scorpion_tl(), 0.5)), gunPort_(addImage(FLARE)) {
    // ARRIVAL.x is 310, right of TOO_FAR_FORWARD, so the mode asked for is the one entered.
    changeMode(arrival);
}

void Scorpion::assemble(PartsList& parts) {
    const double factor = dt().b1_d;
    setCore(parts.add(PartType::ENEMY, std::make_unique<ScorpionCore>(world, anchor("core_mc"), *this, img_)),
            {64 * factor, 96 * factor, 128 * factor}, 600);
    tail_.grow(world, parts, anchor("tail_mc"));
    // Has to follow `grow`: until then the tail's segment pointers are null and there is no sting
    // to refer to.
    sting_.emplace(world.addImage(tail_.sting(), FLARE));
    for (const Box& edges : WALLS) {
        walls_.emplace_back(parts.add(PartType::ENEMY, std::make_unique<BossWall>(world, *this, edges)));
    }
}

Point Scorpion::anchor(std::string_view mc) const {
    const Image& part = img_.part(mc);
    // The clip is shown at half scale, so its coordinates are halved. At rest `core_mc` is at
    // (-92, -166) in the clip, which puts the core at (x - 46, y - 83).
    return {x + part.x / 2, y + part.y / 2};
}

void Scorpion::changeMode(Mode mode) {
    modeframes = 0;
    // Holds for every mode asked for, so a caller can't count on getting the one it named. The
    // switch below therefore reads `mode_` and not `mode`.
    mode_ = x < TOO_FAR_FORWARD ? walk_back : mode;
    switch (mode_) {
    case arrival: return img_.move("falldown_end", "falldown");
    case walk_back: return img_.roopSetup("walk_back", "walk_back_end");
    case walk_front: return img_.roopSetup("walk_front", "walk_front_end");
    // The speed is set here but not used until `leap` has let 15 frames of crouching pass. The
    // clip runs from the jump straight on through the fall, so landing is found by the same label
    // as on arrival.
    case jump: vy_ = -6; return img_.move("falldown_end", "jumpup");
    case normal: return img_.roopSetup("normal", "normal_end");
    case angly: return img_.roopSetup("angly", "angly_end");
    case charge: return img_.move("charged", "charge");
    case charge_end: return img_.move("charge_end", "charged");
    }
}

void Scorpion::changeModeRandom() {
    changeMode(drawFrom(MODES));
}

// The order matters. The clip is rendered before its anchors are read, and the core is placed
// after `stepMode` has moved the body, or it would trail a frame behind. The glows come last, so
// that they show the mode that the next frame will run.
void Scorpion::fight(Scroll scroll) {
    img_.render();
    x += scroll.x;
    stepMode();
    fireSting();
    moveTail();
    core().setPosition(anchor("core_mc"));
    foreshadow();
}

// The sting glows as its shot draws near, and the gun port on the back before each burst or homing shot.
void Scorpion::foreshadow() {
    sting_->show(isStingArmed() ? windupOf(stingCadence()) : 0, {}, 0.4, 1.4);
    double port = 0;
    if (isBurstArmed()) port = windupOf(burstCadence());
    if (mode_ == jump) port = windupOf(homingCadence());
    gunPort_.show(port, GUN_PORT, 0.5, 1.6);
}

// The sting is still while it throws rocks or leaps. A strike holds it back, and always ends at its mode frame
// STRIKE_END, so the sting may wind up for the first shot after it.
bool Scorpion::isStingArmed() const {
    return isFirstOpen() && mode_ != angly && mode_ != jump;
}

Cadence Scorpion::stingCadence() const {
    return {.interval = dt().b1_b4, .first = mode_ == charge ? STRIKE_END + 1 : 0};
}

bool Scorpion::isBurstArmed() const {
    return mode_ == walk_back && isFirstOpen();
}

Cadence Scorpion::burstCadence() const {
    return {.interval = dt().b1_b3, .first = 60};
}

Cadence Scorpion::homingCadence() const {
    return {.interval = dt().b1_b1, .first = 20, .last = 120};
}

void Scorpion::stepMode() {
    switch (mode_) {
    case arrival: return arrive();
    case walk_back: return walkBack();
    case walk_front: return walkFront();
    case jump: return leap();
    case normal: return rest();
    case angly: return throwRocks();
    case charge: return; // all in the tail
    case charge_end: return recover();
    }
}

void Scorpion::arrive() {
    // Falling from y 0, it is at 0.2 * (1 + 2 + ... + n) after n steps: 225.6 after 47, and past
    // 230 after 48, where the ground stops it. The quake at 50 comes just after the landing.
    vy_ += 0.2;
    y = std::min(GROUND, y + vy_);
    if (modeframes == 50) quake({x, y - 20}, 80);
    if (img_.isFrame("falldown_end")) img_.roopSetup("normal", "normal_end");
    if (modeframes == 300) changeMode(walk_back);
}

void Scorpion::walkBack() {
    x = std::min(HOME, x + 1);
    // The exact comparison works because std::min returns HOME itself once x would pass it.
    // Waiting for the first frame of the cycle keeps the walk from breaking off in mid-step.
    if (x == HOME && img_.isFrame("walk_back")) return changeModeRandom();
    if (isBurstArmed() && fires(burstCadence())) {
        addDuplicater(EnemyType::BULLET_2_RADIAL_DUPLICATER, position() + GUN_PORT,
                      {.aim_myship = true, .num = 4, .speed = 2});
    }
}

void Scorpion::walkFront() {
    x -= 1;
    if (x <= FORWARD_LIMIT && img_.isFrame("walk_front")) changeModeRandom();
}

void Scorpion::leap() {
    // From -6, with 0.1 added before each move, the rise ends about 177 units up after 60 steps,
    // and the 119th step brings it back to where it left the ground.
    if (modeframes >= 15) {
        vy_ += 0.1;
        y = std::min(GROUND, y + vy_);
        x = std::min(HOME, x + 0.5);
    }
    // Returns at once, because `changeMode` has set the mode's frame count back and the checks
    // below belong to the old mode.
    if (img_.isFrame("falldown_end")) return changeModeRandom();
    if (modeframes == 15) addSE(SEType::EMEMY_JUMP);
    if (fires(homingCadence())) {
        addBullet(EnemyType::BULLET_HOMING_1, position() + GUN_PORT,
                  {.aim_myship = true, .angle_err = 30, .speed_err = 1});
    }
    if (modeframes == 130) quake({x, y + 10}, 100);
}

void Scorpion::rest() {
    if (modeframes == 300) changeModeRandom();
}

void Scorpion::throwRocks() {
    if (modeframes >= 300 && img_.isFrame("angly")) return changeModeRandom();
    if (during(30, 270) && every(dt().b1_b2)) {
        world.post(ObjectAddEvent::ADD_TO_ENEMY, EnemyType::ZAKO_ROCK_1, position() + ROCK_HOPPER,
                   {.aim_myship = true, .angle_err = 30, .speed_err = 1});
    }
}

void Scorpion::recover() {
    if (img_.isFrame("charge_end")) changeModeRandom();
}

void Scorpion::quake(Point dustCentre, double dustReach) {
    // The dust is left out on lower settings; the shake and the sound come either way.
    if (world.env.isHigh) {
        for (int i = 0; i < 16; ++i) addEffect(EffectType::DUST_1, scatteredAbout(dustCentre, {dustReach, 40}));
    }
    send(StatusEvent::SCREEN_SHAKE);
    addSE(SEType::EMEMY_QUAKE);
}

void Scorpion::fireSting() {
    if (!isStingArmed() || !fires(stingCadence())) return;
    const Segment& sting = tail_.sting();
    // The tail turns the sting by the angle from the ship to the sting, so half a turn more points
    // at the ship. The shot goes where the sting has turned so far, which may lag behind a moving
    // ship.
    addBullet(EnemyType::BULLET_3, sting.position(), {.angle = sting.rotation + 180, .speed = 3.2});
}

void Scorpion::moveTail() {
    const Point root = anchor("tail_mc");
    if (mode_ != charge) return tail_.sway(root, myship());
    // Each of these calls marks the ship's place anew. From STRIKE on the mark is left as it was,
    // so a ship that moves away in time is missed.
    if (modeframes < STRIKE) return tail_.aim(root, myship());
    if (modeframes == STRIKE) addSE(SEType::EMEMY_ATTACK);
    tail_.strike(root);
    if (modeframes == STRIKE_END) changeMode(charge_end);
}

void Scorpion::onPhaseSpent() {
    core().rotation = ScorpionCore::SHUT;
    breakPhase({.itemAt = {-20, -20}});
}

void Scorpion::onLastPhaseSpent() {
    sting_->hide();
    gunPort_.hide();
    blowUpCore();
    showPoints(KILL_SCORE);
    send(StatusEvent::SCREEN_SHAKE);
    for (Segment* segment : tail_.segments()) {
        addEffect(EffectType::EXPLOSION_ZAKO_2, segment->position());
        // The segments stay in the game as pictures for `die` to let sag, so they are taken out of
        // the hits and not removed.
        segment->hit.enabled = false;
    }
    for (const auto& wall : walls_) wall->dismiss();
    img_.roopSetup("death", "death_end");
    startDeath({x + 20, y - 50});
    announceDeath();
}

void Scorpion::die() {
    img_.fillColor = tint();
    img_.rotation += 0.04;
    img_.render();
    tail_.sag(tint());
    tremble(0.01);
    if (frames == DEATH_END) closeStage();
}

} // namespace ombrax
