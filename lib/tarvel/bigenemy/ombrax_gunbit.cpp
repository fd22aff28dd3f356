/*
 * Moves, lights and destroys one escort. Each render advances the frame counts, runs one step of
 * the current mode and then eases the gunbit toward target_, so the flying modes steer by moving
 * target_ and not the position. A change of mode zeroes modeframes_, and the next render raises it
 * to 1, the frame on which many modes set themselves up. The colour modes turn the hit box on
 * through changeColor, and darken and explode turn it off.
 */
#include "lib/tarvel/bigenemy/ombrax_gunbit.hpp"

#include "lib/tarvel/bigenemy/boss.hpp"
#include "lib/tarvel/bigenemy/kinds.hpp"
#include "lib/tarvel/bigenemy/ombrax_gunbit_ss.hpp"
#include "lib/tarvel/myship/mygunbit_color_ss.hpp"

namespace ombrax {
namespace {

constexpr Box SCREEN{0, 0, Env::gameScreen_width, Env::gameScreen_height};
constexpr Box IN_PLAIN_SIGHT{20, 20, 380, 220};
constexpr Box MIDFIELD{60, 40, 340, 200};
constexpr Box RED_FIRING_RANGE{-20, -20, 420, 240};
constexpr int SNIPE_PERIOD = 150;

} // namespace

std::unique_ptr<GameObject> createOmbraxGunbit(World& world, Point at, Param& param) {
    return std::make_unique<OmbraxGunbit>(world, at, orDefault(param.gunbitid, 1));
}

OmbraxGunbit::OmbraxGunbit(World& world, Point at, int gunbitid)
    : BossPart(world, at), img_(addSprite(ombrax_gunbit_ss, 0.5, {-8, 0})), img2_(addSprite(mygunbit_color_ss, 0.8)),
      isUpper_(gunbitid == 1), target_(at) {
    set.durability = 2004;
    set.score = 1000;
    img2_.blendMode = BlendMode::Add;
    img2_.alpha = 0;
    setHit({-12, -12, 12, 12});
    // Stays off until changeColor lights the gunbit.
    hit.enabled = false;
}

void OmbraxGunbit::render(Scroll) {
    ++frames_;
    ++modeframes_;
    img2_.rotation = world.visual.between(0, 360);
    cycle(img_, frames_, 8, 3);
    runMode();
    // Checked after runMode, so the gunbit stops dead in the same frame in which seekDeath decides
    // to explode.
    if (move_flag_ == Mode::destroyEffect) return;
    easeToward(x, target_.x, easespeed_);
    easeToward(y, target_.y, easespeed_);
}

void OmbraxGunbit::hitted(double damage) {
    if (!wearDown(damage)) return;
    addEffect(EffectType::EXPLOSION_ZAKO_2, position());
    send(StatusEvent::ADD_SCORE, set.score);
    addEffect(EffectType::GET_SCORE_DISP, position(), {.score = set.score});
    send(StatusEvent::SCREEN_SHAKE);
}

void OmbraxGunbit::changeMode(Mode mode) {
    modeframes_ = 0;
    move_flag_ = mode;
    if (mode != Mode::arrive) return;
    // BLUE is stored with the light out, so changeColor to BLUE does nothing until darken or
    // another colour has replaced it.
    color_ = GunbitColor::BLUE;
    img2_.alpha = 0;
}

void OmbraxGunbit::darken() {
    // An empty colour equals none, so the next changeColor lights the gunbit and restores its hit
    // box even if it brings the same colour as before.
    color_.reset();
    img2_.alpha = 0;
    hit.enabled = false;
}

void OmbraxGunbit::ride(const Node& segment, int redbm) {
    // Must not be zero, as fireBroadsides takes a remainder by it. target_ is left alone, so
    // render still eases toward it between calls.
    redbm_ = redbm;
    setPosition(segment.position());
    rotation = segment.rotation;
}

void OmbraxGunbit::runMode() {
    switch (move_flag_) {
    case Mode::none: return;
    case Mode::arrive: return arrive();
    case Mode::flyaway: return fly(1.01, -1);
    case Mode::flyattack: return fly(1.02, +1);
    case Mode::destroy: return seekDeath();
    case Mode::destroyEffect: return explode();
    case Mode::yellow: return fireFans();
    case Mode::blue: return snipe();
    case Mode::green: return layMines();
    case Mode::red: return fireBroadsides();
    }
}

void OmbraxGunbit::arrive() {
    if (modeframes_ != 120) return;
    target_.x = 300;
    easespeed_ = 32;
}

// Forward (+1) or backward (-1), ever faster, until it is off the screen.
void OmbraxGunbit::fly(double gain, double direction) {
    if (modeframes_ == 1) launch();
    // Once the gunbit is outside, target_ stops moving and the easing in render settles on it.
    if (!isInside(position(), OMBRAX_OUTER_BOX)) return;
    velocity_ = scaled(velocity_, gain);
    target_ = target_ + scaled(velocity_, direction);
}

// Comes back into view, if need be, to explode where the player sees it.
void OmbraxGunbit::seekDeath() {
    if (modeframes_ == 1) {
        if (isInside(position(), IN_PLAIN_SIGHT)) return changeMode(Mode::destroyEffect);
        // The angle runs from the centre out to the gunbit. launch adds 180 to it, which sends the
        // gunbit back toward the centre.
        rotation = calcAngle(SCREEN.center(), position());
        launch();
    }
    velocity_ = scaled(velocity_, 1.03);
    target_ = target_ + velocity_;
    // Drawn afresh on each frame spent in midfield, so the moment of the explosion varies.
    if (isInside(position(), MIDFIELD) && random(1, 10) <= 2) changeMode(Mode::destroyEffect);
}

void OmbraxGunbit::explode() {
    if (modeframes_ == 1) {
        addEffect(EffectType::EXPLOSION_BOSS_1, position());
        hit.enabled = false;
    } else if (modeframes_ == 370) {
        set.removed = true;
        isVisible = false;
    }
}

bool OmbraxGunbit::enterAs(GunbitColor color) {
    // Frame 1 places the gunbit, frame 120 lights it and makes it hittable, and attacks wait until
    // frame 150.
    if (modeframes_ == 1) setDefault();
    if (modeframes_ == 120) changeColor(color);
    return modeframes_ >= 150;
}

void OmbraxGunbit::fireFans() {
    if (!enterAs(GunbitColor::YELLOW)) return;
    faceShip();
    // The beat runs on frames_, which changeMode does not reset, so the first fan comes at the
    // next multiple of the interval and not on a fixed mode frame.
    if (frames_ % dt().b4_gy1 != 0) return;
    addDuplicater(EnemyType::BULLET_8_RADIAL_DUPLICATER, position(),
                  {.aim_myship = true, .color = GunbitColor::YELLOW, .num = 4, .speed = 1.8});
}

// Darts along the top or bottom edge, takes aim, and fires a stream.
void OmbraxGunbit::snipe() {
    if (!enterAs(GunbitColor::BLUE)) return;
    // Attacks open at frame 150, which is beat 0, so a dart always comes first. Frames 151 to 180
    // take aim, and from 181 the stream keeps that aim, as rotation no longer changes. Frame 300
    // starts the next round.
    const int beat = modeframes_ % SNIPE_PERIOD;
    if (beat == 0) {
        target_ = {60 + random(0, 300), isUpper_ ? 10.0 : 230.0};
        easespeed_ = 8;
    } else if (beat <= 30) {
        faceShip();
    } else if (modeframes_ % dt().b4_gb1 == 0 && beat <= dt().b4_gb2) {
        addBullet(EnemyType::BULLET_8, position(), {.angle = rotation + 180, .color = GunbitColor::BLUE});
    }
}

// Chases the ship: the closer, the faster and the less able to turn.
void OmbraxGunbit::layMines() {
    if (!enterAs(GunbitColor::GREEN)) return;
    const double distance = calcDistance(position(), myship());
    // A distance of zero would divide by zero, so it takes the top speed of 5 directly.
    speed_ = distance > 0 ? std::min(5.0, dt().b4_gg2 + dt().b4_gg3 * 100 / distance) : 5;
    if (!isUpper_) speed_ /= 2;
    easespeed_ = 8;
    // The allowed turn shrinks with distance: b4_gg1 at 100 away, half of it at 50. The sprite's
    // rotation is opposite to its heading, hence the 180 taken off here and put back below.
    const double heading = turnToward(rotation - 180, angleToMyship(), dt().b4_gg1 * distance / 100);
    target_ = target_ + calcMovement(heading, speed_);
    rotation = heading + 180;
    if (modeframes_ % dt().b4_gg4 == 0 && isInside(position(), SCREEN)) {
        world.post(ObjectAddEvent::ADD_TO_ENEMY, EnemyType::BULLET_9, position(), {.angle = rotation + 180});
    }
}

void OmbraxGunbit::fireBroadsides() {
    if (modeframes_ == 1) setDefault();
    // May be called on each frame in sight, since changeColor returns at once when the colour is
    // already red.
    if (isInside(position(), IN_PLAIN_SIGHT)) changeColor(GunbitColor::RED);
    if (modeframes_ % redbm_ != 0 || !isInside(position(), RED_FIRING_RANGE)) return;
    for (const double side : {90, -90}) {
        addBullet(EnemyType::BULLET_8, position(), {.angle = rotation + side, .color = GunbitColor::RED, .speed = 1.5});
    }
}

// Re-enters from the right edge, on its own row.
void OmbraxGunbit::setDefault() {
    setPosition({420, isUpper_ ? 40.0 : 200.0});
    rotation = 0;
    // Reads the y just set above, so the gunbit slides in along its own row.
    target_ = {330, y};
}

void OmbraxGunbit::launch() {
    // Only layMines changes speed_, so a gunbit that has chased the ship leaves at the speed of
    // its last chase step.
    velocity_ = calcMovement(rotation + 180, speed_);
    easespeed_ = 32;
}

void OmbraxGunbit::faceShip() {
    const double angle = calcAngle(myship(), position());
    // When the bearing jumps over the seam, say from 179 to -179, rotation is shifted along with
    // it. Without that the easing would swing almost a full turn the wrong way.
    rotation += seamCrossing(std::exchange(tgtr_past_, angle), angle);
    easeToward(rotation, angle, 8);
}

void OmbraxGunbit::changeColor(GunbitColor color) {
    if (std::exchange(color_, color) == color) return;
    // The enumerator's value is the frame number, so the order of GunbitColor has to match the
    // sheet.
    img2_.currentFrame = static_cast<int>(color);
    img2_.alpha = 1;
    hit.enabled = true;
    addEffect(EffectType::LIGHT_1, position(), {.scx = 2, .scy = 2});
    addSE(SEType::OMBRAX_GUNBIT);
}

} // namespace ombrax
