// How the dragonfly flies and fires.
#include "lib/tarvel/bigenemy/dragonfly.hpp"

namespace ombrax {
namespace {

using enum Dragonfly::Mode;

// Repeats are weights: in phase 1 the machinegun fills two of five places and comes up 40 percent
// of the time. Rolling is listed for phase 3 alone.
constexpr std::array PHASE_1{machinegun, machinegun, machinegun2, homing, wideshot};
constexpr std::array PHASE_2{search, search, search, wideshot, homing, machinegun2, machinegun};
constexpr std::array PHASE_3{search,  search,   search, rolling,     rolling,   rolling,
                             rolling, wideshot, homing, machinegun2, machinegun};

// Muzzle places relative to the body's position; the lower one has the larger y.
constexpr Point LOWER_GUN{-24, 13};
constexpr Point UPPER_GUN{-24, -17};
constexpr Point LOWER_POD{-30, 26};
constexpr Point UPPER_POD{-30, -30};

constexpr int WIND_UP = 60; // the mode frames before an attack opens fire
constexpr int ATTACK_END = 180;

} // namespace

// Each change draws a new place to hover, at the ship's height one time in five. The wait after a
// broken phase lies 100 further right, between 360 and 460.
void Dragonfly::changeMode(Mode mode) {
    modeframes = 0;
    target_.x = random(260, 360);
    target_.y = randomInt(1, 5) == 1 ? myship().y : random(30, 210);
    move_flag_ = mode;
    if (mode == destroy_wait) target_.x += 100;
}

void Dragonfly::changeModeRandom() {
    changeMode(phase() == 1 ? drawFrom(PHASE_1) : phase() == 2 ? drawFrom(PHASE_2) : drawFrom(PHASE_3));
}

void Dragonfly::runMode() {
    // Works against the tilt that attack adds, so the body levels out once the warning is over.
    easeToward(img_.rotation, 0, 4);
    switch (move_flag_) {
    case arrival: return arrive();
    case machinegun: return attack(20, &Dragonfly::fireMachinegun);
    case machinegun2: return attack(6, &Dragonfly::fireMachinegun2);
    case homing: return attack(20, &Dragonfly::fireHoming);
    case search: return attack(20, &Dragonfly::fireSearch);
    case rolling: return attack(20, &Dragonfly::fireRolling);
    case wideshot: return attack(20, &Dragonfly::fireWideshot);
    case approach_ready: return prepareApproach();
    // Within the class the plain name approach finds the member function, so this case needs the
    // qualified enumerator.
    case Mode::approach: return approach();
    case destroy_wait: return recover();
    }
}

// Glides at a steady 0.4 up to x 100, gains 0.03 a frame up to 320, then brakes by 0.1 a frame.
// The floor of 0 keeps it from drifting back.
void Dragonfly::arrive() {
    x += arrive_speed_;
    if (x <= 100) return;
    arrive_speed_ = x <= 320 ? arrive_speed_ + 0.03 : std::min(0.0, arrive_speed_ - 0.1);
}

// The mode may change only after the shot, so frame 180 can still fire by the old mode's rules.
void Dragonfly::attack(double easing, void (Dragonfly::*fire)()) {
    easeToward(x, target_.x, easing);
    easeToward(y, target_.y, easing);
    if (during(WIND_UP - 30, WIND_UP - 6)) img_.rotation += 4; // rears up as a warning
    (this->*fire)();
    if (modeframes == ATTACK_END) changeModeRandom();
}

// every counts frames, which a change of mode does not reset, so the first pair may come up to one
// interval after the wind-up.
void Dragonfly::fireMachinegun() {
    if (modeframes > WIND_UP && every(dt().b3_b1)) firePair(LOWER_GUN, UPPER_GUN);
}

void Dragonfly::fireMachinegun2() {
    if (modeframes >= WIND_UP && every(dt().b3_b1)) firePair(LOWER_POD, UPPER_POD);
    // Picks a new place at mode frames 61, 91, 121 and 151, so the body darts about while it
    // fires.
    if (modeframes > WIND_UP && modeframes % 30 == 1) {
        target_.x = random(260, 360);
        target_.y = random(30, 210);
    }
}

void Dragonfly::fireHoming() {
    if (modeframes <= WIND_UP || modeframes % dt().b3_b2 != 0) return;
    launch(EnemyType::BULLET_HOMING_1, {0, LOWER_GUN.y}, 180);
    launch(EnemyType::BULLET_HOMING_1, {0, UPPER_GUN.y}, 180);
    launch(EnemyType::BULLET_HOMING_1, LOWER_POD, 160);
    launch(EnemyType::BULLET_HOMING_1, UPPER_POD, 200);
}

// The pods take turns half an interval apart. With b3_b3 at 40 the upper fires at 80, 120 and 160,
// the lower at 100, 140 and 180. The interval must be even, or the lower pod's test never holds.
void Dragonfly::fireSearch() {
    if (modeframes <= WIND_UP) return;
    const int beat = modeframes % dt().b3_b3;
    if (beat == 0) launch(EnemyType::BULLET_SEARCH_1, UPPER_POD, 200);
    if (2 * beat == dt().b3_b3) launch(EnemyType::BULLET_SEARCH_1, LOWER_POD, 160);
}

void Dragonfly::fireRolling() {
    // A single shot per mode, either straight to the left or at the ship.
    if (modeframes != 80) return;
    if (random(1, 10) <= 5) {
        addBullet(EnemyType::BULLET_ROLLING_1, {x - 20, y}, {.angle = 180, .distance = dt().b3_b4});
    } else {
        addBullet(EnemyType::BULLET_ROLLING_1, {x - 20, y}, {.aim_myship = true, .distance = dt().b3_b4});
    }
}

void Dragonfly::fireWideshot() {
    if (modeframes <= WIND_UP || modeframes % dt().b3_b5 != 0) return;
    // The fan grows with the difficulty: a diff of 2 gives 6 bullets.
    addDuplicater(EnemyType::BULLET_2_RADIAL_DUPLICATER, {x - 10, y},
                  {.angle = angleToMyship(), .angle_margin = 16, .num = 3 * dt().diff, .speed = 1});
}

// Backs away half a unit a frame, 60 units in all, while the shield flickers as a warning.
void Dragonfly::prepareApproach() {
    x += 0.5;
    shield_.img.alpha = world.visual.between(50, 100) / 100;
    if (modeframes == 120) changeMode(Mode::approach);
}

// Nothing here ends the ram; it lasts until another method changes the mode, as onPhaseSpent does.
// The guns open after frame 40, and the pods join in at 60 and every 20 frames from there.
void Dragonfly::approach() {
    easeToward(x, myship().x + approach_x_, 8);
    easeToward(y, myship().y + 3, 3);
    if (modeframes == 50) closeFor(1);
    if (modeframes <= 40) return;
    if (every(4)) firePair(LOWER_GUN, UPPER_GUN);
    if (modeframes % 20 != 0) return;
    if (difficulty() == Difficulty::INSANE) {
        launch(EnemyType::BULLET_SEARCH_1, {-60, LOWER_POD.y}, 180);
        launch(EnemyType::BULLET_SEARCH_1, {-60, UPPER_POD.y}, 180);
    } else {
        launch(EnemyType::BULLET_HOMING_1, LOWER_POD, random(160, 140));
        launch(EnemyType::BULLET_HOMING_1, UPPER_POD, random(200, 230));
    }
}

// Only x is eased, so the body keeps the height at which the phase broke.
void Dragonfly::recover() {
    easeToward(x, target_.x, 20);
    if (modeframes == 160) changeModeRandom();
}

// Both shots go left at one speed and without scatter, so a pair stays abreast.
void Dragonfly::firePair(Point lower, Point upper) const {
    for (const Point port : {lower, upper}) {
        world.post(ObjectAddEvent::ADD_TO_ENEMYGROUND, EnemyType::ZAKO_DESTBULLET_1, position() + port,
                   {.angle = 180, .angle_err = 0, .speed = 3, .speed_err = 0});
    }
}

void Dragonfly::launch(EnemyType type, Point port, double angle) const {
    addBullet(type, position() + port, {.angle = angle});
}

} // namespace ombrax
