// The playing field: the object lists, the draw layers, the intake of new objects, and the passes that walk them.
#pragma once

#include "lib/tarvel/base/classes.hpp"
#include "lib/tarvel/base/objectlist.hpp"

namespace ombrax {

// The ship or a gunbit, with the shots that it has in flight.
struct Shooter {
    std::unique_ptr<ShipObject> body;
    ObjectList<ShotObject> shots;
};

class Field {
public:
    using List = ObjectList<GameObject>;

    // Makes the ship; gunbits and all else arrive by events.
    Field(World& world, const Classes& classes, Logger logger);
    ~Field();

    Group displayObject;

    List ins_background;
    List ins_bullet;
    List ins_bulleth; // tested every frame
    List ins_enemy;
    List ins_enemyh; // told which side meets a wall
    List ins_item;
    List ins_duplicater;
    List ins_wall;
    List ins_effect;
    std::vector<Shooter> ins_myships; // the ship first

    [[nodiscard]] ShipObject& ship() const { return *ins_myships.front().body; }

    void addGunbit(Point at);
    // Destroys every bullet, after dealing 16 to every enemy that can be hit, or to all of them.
    void banishBullets(bool hitsDisabledEnemies);
    // Destroys everything but the ship and the gunbits.
    void removeInstance();
    // Frees what was destroyed. Only between frame steps.
    void collect();

    // The passes of the frame step.
    void sweep();
    void renderObjects(Scroll scroll);
    void renderShips(Point target, bool isShooting);
    void fireMainWeapon(int frames_shoot);
    void fireGunbits(int frames_shoot);
    void hitBulletsWithWalls(List& bullets);
    void hitBulletsWithShips(List& bullets);
    void hitEnemiesWithShipsAndWalls();
    void hitWallSideEnemiesWithShips();
    void hitWallSideEnemiesWithWalls();
    void pickUpItem();
    void hitShipWithWalls();
    void hitWithShots();

private:
    // From the bottom up. Enemy bullets lie over everything else on the field, so that no enemy, blast, pop-up or
    // foreground scenery ever hides one.
    enum class Layer {
        background1,
        background2,
        background4,
        background5,
        gunbitshot,
        myshot,
        enemyground,
        enemy,
        enemymiddle,
        background3,
        wall,
        myships,
        item,
        effect,
        bullet,
        none,
    };

    struct Route {
        ObjectAddEvent::Name event;
        std::string_view handler;
        List Field::*list;
        Layer layer;
    };
    static const std::array<Route, 15> ROUTES;

    Group& layer(Layer name) { return layers_[static_cast<std::size_t>(name)]; }
    void onAdd(const Route& route, const ObjectAddEvent& event);
    void onAddEnemyGroup(const ObjectAddEvent& event);
    void file(const Route& route, std::unique_ptr<GameObject> object, ObjectType type);
    void fire(const WeaponModule& weapon, std::size_t shooter, Layer into);
    void touchShips(GameObject& object, double damage);

    World& world_;
    const Classes& classes_;
    Logger logger_;
    std::array<Group, static_cast<std::size_t>(Layer::none)> layers_;
    std::vector<Handle> listeners_;
};

} // namespace ombrax
