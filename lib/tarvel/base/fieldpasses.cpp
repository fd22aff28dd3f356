// The passes of the frame step. The direction of every walk is part of the replay format.
#include "lib/tarvel/base/field.hpp"
#include "lib/tarvel/base/hittest.hpp"

namespace ombrax {
namespace {

constexpr Box GAME_SCREEN{0, 0, Env::gameScreen_width, Env::gameScreen_height};
// Reaches 20 units past each edge of the screen: a bullet at x = -15 is still in play, one at x =
// -21 is out.
constexpr Box SCREEN_OUT{-20, -20, GAME_SCREEN.r + 20, GAME_SCREEN.b + 20};

constexpr double BULLET_CONTACT = 1;
// Dealt at each check and for each ship or gunbit touched, so an enemy needs two touches to take
// 1. The ship loses 1 each time either way.
constexpr double ENEMY_CONTACT = 0.5;

// True when the object has left play, by this call or by an event that came before it.
bool dropIfRemoved(Actor& object) {
    if (object.set.removed) object.destroy();
    return object.isDestroyed();
}

bool isScreenOut(const GameObject& object) {
    // Only the position counts, not the size.
    return !SCREEN_OUT.contains(object.position());
}

bool hasScrolledOut(const GameObject& object) {
    // Tests the left edge alone, so scenery waiting to the right of the screen is kept. With w =
    // 100 an object is out once x falls below -120.
    return object.x + object.w < SCREEN_OUT.l;
}

enum class Leave { IfRemoved, Always };

void sweepList(const Field::List& list, bool (*isOut)(const GameObject&), Leave leave) {
    for (GameObject& object : list.lastFirst()) {
        if (!isOut(object)) continue;
        // The object hears of it first and may mark itself as removed. Under IfRemoved, one that
        // does not do so stays in play beyond the edge and is told again at the next sweep.
        object.screenouted();
        if (leave == Leave::Always || object.set.removed) object.destroy();
    }
}

void renderAll(const Field::List& list, Scroll scroll) {
    for (GameObject& object : list.firstToLast()) object.render(scroll);
}

void dropOrRender(const Field::List& list, Scroll scroll) {
    for (GameObject& object : list.lastFirst()) {
        // An object marked since its last pass is dropped here without being rendered once more.
        if (!dropIfRemoved(object)) object.render(scroll);
    }
}

// Each takes the other's strength. True when the shot is used up.
template <auto isHit>
bool shoot(ShotObject& shot, const Field::List& targets) {
    for (GameObject& target : targets.lastFirst()) {
        if (!isHit(shot, target)) continue;
        // The shot must be hit first: the other way round it would take the durability that its
        // own blow had already lowered. Against durability 3, a shot of power 1 takes 3 and deals
        // 1. A shot that survives goes on to the next target.
        shot.hitted(target.set.durability);
        target.hitted(shot.set.power);
        dropIfRemoved(target);
        if (dropIfRemoved(shot)) return true;
    }
    return false;
}

} // namespace

void Field::sweep() {
    for (const List* list : {&ins_bullet, &ins_bulleth, &ins_enemy, &ins_enemyh}) {
        sweepList(*list, isScreenOut, Leave::IfRemoved);
    }
    sweepList(ins_item, isScreenOut, Leave::Always);
    sweepList(ins_wall, hasScrolledOut, Leave::IfRemoved);
    sweepList(ins_background, hasScrolledOut, Leave::Always);
}

// Background, bullets and items are rendered without a removal check; the other lists drop their
// marked objects on the way.
void Field::renderObjects(Scroll scroll) {
    renderAll(ins_background, scroll);
    renderAll(ins_bullet, scroll);
    renderAll(ins_bulleth, scroll);
    dropOrRender(ins_enemy, scroll);
    dropOrRender(ins_enemyh, scroll);
    renderAll(ins_item, scroll);
    dropOrRender(ins_duplicater, scroll);
    dropOrRender(ins_wall, scroll);
    dropOrRender(ins_effect, scroll);
}

void Field::renderShips(Point target, bool isShooting) {
    for (auto shooter = ins_myships.rbegin(); shooter != ins_myships.rend(); ++shooter) {
        shooter->body->render(target);
        // Shots are rendered after their own shooter, so they are given its position of this
        // frame.
        for (ShotObject& shot : shooter->shots.lastFirst()) shot.render(shooter->body->position(), isShooting);
    }
    // Written after everything has moved. The frame step renders the other objects first, so any
    // of them that reads these fields sees the ship where it was a frame earlier.
    world_.status.myship_x = ship().x;
    world_.status.myship_y = ship().y;
}

void Field::fireMainWeapon(int frames_shoot) {
    const WeaponModule& weapon = classes_.weapon(world_.status.type_myshot);
    // The count is the frame number less 20. With a repeatMargin of 8 the weapon fires on frames
    // 20, 28 and 36, and also on 4 and 12, where the count is negative but still a multiple.
    if (mod(frames_shoot, weapon.setting.repeatMargin) == 0) fire(weapon, 0, Layer::myshot);
}

void Field::fireGunbits(int frames_shoot) {
    const WeaponModule& weapon = classes_.weapon(world_.status.type_gunbitshot);
    if (mod(frames_shoot, weapon.setting.repeatMargin) != 0) return;
    // Stops before index 0, the ship. The unsigned subtraction relies on the ship always being in
    // the list.
    for (std::size_t gunbit = ins_myships.size() - 1; gunbit > 0; --gunbit) fire(weapon, gunbit, Layer::gunbitshot);
}

void Field::fire(const WeaponModule& weapon, std::size_t shooter, Layer into) {
    auto& [body, shots] = ins_myships[shooter];
    for (ShotObject& shot : shots.lastFirst()) {
        // Spent shots and those off the visible screen go before the slots are counted. This uses
        // the exact screen, without the margin of 20 that sweep() allows.
        if (shot.set.removed || !GAME_SCREEN.contains(shot.position())) shot.destroy();
    }
    const int freeSlots = weapon.setting.repeatLimit - shots.size();
    // With a repeatLimit of 6, five shots in flight and a requireSlot of 2, one slot is free and
    // nothing is fired. requireSlot is what holds back a volley that needs several slots.
    if (freeSlots <= 0 || freeSlots < weapon.setting.requireSlot) return;
    // Weapons number the shooters from 1: the ship is 1, the first gunbit 2.
    Volley volley = weapon.create(world_, body->position(), static_cast<int>(shooter) + 1);
    volley.resize(std::min(volley.size(), static_cast<std::size_t>(weapon.setting.MultiShot)));
    for (auto& shot : volley) layer(into).insert(shots.add(std::move(shot)));
}

void Field::hitBulletsWithWalls(List& bullets) {
    for (GameObject& bullet : bullets.lastFirst()) {
        for (const GameObject& wall : ins_wall.lastFirst()) {
            // A bullet already marked as removed skips the test and is dropped at the first wall
            // in the list.
            if (!bullet.set.removed && !checkHitWallPoint(bullet, wall)) continue;
            bullet.hittedWall({});
            if (dropIfRemoved(bullet)) break;
        }
    }
}

// The gunbits come first, and take nothing themselves.
void Field::touchShips(GameObject& object, double damage) {
    // Gunbits shield the ship: if touching one uses the object up, the walk returns before it
    // reaches the ship, which then takes no damage.
    for (auto shooter = ins_myships.rbegin(); shooter != ins_myships.rend(); ++shooter) {
        if (!checkHitSquare(object, *shooter->body)) continue;
        object.hitted(damage);
        if (shooter->body.get() == &ship()) {
            logger_.debug("myship hit : ", ship().id, " - ", object.id);
            ship().hitted(1);
        }
        if (dropIfRemoved(object)) return;
    }
}

void Field::hitBulletsWithShips(List& bullets) {
    for (GameObject& bullet : bullets.lastFirst()) touchShips(bullet, BULLET_CONTACT);
}

void Field::hitEnemiesWithShipsAndWalls() {
    for (GameObject& enemy : ins_enemy.lastFirst()) {
        touchShips(enemy, ENEMY_CONTACT);
        // touchShips may have destroyed the enemy, which must then not be tested against the
        // walls.
        if (enemy.isDestroyed()) continue;
        for (const GameObject& wall : ins_wall.lastFirst()) {
            if (!checkHitWallPoint(enemy, wall)) continue;
            enemy.hittedWall({});
            if (dropIfRemoved(enemy)) break;
        }
    }
}

void Field::hitWallSideEnemiesWithShips() {
    for (GameObject& enemy : ins_enemyh.lastFirst()) touchShips(enemy, ENEMY_CONTACT);
}

void Field::hitWallSideEnemiesWithWalls() {
    for (GameObject& enemy : ins_enemyh.lastFirst()) {
        for (const GameObject& wall : ins_wall.lastFirst()) {
            // The contact says which side met the wall. The walk goes on after a contact, so an
            // enemy in a corner can be told of two walls in one pass.
            const std::optional<WallContact> contact = checkHitDirection(enemy, wall);
            if (!contact) continue;
            enemy.hittedWall(*contact);
            if (dropIfRemoved(enemy)) break;
        }
    }
}

void Field::pickUpItem() {
    for (GameObject& item : ins_item.lastFirst()) {
        if (!checkHitForceSquare(ship(), item)) continue;
        item.hitted(1);
        // Ends the pass once an item is used up. Of two overlapping items the second waits for the
        // next pass, three frames later.
        if (dropIfRemoved(item)) return;
    }
}

void Field::hitShipWithWalls() {
    for (const GameObject& wall : ins_wall.lastFirst()) {
        // Called once for each wall that overlaps the ship; the wall itself takes nothing.
        if (checkHitSquare(ship(), wall)) ship().hittedWall();
    }
}

void Field::hitWithShots() {
    for (auto shooter = ins_myships.rbegin(); shooter != ins_myships.rend(); ++shooter) {
        for (ShotObject& shot : shooter->shots.lastFirst()) {
            // A shot used up by an enemy never reaches the later lists, so enemies shield the
            // walls behind them. Walls have their own hit test.
            if (shoot<checkHitSquare>(shot, ins_enemy) || shoot<checkHitSquare>(shot, ins_enemyh)) continue;
            shoot<checkHitWallSquare>(shot, ins_wall);
        }
    }
}

} // namespace ombrax
