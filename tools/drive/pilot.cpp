/*
 * Turns a view of the field into finger touches, one display frame at a time. A step first
 * rebuilds the hazards from what is on the field, then refreshes the long-range waypoint and the
 * short-range destination on their own slower beats, and last moves the steering finger and works
 * the two buttons. The waypoint comes from the route planner and sees solid hazards; the dodge
 * weighs the whole hazard list on the way there. Which fingers are down is remembered between
 * steps, so that a press or lift is sent once, and leaving play lifts them.
 */
#include "tools/drive/pilot.hpp"

#include "lib/app.hpp"
#include "lib/tarvel/base/hittest.hpp"
#include "lib/tarvel/content/gamecontent.hpp"
#include "platform/headless/headless.hpp"

namespace ombrax::drive {
namespace {

constexpr int STEERING_FINGER = 901;
constexpr int BOOST_FINGER = 902;
constexpr int FIRE_FINGER = 903;

// Counted in looks at the object: its first sight is age 1, so it becomes a hazard on the tenth.
constexpr int REACTION_FRAMES = 10;
constexpr int THINK_EVERY = 4;
constexpr int ROUTE_EVERY = 8;
constexpr int FORESIGHT = 36; // frames
constexpr double FINGER_SPEED = 3.5;
constexpr int CEASE_FIRE_AFTER = 30; // frames with nothing to shoot
constexpr Box TARGET_RANGE{10, 10, 390, 230};
constexpr Point HOME{90, 120};

Point within(const Box& box, Point p) {
    return {std::clamp(p.x, box.l, box.r), std::clamp(p.y, box.t, box.b)};
}

// Returns a displacement, not a position. With 7 units to go the share is 3.5 / 7, half the way;
// within 3.5 units it is the whole rest, which also keeps a zero distance out of the division.
Point stepToward(Point from, Point to) {
    const double distance = calcDistance(from, to);
    const double share = distance > FINGER_SPEED ? FINGER_SPEED / distance : 1;
    return {(to.x - from.x) * share, (to.y - from.y) * share};
}

// How far the ship's box, at this point, is from the box; negative inside it.
double clearance(Point ship, const Box& box) {
    // The ship's box reaches 5 to either side, 1 up and 2 down. The largest of the four gaps
    // counts: a ship at (100, 100) and a box from (120, 90) to (140, 110) give 15, -45, -12 and
    // -11, so 15.
    return std::max({box.l - ship.x - 5, ship.x - 5 - box.r, box.t - ship.y - 2, ship.y - 1 - box.b});
}

// The one notion of a target that aiming, boosting and firing share.
bool isPrey(const GameObject& enemy) {
    return enemy.hit.enabled && enemy.set.durability < INDESTRUCTIBLE && Box{0, 0, 400, 240}.contains(enemy.position());
}

} // namespace

// May still send touches, so the host has to outlive the pilot.
Pilot::~Pilot() {
    letGo();
}

void Pilot::step() {
    GameContent* game = app_.game();
    if (game == nullptr || !app_.env.isGamePlay || !game->controller().isRendering() ||
        app_.switcher.isCurtainShown()) {
        // Can run on each step outside play: once the fingers are up it sends nothing more.
        return letGo();
    }
    const Controller& controller = game->controller();
    const Field& field = controller.field();
    const Point ship = field.ship().position();
    const Point target = controller.myshipTarget();
    // Must come before the route and the dodge, which read the hazards it gathers.
    look(controller);
    // A route frame is also a thinking frame, as 8 is a multiple of 4, so the dodge below uses the
    // new waypoint at once.
    if (controller.frames() % ROUTE_EVERY == 0) waypoint_ = nextWaypoint(hazards_, ship, chooseGoal(field));
    if (controller.frames() % THINK_EVERY == 0) destination_ = dodge(ship, target);
    // The finger drags the target that the ship eases toward, so the step is measured from the
    // target and not from the ship. An inactive ship gets a zero move, which still lets steer put
    // the finger down.
    steer(app_.status.myship_isActive ? stepToward(target, destination_) : Point{});
    workBoost(field);
    workFire(field);
}

void Pilot::look(const Controller& controller) {
    const Field& field = controller.field();
    const int frame = controller.frames();
    hazards_.clear();
    for (const Field::List* list :
         {&field.ins_bullet, &field.ins_bulleth, &field.ins_enemy, &field.ins_enemyh, &field.ins_wall}) {
        for (const GameObject& object : list->firstToLast()) notice(object, frame, list == &field.ins_wall);
    }
    // An id that was not met in this look loses its history and would start again at age 1.
    std::erase_if(tracks_, [frame](const auto& entry) { return entry.second.lastSeen != frame; });
}

void Pilot::notice(const GameObject& object, int frame, bool isWall) {
    Track& track = tracks_.try_emplace(object.id, Track{object.position()}).first->second;
    // The right side is built before the assignment, so track.at is still the former position
    // here. On first sight it equals the present one and the velocity is zero. This comes before
    // the returns below so that age and velocity build up even while the object has no active box.
    track = {object.position(), object.position() - track.at, track.age + 1, frame};

    // A bomb shows where it will burst, and a rolling bar how far it reaches, before either has a box there.
    const bool isBomb = object.postedAs == ObjectType(EnemyType::BULLET_BOMB_1) && !object.set.removed;
    if (!object.hit.enabled && !isBomb) return;
    // The segments of a beam are seen as one thing that has been there for a while.
    const bool isBeam = calcDistance({}, track.velocity) > 9;
    // Age 2 is the earliest with a measured velocity, so even walls and beams wait for it.
    if (track.age < (isWall || isBeam ? 2 : REACTION_FRAMES)) return;
    Hazard hazard{placedBox(object), track.velocity, isWall || isBomb || object.set.durability > 30};
    if (object.postedAs == ObjectType(EnemyType::BULLET_ROLLING_1)) {
        hazard = {{object.x - 70, object.y - 70, object.x + 70, object.y + 70}, track.velocity, true};
    }
    hazards_.push_back(hazard);
}

// An item within reach, or else the line of fire on the most pressing enemy.
Point Pilot::chooseGoal(const Field& field) const {
    // The first item in list order wins, not the nearest, and it outranks the enemies.
    for (const GameObject& item : field.ins_item.firstToLast()) {
        if (item.x > 10 && item.x < 240) return within(TARGET_RANGE, item.position());
    }
    const Point ship = field.ship().position();
    Point goal = HOME;
    double best = -1e9;
    for (const Field::List* list : {&field.ins_enemy, &field.ins_enemyh}) {
        for (const GameObject& enemy : list->firstToLast()) {
            const auto track = tracks_.find(enemy.id);
            if (!isPrey(enemy) || enemy.x < 70 || track == tracks_.end()) continue;
            // Frames until fire is taken to arrive, at 14 units a frame. An enemy 140 units ahead
            // gives 10, so one that sinks 2 units a frame is aimed at 20 units lower.
            const double lead = std::max(0.0, enemy.x - ship.x) / 14;
            const double y = enemy.y + (enemy.hit.t + enemy.hit.b) / 2 + track->second.velocity.y * lead;
            // Toughness draws, up to a cap of 60; rows to cross and distance repel. Durability 10,
            // 20 units off the ship's row at x 240, is worth 60 - 20 - 30 = 10. The 150 is taken
            // off for an enemy beside or behind the ship.
            const double worth = 6 * std::min(enemy.set.durability, 60.0) - std::abs(y - ship.y) - enemy.x / 8 -
                                 (enemy.x < ship.x + 20 ? 150 : 0);
            if (worth <= best) continue;
            best = worth;
            goal = {std::clamp(enemy.x - 130, 35.0, 120.0), y};
        }
    }
    return within({20, 16, 380, 224}, goal);
}

// The best of a few moves, weighing the danger on the way against the distance left to the waypoint.
Point Pilot::dodge(Point ship, Point target) const {
    Point best = waypoint_;
    // The waypoint has no distance left to pay for, so its danger is its full cost, and a clear
    // way there ends the search.
    double least = dangerOf(ship, target, best);
    if (least == 0) return best;
    const auto consider = [&](Point destination) {
        destination = within(TARGET_RANGE, destination);
        // 40 units short of the waypoint weigh as much as 1 of danger.
        const double cost = dangerOf(ship, target, destination) + calcDistance(destination, waypoint_) / 40;
        if (cost < least) least = cost, best = destination;
    };
    // Holding still and keeping to the last choice are tried before the 48 moves around the
    // target, and a later move must be strictly cheaper to replace them.
    consider(target);
    consider(destination_);
    for (const double reach : {10, 24, 50, 100}) {
        for (int direction = 0; direction < 12; ++direction) consider(target + calcMovement(30.0 * direction, reach));
    }
    return best;
}

double Pilot::dangerOf(Point ship, Point target, Point destination) const {
    double danger = 0;
    for (int frame = 1; frame <= FORESIGHT; ++frame) {
        // Plays the coming frames in advance on the copies of ship and target: the ship eases
        // toward the target, then the target moves on at finger speed.
        easeToward(ship.x, target.x, app_.status.myspeed_ease);
        easeToward(ship.y, target.y, app_.status.myspeed_ease);
        target = target + stepToward(target, destination);
        if (frame % 2 != 0) continue;
        // The wanted room grows with the distance in time, from 4.3 units at frame 2 to 9.4 at
        // frame 36.
        const double margin = 4 + 0.15 * frame;
        for (const Hazard& hazard : hazards_) {
            const double gap = clearance(ship, hazard.after(frame));
            // A gap below 1 counts as a hit, and a deeper overlap costs more, so that even a
            // doomed ship prefers the shallower one. Sooner weighs heavier: a gap of 0 costs 400 /
            // 8 = 50 at frame 2 but 400 / 42, about 9.5, at frame 36.
            if (gap < margin) danger += (gap < 1 ? 400 - 4 * gap : 40 * (margin - gap) / margin) / (6 + frame);
        }
    }
    return danger;
}

void Pilot::steer(Point way) {
    const Point rest = app_.env.screenCenter();
    // A finger that has left the visible area is lifted and set down again at the centre in the
    // same call; steering goes on with the next step.
    if (finger_ && !app_.env.visible.contains(*finger_)) letGo();
    if (!finger_) {
        finger_ = rest;
        return host_.touch({STEERING_FINGER, TouchPhase::Began, rest.x, rest.y});
    }
    const double scale = app_.env.userData.gameScreen_scale;
    // Rounded in field units before scaling: a way of 2.6 at scale 2 moves the finger 6, and one
    // of 0.4 sends no touch.
    const Point move{roundHalfUp(way.x) * scale, roundHalfUp(way.y) * scale};
    if (move == Point{}) return;
    finger_ = *finger_ + move;
    host_.touch({STEERING_FINGER, TouchPhase::Moved, finger_->x, finger_->y});
}

// Boosts into crowds and tough targets while the gauge is well filled.
void Pilot::workBoost(const Field& field) {
    double prey = 0;
    for (const GameObject& enemy : field.ins_enemy.firstToLast()) {
        if (isPrey(enemy) && enemy.x > field.ship().x) prey += enemy.set.durability;
    }
    framesWithoutPrey_ = prey > 0 ? 0 : framesWithoutPrey_ + 1;
    const Status& status = app_.status;
    // Starting asks for more than going on: once held, the boost lasts through lulls of up to 19
    // frames, so it does not flicker as enemies come and go.
    if (isBoostHeld_) {
        holdBoost(status.current_boost && framesWithoutPrey_ < 20);
    } else {
        holdBoost(status.myship_isActive && prey >= 4 && status.current_boost_limit >= 600);
    }
}

void Pilot::holdBoost(bool isHeld) {
    // Stores the new state and compares the old one, so a touch goes out on a change alone.
    if (std::exchange(isBoostHeld_, isHeld) == isHeld) return;
    const UserData& user = app_.env.userData;
    host_.touch(
        {BOOST_FINGER, isHeld ? TouchPhase::Began : TouchPhase::Ended, user.powerupButton_x, user.powerupButton_y});
}

// Any enemy or wall that can be shot, anywhere in view.
void Pilot::workFire(const Field& field) {
    bool isAny = false;
    for (const Field::List* list : {&field.ins_enemy, &field.ins_enemyh, &field.ins_wall}) {
        for (const GameObject& object : list->firstToLast()) isAny = isAny || isPrey(object);
    }
    framesWithoutTarget_ = isAny ? 0 : framesWithoutTarget_ + 1;
    const bool isHoldToFire = app_.env.userData.shootButton_mode == ShootButtonMode::Hold;
    // Gaps of up to 29 frames without a target keep the button down.
    holdFire(holdsFire_ && isHoldToFire && app_.status.myship_isActive && framesWithoutTarget_ < CEASE_FIRE_AFTER);
}

void Pilot::holdFire(bool isHeld) {
    if (std::exchange(isFireHeld_, isHeld) == isHeld) return;
    const UserData& user = app_.env.userData;
    host_.touch({FIRE_FINGER, isHeld ? TouchPhase::Began : TouchPhase::Ended, user.shootButton_x, user.shootButton_y});
}

void Pilot::letGo() {
    holdBoost(false);
    holdFire(false);
    // Lifted where it last was, so this has to precede the reset.
    if (finger_) host_.touch({STEERING_FINGER, TouchPhase::Ended, finger_->x, finger_->y});
    finger_.reset();
    waypoint_ = destination_ = HOME;
}

} // namespace ombrax::drive
