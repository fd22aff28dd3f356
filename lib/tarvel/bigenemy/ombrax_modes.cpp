// How the Ombrax flies and attacks. A change of mode does not end the frame: the rest of the old mode's step still
// runs.
#include "lib/tarvel/bigenemy/ombrax.hpp"
#include "lib/tarvel/bigenemy/windup.hpp"

namespace ombrax {
namespace {

using Order = OmbraxGunbit::Mode;

constexpr std::array COLOR_OF_PHASE{Order::yellow, Order::blue, Order::green};
constexpr int ROAR = 240; // mode frames of an entrance
constexpr int ENTRANCE_END = 450;
constexpr int SWEEP_END = 290;

struct Sweep {
    Point start;
    Point direction;
    double rotation;
};
// The first pass flies one of the first two, the second one of the others.
constexpr std::array<Sweep, 4> SWEEPS{
    {{{-150, 40}, {1, 0}, 180}, {{360, -150}, {0, 1}, 270}, {{550, 200}, {-1, 0}, 0}, {{40, 350}, {0, -1}, 90}}};

// What flies with a beam: homing bullets by angle or search bullets by speed.
struct Escort {
    Point from;
    double value;
};
struct Escorts {
    std::size_t count;
    std::array<Escort, 4> homing;
    std::array<Escort, 4> search;
};
constexpr Escorts ONE_ESCORT{1, {{{{-50, 0}, 180}}}, {{{{-50, 0}, 3}}}};
constexpr Escorts TWO_ESCORTS{2, {{{{-50, 0}, 120}, {{-50, 0}, 240}}}, {{{{-50, -5}, 5}, {{-50, 5}, 4}}}};
constexpr Escorts FOUR_ESCORTS{4,
                               {{{{-50, 0}, 120}, {{-50, 0}, 240}, {{10, 0}, 60}, {{10, 0}, 300}}},
                               {{{{-50, -15}, 6}, {{-50, -5}, 5}, {{-50, 5}, 4}, {{-50, 15}, 3}}}};

} // namespace

void Ombrax::changeMode(Mode mode) {
    modeframes = 0;
    move_flag_ = isDead_ ? Mode::dead : mode;
    switch (move_flag_) {
    case Mode::arrive: command(Order::arrive); [[fallthrough]];
    case Mode::last_attack: isVisible = false; return startPath("arrive", "arrive_end");
    case Mode::attack:
        seframes_ = 0;
        speed_ = 0;
        attackmode_ = Charge::GO;
        return;
    case Mode::attack_ready: return command(Order::flyattack);
    case Mode::gunbit_attack: return startGunbitAttack();
    case Mode::gunbit_attack_red: isVisible = false; return command(Order::red);
    case Mode::destroy_wait:
        target_.x = x + (x > myship().x ? 30 : -30);
        command(isLastPhase() ? Order::destroy : Order::flyaway);
        for (const auto& gunbit : gunbits_) {
            if (gunbit) gunbit->darken();
        }
        return;
    case Mode::dead: return startPath("dead", "dead_end");
    case Mode::finale: return;
    }
}

void Ombrax::startCharges(int count) {
    changeMode(Mode::attack);
    attacknum_ = count;
}

void Ombrax::startGunbitAttack() {
    if (phase() == RED_PHASE) return changeMode(Mode::gunbit_attack_red);
    if (isLastPhase()) return changeMode(Mode::last_attack);
    isVisible = false;
    random(1, 10) <= 5 ? startPath("roll", "roll_end") : startPath("roll2", "roll2_end");
    command(COLOR_OF_PHASE[static_cast<std::size_t>(phase() - 1)]);
}

void Ombrax::runMode() {
    switch (move_flag_) {
    case Mode::arrive: return arrive();
    case Mode::attack: return charge();
    case Mode::attack_ready: target_.x = x + 0.5; return pauseBeforeCharges(2);
    case Mode::gunbit_attack: return circle();
    case Mode::gunbit_attack_red: return sweep();
    case Mode::last_attack: return spitBeams();
    case Mode::destroy_wait: target_.x += 0.2; return pauseBeforeCharges(1);
    case Mode::dead: return flyDead();
    case Mode::finale: return;
    }
}

void Ombrax::arrive() {
    makeEntrance();
    if (modeframes >= ROAR) target_.x = x + 0.5;
    if (modeframes == 360) command(Order::flyaway);
    if (modeframes == ENTRANCE_END) {
        img_.roopSetup("normal", "normal_end");
        startCharges(2);
    }
}

void Ombrax::makeEntrance() {
    followPath();
    if (modeframes == 12) isVisible = true;
    if (modeframes == 60) addSE(SEType::OMBRAX_MOVE_S);
    if (modeframes == ROAR) {
        img_.move("bark_end", "bark");
        addSE(SEType::OMBRAX_BARK);
    }
    if (during(ROAR, ROAR + 80)) send(StatusEvent::SCREEN_SHAKE);
}

void Ombrax::charge() {
    const double bearing = angleToMyship();
    if (modeframes == 1) angle_ = bearing >= 0 ? bearing - 360 : bearing;
    if (modeframes == 8) isVisible = true;
    angle_ = turnToward(angle_, bearing, rollspeed_);
    pace();
    target_ = target_ + calcMovement(angle_, speed_);
    target_r_ = angle_ + 180;
    if (phase() == RED_PHASE && isGunbitRed_) carryGunbits(dt().b4_gr2);
}

// A charge speeds off the screen, wheels round, brakes as it comes back, and goes again.
void Ombrax::pace() {
    switch (attackmode_) {
    case Charge::GO:
        rollspeed_ = dt().b4_r1;
        speed_ += dt().b4_s1;
        if (++seframes_ == 30) addSE(SEType::OMBRAX_MOVE_L);
        if (!OMBRAX_OUTER_BOX.contains(position())) attackmode_ = --attacknum_ == 0 ? Charge::NEXT : Charge::ROLL;
        return;
    case Charge::ROLL:
        rollspeed_ = dt().b4_r2;
        speed_ = std::max(6.0, speed_ - dt().b4_s2);
        if (!isInside(position(), OMBRAX_OUTER_BOX)) return;
        attackmode_ = Charge::READY;
        rollspeed_ = 1;
        return;
    case Charge::READY:
        speed_ = std::max(1.0, speed_ - 1);
        if (speed_ > 1 || modeframes < 200) return;
        attackmode_ = Charge::GO;
        seframes_ = 0;
        return;
    case Charge::NEXT:
        rollspeed_ = 0;
        if (++speed_ >= 200) changeMode(Mode::gunbit_attack);
        return;
    }
}

void Ombrax::pauseBeforeCharges(int count) {
    if (modeframes != 120) return;
    img_.roopSetup("normal", "normal_end");
    startCharges(count);
}

// Flies a loop while the gunbits attack.
void Ombrax::circle() {
    if (modeframes == 1) modelimit_ = 800 + randomInt(0, 500);
    if (modeframes == 12) isVisible = true;
    followPath();
    if (modeframes <= 100) {
        if (moves_.isFrame("roll_loop")) moves_.roopSetup("roll_loop", "roll_end");
        if (moves_.isFrame("roll2_loop")) moves_.roopSetup("roll2_loop", "roll2_end");
    }
    if (modeframes == modelimit_) changeMode(Mode::attack_ready);
}

// Runs along an edge of the screen with the gunbits on its back.
void Ombrax::sweep() {
    if (modeframes == 8) isVisible = true;
    if (modeframes == 1) startRedPass();
    target_r_ = SWEEPS[redtype_].rotation;
    target_ = target_ + scaled(SWEEPS[redtype_].direction, std::min(10.0, 0.1 * modeframes));
    if (modeframes == 30) addSE(SEType::OMBRAX_MOVE_L);
    carryGunbits(dt().b4_gr1);
    if (fires(flyerCadence())) {
        const Point entry{420, 20 + random(0, 200)};
        world.post(ObjectAddEvent::ADD_TO_ENEMY, EnemyType::ZAKO_HOMING_1, entry, {.score = 0});
        // Where it comes in, for the eye.
        addEffect(EffectType::LIGHT_1, {Env::gameScreen_width, entry.y}, {.scx = 0.5});
    }
    heraldFlyer();
    if (modeframes == SWEEP_END) changeMode(Mode::gunbit_attack_red);
}

// For the eye: the edge that the next flyer comes in from glows over the frames before it. Each call lasts until its
// flyer only, so a sweep that a phase break cuts short leaves no call for a flyer that will not come.
void Ombrax::heraldFlyer() {
    if (move_flag_ != Mode::gunbit_attack_red) return;
    const Cadence flyers = flyerCadence();
    const std::optional<int> wait = untilShot(frames, modeframes, flyers, 1); // frames until the next flyer
    // A wind-up ahead of it, or at once when the sweep starts within one.
    const bool isDue = wait && (*wait == leadOf(flyers) || (modeframes == 1 && *wait < WINDUP));
    if (!isDue) return;
    addEffect(EffectType::OMBRAX_CALL, {Env::gameScreen_width, Env::gameScreen_height / 2}, {.time = *wait});
}

// A sweep lets a flyer in on its own rhythm, until it ends.
Cadence Ombrax::flyerCadence() const {
    return {.interval = dt().b4_gr3, .last = SWEEP_END, .isModeClock = true};
}

// Two sweeps, then a series of charges.
void Ombrax::startRedPass() {
    isGunbitRed_ = true;
    if (redtarget_ < 2) {
        redtype_ = static_cast<std::size_t>(2 * redtarget_ + randomInt(1, 2) - 1);
        legPosFormat(SWEEPS[redtype_].start);
    } else {
        legPosFormat({600, random(0, 240)});
        startCharges(1 + randomInt(1, 4));
        attackmode_ = Charge::ROLL;
    }
    redtarget_ = (redtarget_ + 1) % 3;
}

void Ombrax::spitBeams() {
    makeEntrance();
    if (modeframes == 12) img_.stop();
    if (modeframes == ROAR) command(Order::flyaway);
    if (modeframes < ENTRANCE_END) return;
    if (modeframes == ENTRANCE_END) moves_.roopSetup("arrive_to_roll2", "roll2_end");
    if (moves_.isFrame("roll2_end")) moves_.roopSetup("roll2_loop", "roll2_end");
    if (fires(beamCadence())) fireBeam();
}

// Once the entrance is over.
Cadence Ombrax::beamCadence() const {
    return {.interval = dt().b4_l1, .first = ENTRANCE_END, .isModeClock = true};
}

// A beam always goes left. As a warning, and for the eye only, the head whips round to face that way and its sun
// swells.
void Ombrax::faceBeam() {
    constexpr int WARNING = 40;
    constexpr int SPITTING = 60;
    const Cadence beams = beamCadence();
    const std::optional<int> untilBeam = untilShot(frames, modeframes, beams);
    const std::optional<int> sinceBeam = sinceShot(frames, modeframes, beams);
    const bool isBeaming = move_flag_ == Mode::last_attack;
    const bool isWarning = isBeaming && untilBeam && *untilBeam <= WARNING;
    const bool isSpitting = isBeaming && sinceBeam && *sinceBeam <= SPITTING;
    img_.rotation += diffAngle(rotation + img_.rotation, isWarning || isSpitting ? 0 : rotation) / 8;
    if (!isWarning) return;
    Image& flare = img_.part("instance9");
    const double swell = 1 - static_cast<double>(*untilBeam) / WARNING;
    flare.setPosition(scaled(Point{-90, 22}, swell));
    flare.setScale(0.6 + 1.2 * swell);
    flare.alpha = swell;
}

void Ombrax::fireBeam() {
    img_.move("boost_end", "boost");
    world.post(ObjectAddEvent::ADD_TO_ENEMY, EnemyType::OMBRAX_BOOST, position(), {.baseins = *this});
    addSE(SEType::OMBRAX_ARRIVE);
    const Escorts escorts =
        byDifficulty<Escorts>(difficulty(), {ONE_ESCORT, TWO_ESCORTS, TWO_ESCORTS, FOUR_ESCORTS, TWO_ESCORTS});
    const bool isHoming = random(1, 10) <= 5;
    for (const Escort& escort : std::span(isHoming ? escorts.homing : escorts.search).first(escorts.count)) {
        if (isHoming) {
            addBullet(EnemyType::BULLET_HOMING_2, position() + escort.from, {.angle = escort.value});
        } else {
            addBullet(EnemyType::BULLET_SEARCH_1, position() + escort.from, {.speed = escort.value});
        }
    }
}

} // namespace ombrax
