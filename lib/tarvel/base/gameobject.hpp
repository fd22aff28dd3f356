// The protocols through which the controller drives everything on the game screen, and the words that game objects
// are written in.
#pragma once

#include "lib/tarvel/base/hitsquareshape.hpp"
#include "lib/tarvel/base/status.hpp"
#include "lib/tarvel/base/world.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "lib/tarvel/type/setype.hpp"
#include "lib/util/env.hpp"
#include "lib/util/mathutil.hpp"
#include "lib/util/uniqueid.hpp"

#include <algorithm>

namespace ombrax {

class MotionTable;
class TimelineClip;

inline constexpr double INDESTRUCTIBLE = 99999999999;

// Steps a sprite through its first `count` frames, changing on every `hold`th count of `frames`.
inline void cycle(Sprite& sprite, int frames, int count, int hold) {
    if (frames % hold == 0) sprite.currentFrame = frames / hold % count + 1;
}

// What the ship, the gunbits, the shots and all other objects share. x and y are game-screen units.
class Actor : public Group {
    // The members are in this order so that what every pass over a list reads (whether the object is destroyed, its
    // set and its hit box) lies together, and beside the fields of the kinds below, away from the cold ones.
protected:
    World& world;

private:
    std::vector<Handle> listeners_;

public:
    struct Set {
        double durability = 0;
        double power = 0; // a shot's damage
        double score = 0;
        int damagecolored = 255; // the grey level of the damage flash
        bool removed = false;    // asks the controller to drop the object
    };

    const int id;

private:
    bool isDestroyed_ = false;

public:
    Set set;
    HitSquareShape hit;

    virtual void hitted(double /*damage*/) {}

    // Takes the object out of play at once: off the display, deaf to events, and empty to every Weak. Its memory goes
    // after the frame step. Only its list calls this.
    void destroy();
    [[nodiscard]] bool isDestroyed() const { return isDestroyed_; }

    // Asks the processor for what the passes over a list read: the head (the vtable, x and y), and the lines from `id`
    // on, through the end of the game object and the first fields of its kind.
    void prefetch() const {
        constexpr int HOT_BYTES = 128;
        const char* hot = reinterpret_cast<const char*>(&id);
        __builtin_prefetch(this);
        for (int at = 0; at < HOT_BYTES; at += 64) __builtin_prefetch(hot + at);
        __builtin_prefetch(hot + HOT_BYTES - 1);
    }

protected:
    Actor(World& world, Point at);

    virtual void onDestroy() {}

    void setHit(Box edges) { hit = HitSquareShape(world, edges, this); }
    // Lowers the durability. True when that used the object up.
    bool wearDown(double damage);
    // Unseen and harmless from now until its list drops it. The draws it made stand.
    void cull();
    void moveBy(Point step) { x += step.x, y += step.y; }

    Image& addImage(std::string_view path, double scale = 1, Point at = {});
    Sprite& addSprite(const SpriteSheet& sheet, double scale = 1, Point at = {});
    TimelineClip& addClip(const MotionTable& table, double scale = 1, Point at = {});

    template <class Name, class Listener>
    void listen(Name name, Listener listener) {
        listeners_.push_back(world.dispatcher.listen(name, std::move(listener)));
    }
    void send(StatusEvent::Name name, double value = 0, double second = 0) const;
    void addSE(SEType sound) const;
    void addEffect(EffectType type, Point at, Param&& param = {}) const;
    void addBullet(EnemyType type, Point at, Param&& param = {}) const;
    void addDuplicater(EnemyType type, Point at, Param&& param = {}) const;

    // One draw from the random source.
    double random(double min, double max) const { return world.math.random(min, max); }
    int randomInt(int min, int max) const { return world.math.randomInt(min, max); }

    [[nodiscard]] const DifficultyRow& dt() const { return world.status.dt; }
    [[nodiscard]] Difficulty difficulty() const { return world.status.difficulty; }
    [[nodiscard]] Point myship() const { return world.status.myship(); }
    [[nodiscard]] double angleToMyship() const { return world.status.getMyshipAngle(position()); }
};

// Which side of an object lies in a wall and how deep. Only members of `ins_enemyh` learn a side.
struct WallContact {
    enum class Side { Center, Top, Left, Bottom, Right };

    Side side = Side::Center;
    double dist = 0;
};

// Anything that an object-add event makes. It follows the protocol of whichever list it is filed in.
class GameObject : public Actor {
public:
    double w = 0; // walls and backgrounds are swept once x + w has left the field
    double h = 0;
    ObjectType postedAs;
    // Drawn behind all that plays, over the far scenery, rather than in the layer of its list.
    bool isBackdrop = false;

    virtual void render(Scroll /*scroll*/) {}
    virtual void hittedWall(const WallContact& /*contact*/) {}
    // Every sixth frame while the object is outside the screen-out box.
    virtual void screenouted() { set.removed = true; }

protected:
    using Actor::Actor;
};

// The ship or a gunbit. It stays for the whole game.
class ShipObject : public Actor {
public:
    virtual void render(Point target) = 0;
    void hittedWall() { hitted(1); }

protected:
    using Actor::Actor;
};

// A player's shot. `hitted` is given the durability that its target had left.
class ShotObject : public Actor {
public:
    HitSquareShape hitw; // the thin box that walls stop

    virtual void render(Point shooter, bool isShooting) = 0;

protected:
    using Actor::Actor;
};

enum class PartType { ENEMY_MIDDLE, ENEMY, ENEMYH, ENEMY_GROUND, WALL, BG2, BG3, BG4 };

// The objects of a boss or a wall block, filed in this order.
class PartsList {
public:
    struct Entry {
        std::unique_ptr<GameObject> ins;
        PartType type;
    };

    std::vector<Entry> entries;

    // Parts are dropped one by one: keep a Weak, not the reference, to any that may go first.
    template <class T>
    T& add(PartType type, std::unique_ptr<T> part) {
        T& added = *part;
        entries.push_back({std::move(part), type});
        return added;
    }
};

using ObjectFactory = std::unique_ptr<GameObject>(World& world, Point at, Param& param);
using PartsFactory = PartsList(World& world, Point at, Param& param);
using ShipFactory = std::unique_ptr<ShipObject>(World& world, Point at);

struct FiringRecord {
    bool penetration = false; // for information: each shot's `hitted` decides
    int requireSlot = 1;      // free places that a volley needs
    int MultiShot = 1;        // shots in a volley
    int repeatLimit = 1;      // shots alive at once for one shooter
    int repeatMargin = 1;     // frames between volleys
};

using Volley = std::vector<std::unique_ptr<ShotObject>>;

struct WeaponModule {
    FiringRecord setting;
    // `index` is the shooter's place: 1 the ship, 2 and 3 the gunbits.
    Volley (*create)(World& world, Point at, int index);
};

} // namespace ombrax
