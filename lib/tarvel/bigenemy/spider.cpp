/*
 * Builds the spider boss with its core and wall, then runs it as a machine of modes. In each frame
 * fight renders the clips, shows the windups, lets stepMode run the current mode and then turns
 * body and legs toward the aim. changeMode zeroes modeframes, and fight reads that zero as the
 * sign of a change. The body clip's labels serve as clocks too: resting modes, bomb rows and the
 * laser wait for them, so a mode must leave the clip in the loop that its successor expects. Once
 * the last phase is spent, die does the rendering.
 */
#include "lib/tarvel/bigenemy/spider.hpp"

#include "lib/tarvel/bigenemy/kinds.hpp"
#include "lib/tarvel/bigenemy/spider_tl.hpp"

namespace ombrax {
namespace {

using Mode = Spider::Mode;

constexpr Point ARRIVAL{500, 125};
constexpr double HOME = 320;
// In stage units: the body clip has its muzzle at -120 and is added at 0.5, so 60 meets it.
constexpr double MUZZLE = 60;
constexpr std::string_view FLARE = "asset/st2boss/flare.png";
// Offsets from turn(), whose opposite is straight ahead: 140 lies 40 degrees to one side of ahead,
// -140 as far to the other.
constexpr std::array HOMING_SIDES{140.0, -140.0};

// The attacks of a body at rest fire within these mode frames.
constexpr Cadence atRest(int interval) {
    // Shots end by frame 120 while isModeOver waits for more than 180, which leaves a pause before
    // the next mode.
    return {.interval = interval, .first = 20, .last = 120};
}

// Repeats act as weights: deathlaser fills 7 of the 12 entries of the third list. The arrays are
// static, so the returned span outlives the call.
std::span<const Mode> modesOf(int phase) {
    using enum Spider::Mode;
    static constexpr std::array first{homing, homing, radius_bullet, radius_bullet, more_spider, more_spider, wait};
    static constexpr std::array second{bomb,   bomb,   bomb,   bomb,          bomb,
                                       homing, homing, homing, radius_bullet, more_spider};
    static constexpr std::array third{bomb,       bomb,       bomb,       deathlaser, deathlaser,  deathlaser,
                                      deathlaser, deathlaser, deathlaser, deathlaser, more_spider, more_spider};
    if (phase == 1) return first;
    if (phase == 2) return second;
    return third;
}

// Rides on the middle of the body, a frame behind it.
class SpiderCore final : public SeparateCore {
public:
    SpiderCore(World& world, PhasedBoss& body, Node& bodyPicture)
        : SeparateCore(world, body.position(), body, bodyPicture), img_(addClip(spidercore_tl(), 0.5)) {
        setHit({-20, -20, 20, 20});
    }

    void render(Scroll) override {
        setPosition(body_.position());
        img_.rotation = bodyPicture_.rotation;
        img_.render();
        // wasOpen_ limits each move to the frame in which the body's state flips. It starts false,
        // so a body already open at the first render still sets off the opening.
        if (body_.isOpen() && !wasOpen_) img_.move("open_end", "open");
        if (!body_.isOpen() && wasOpen_) img_.move("close_end", "close");
        wasOpen_ = body_.isOpen();
        keepBody(img_);
    }

private:
    TimelineClip& img_;
    bool wasOpen_ = false;
};

} // namespace

// It arrives at its own place, and always closes its stage.
PartsList createSpider(World& world, Point, Param& param) {
    param.isBoss = true;
    return assembled<Spider>(world);
}

Spider::Spider(World& world)
    : PhasedBoss(world, ARRIVAL, true), legs_(addClip(spiderlegs_tl(), 0.5)),
      img_(addClip(spiderbody_tl(), 0.5)), flanks_{Glow(addImage(FLARE)), Glow(addImage(FLARE))},
      fan_{Glow(addImage(FLARE)), Glow(addImage(FLARE)), Glow(addImage(FLARE)), Glow(addImage(FLARE)),
           Glow(addImage(FLARE))},
      brood_(addImage(FLARE)) {
    img_.roopSetup("normal", "normal_end");
}

void Spider::assemble(PartsList& parts) {
    const double factor = dt().b2_d;
    setCore(parts.add(PartType::ENEMY_MIDDLE, std::make_unique<SpiderCore>(world, *this, img_)),
            {96 * factor, 128 * factor, 180 * factor}, 360);
    // turn() points to the rear, so this lies 40 units behind the body; taking off half of the 60
    // by 60 wall gives its top left corner. At turn 0 and (320, 125) that is (330, 95). The lambda
    // holds `this`, so the body must outlive the wall's use of it.
    const auto underAbdomen = [this] { return position() + calcMovement(turn(), 40) - Point{30, 30}; };
    wall_ = parts.add(PartType::ENEMY, std::make_unique<BossWall>(world, Point{60, 60}, underAbdomen));
}

// homing, radius_bullet and more_spider set no loop of their own. They need the clip in its normal
// loop already, or isModeOver would not see its frame and they would not end.
void Spider::changeMode(Mode mode) {
    modeframes = 0;
    mode_ = mode;
    if (mode == Mode::wait) {
        img_.roopSetup("normal", "normal_end");
        legs_.halt();
    } else if (mode == Mode::bomb) {
        img_.roopSetup("linelaser", "linelaser_end");
        bombsInRow_ = 0;
        // Drawn when a fresh series starts; a repeated row arrives with the count still above
        // zero. A draw of 2 gives three rows, as the first one is not counted.
        if (rowsToCome_ == 0) rowsToCome_ = randomInt(1, dt().diff);
    } else if (mode == Mode::deathlaser) {
        img_.roopSetup("deathlaser", "deathlaser_end");
    }
}

void Spider::changeModeRandom() {
    changeMode(drawFrom(modesOf(phase())));
}

void Spider::fight(Scroll scroll) {
    moveBy(scroll);
    img_.render();
    legs_.clip.render();
    // Comes after img_.render(), because it multiplies the abdomen's posed scale; layBombs
    // likewise reads the line's edge as rendered.
    foreshadow();
    Aim aim{.turn = calcAngle(myship(), position())};
    stepMode(aim);
    // On the frame of a change the aim still belongs to the mode just left, so turning, walking
    // and the steady release of spiders are skipped.
    const bool hasModeEnded = modeframes == 0;
    if (hasModeEnded || mode_ == Mode::arrival) return;
    turnTo(aim);
    x += legs_.follow(turn(), world.math);
    if (every(dt().b2_b1)) releaseSpider(60);
}

void Spider::stepMode(Aim& aim) {
    switch (mode_) {
    case Mode::arrival: return arrive();
    case Mode::wait: return rest();
    case Mode::homing: return fireHoming();
    case Mode::radius_bullet: return fireFan();
    case Mode::more_spider: return releaseBrood();
    case Mode::bomb: return layBombs(aim);
    case Mode::deathlaser: return sweepLaser(aim);
    }
}

void Spider::arrive() {
    // From 500 to 320 at 0.7 a frame takes 258 frames, scrolling aside. Then the body stands until
    // the walk loop reaches its end, so the legs are not cut off in midstride.
    if (x > HOME) {
        x -= SpiderLegs::SPEED;
    } else if (legs_.isBetweenSteps()) {
        changeMode(Mode::wait);
    }
}

void Spider::rest() {
    if (isModeOver()) changeModeRandom();
}

void Spider::fireHoming() {
    if (fires(homingCadence())) {
        for (const double side : HOMING_SIDES) {
            addBullet(EnemyType::BULLET_HOMING_1, position(),
                      {.angle = turn() + side, .angle_err = 30, .speed_err = 2});
        }
    }
    rest();
}

void Spider::fireFan() {
    if (fires(fanCadence())) {
        addDuplicater(EnemyType::BULLET_2_RADIAL_DUPLICATER, ahead(MUZZLE),
                      {.angle = turn() + 180, .angle_margin = 2.5, .num = 6 * dt().diff, .speed = 1.2});
    }
    rest();
}

void Spider::releaseBrood() {
    if (fires(broodCadence())) {
        releaseSpider(100);
        releaseSpider(100);
    }
    if (isModeOver()) changeMode(Mode::wait);
}

// A row lasts for one loop of the line laser.
void Spider::layBombs(Aim& aim) {
    aim.divisor = dt().b2_b3;
    if (modeframes >= 35 && every(2)) {
        // The count goes up after use: with b2_b32 at 2 the bombs get 30, 32, 34, so those farther
        // out carry a larger value.
        const int fuse = 30 + bombsInRow_++ * dt().b2_b32;
        // The edge's x is negative and in clip units, half a stage unit each: -680 puts the bomb
        // 340 ahead.
        addBullet(EnemyType::BULLET_BOMB_1, ahead(-img_.part("line_edge").x / 2), {.rotate = turn(), .speed = fuse});
    }
    // The row also starts on the linelaser frame, so the first 30 frames are passed over; seeing
    // it later means that the loop has come round.
    if (modeframes <= 30 || !img_.isFrame("linelaser")) return;
    if (rowsToCome_ > 0) {
        // Must precede the decrement: at 1, counting down first would hand changeMode a zero, and
        // it would draw a new series.
        changeMode(Mode::bomb);
        --rowsToCome_;
    } else {
        // wait is passed through for its side effects, the normal loop and the halted legs;
        // radius_bullet replaces it in the same frame.
        changeMode(Mode::wait);
        changeMode(Mode::radius_bullet);
    }
}

// Charges pointing to one side of the ship, then sweeps across where it was.
void Spider::sweepLaser(Aim& aim) {
    if (modeframes == 1) {
        const double side = random(1, 10) >= 5 ? 1 : -1;
        // With the ship at 20 and side 1 the aim starts at 30; a sweep of 0.2 a frame would cross
        // 20 after 50 firing frames.
        laserAim_ = aim.turn + 10 * side;
        laserSweep_ = -side * dt().b2_b6;
        addSE(SEType::EMEMY_SHOT_5);
    }
    const bool isFiring = modeframes > 60;
    if (isFiring) laserAim_ += laserSweep_;
    aim = {.turn = laserAim_, .divisor = isFiring ? 4.0 : 20.0};
    if (isFiring && every(2)) {
        world.post(ObjectAddEvent::ADD_TO_BULLETH, EnemyType::BULLET_5, ahead(MUZZLE), {.angle = turn() + 180});
    }
    // Keeps the charge from playing again. Firing goes on until frame 220 in the normal loop,
    // which homing needs in order to end.
    if (modeframes > 30 && img_.isFrame("deathlaser")) img_.roopSetup("normal", "normal_end");
    if (modeframes > 220) changeMode(Mode::homing);
}

void Spider::turnTo(const Aim& aim) {
    // When the aim jumps across the seam of the angle range, the body's own angle is shifted to
    // match, so that it does not ease the long way round. lastAim_ must still hold the previous
    // frame's aim here.
    img_.rotation += seamCrossing(lastAim_, aim.turn);
    lastAim_ = aim.turn;
    easeToward(img_.rotation, aim.turn, aim.divisor);
}

void Spider::releaseSpider(double angle_err) const {
    world.post(ObjectAddEvent::ADD_TO_ENEMY, EnemyType::ZAKO_SPIDER_1, position(),
               {.aim_myship = true, .angle_err = angle_err, .score = 0, .speed_err = 1});
}

// Each attack that would otherwise come from a body at rest shows itself first: the homing pair swells on the flanks
// that it leaves from, sparks spread where the fan will fly, and the abdomen swells with the brood.
void Spider::foreshadow() {
    const double homing = windupIn(Mode::homing, homingCadence());
    for (std::size_t i = 0; i < flanks_.size(); ++i) {
        flanks_[i].show(homing, calcMovement(turn() + HOMING_SIDES[i], 46), 0.3, 0.9);
    }
    const double fan = windupIn(Mode::radius_bullet, fanCadence());
    for (std::size_t i = 0; i < fan_.size(); ++i) {
        // Centres the five sparks on the line ahead: at a windup of 0.5 they stand at -16, -8, 0,
        // 8 and 16 degrees. The cast comes first because an unsigned i - 2 would wrap for the
        // first two.
        const double spread = (static_cast<double>(i) - 2) * 16 * fan;
        fan_[i].show(fan, calcMovement(turn() + 180, MUZZLE) + calcMovement(turn() + 180 + spread, 8 + 26 * fan), 0.2,
                     0.5);
    }
    const double brood = windupIn(Mode::more_spider, broodCadence());
    brood_.show(brood, calcMovement(turn(), 48), 0.4, 1.1);
    img_.part("abdomen").xScale *= 1 + 0.16 * brood;
    img_.part("abdomen").yScale *= 1 + 0.16 * brood;
}

Cadence Spider::homingCadence() const {
    return atRest(dt().b2_b5);
}

Cadence Spider::fanCadence() const {
    return atRest(dt().b2_b4);
}

Cadence Spider::broodCadence() const {
    return atRest(dt().b2_b2);
}

double Spider::windupIn(Mode mode, Cadence cadence) const {
    return mode_ == mode ? windupOf(cadence) : 0;
}

void Spider::onLastPhaseSpent() {
    // die does not call foreshadow, so a glow caught in its windup has to be hidden here.
    for (Glow& glow : flanks_) glow.hide();
    for (Glow& glow : fan_) glow.hide();
    brood_.hide();
    blowUpCore();
    send(StatusEvent::SCREEN_SHAKE);
    wall_->dismiss();
    legs_.clip.roopSetup("destroy", "destroy_end");
    // The end may come during a bomb row or a laser, whose loop would otherwise run on through the
    // death.
    img_.roopSetup("normal", "normal_end");
    startDeath(position());
    for (int i = 0; i < 5; ++i) addEffect(EffectType::EXPLOSION_ZAKO_2, scatteredAbout(position(), {100, 100}));
    announceDeath();
    showPoints(KILL_SCORE);
}

void Spider::die() {
    img_.fillColor = legs_.clip.fillColor = tint();
    img_.rotation += 0.04;
    // turn() already includes this frame's 0.04, so the legs take the angle that the body had
    // before it: body 10.04, legs 10.
    legs_.clip.rotation = turn() - 0.04;
    img_.render();
    legs_.clip.render();
    tremble(0.05);
    if (frames == DEATH_END) closeStage();
}

} // namespace ombrax
