// How objects enter and leave the field. The passes over them are in fieldpasses.cpp.
#include "lib/tarvel/base/field.hpp"

#include "lib/tarvel/base/banish.hpp"

namespace ombrax {
namespace {

using Add = ObjectAddEvent;

// A part is filed as an object posted with this event would be.
Add::Name eventFor(PartType type) {
    // ENEMY leaves the switch for the shared return below, which also takes any value outside the
    // enum.
    switch (type) {
    case PartType::ENEMY_MIDDLE: return Add::ADD_TO_ENEMYMIDDLE;
    case PartType::ENEMY: break;
    case PartType::ENEMYH: return Add::ADD_TO_ENEMYH;
    case PartType::ENEMY_GROUND: return Add::ADD_TO_ENEMYGROUND;
    case PartType::WALL: return Add::ADD_TO_WALL;
    case PartType::BG2: return Add::ADD_TO_BG2;
    case PartType::BG3: return Add::ADD_TO_BG3;
    case PartType::BG4: return Add::ADD_TO_BG4;
    }
    return Add::ADD_TO_ENEMY;
}

// In the order in which a stage's end empties them.
constexpr std::array LISTS{&Field::ins_background, &Field::ins_effect,     &Field::ins_item,
                           &Field::ins_wall,       &Field::ins_duplicater, &Field::ins_enemy,
                           &Field::ins_enemyh,     &Field::ins_bullet,     &Field::ins_bulleth};

} // namespace

// One row ties an event to its log name, its list and its layer. Events may share a list and
// differ only in layer, as the three that file into ins_enemy do. Every event that eventFor can
// return needs a row here, because onAddEnemyGroup uses the row it finds without checking for the
// end.
const std::array<Field::Route, 15> Field::ROUTES{{
    {Add::ADD_TO_BULLET, "onAddBullet", &Field::ins_bullet, Layer::bullet},
    {Add::ADD_TO_BULLETH, "onAddBulleth", &Field::ins_bulleth, Layer::bullet},
    {Add::ADD_TO_EFFECT, "onAddEffect", &Field::ins_effect, Layer::effect},
    {Add::ADD_TO_ENEMY, "onAddEnemy", &Field::ins_enemy, Layer::enemy},
    {Add::ADD_TO_ENEMYH, "onAddEnemyh", &Field::ins_enemyh, Layer::enemy},
    {Add::ADD_TO_ENEMYGROUND, "onAddEnemyGround", &Field::ins_enemy, Layer::enemyground},
    {Add::ADD_TO_ENEMYMIDDLE, "onAddEnemyMiddle", &Field::ins_enemy, Layer::enemymiddle},
    {Add::ADD_TO_WALL, "onAddWall", &Field::ins_wall, Layer::wall},
    {Add::ADD_TO_DUPLICATER, "onAddDuplicater", &Field::ins_duplicater, Layer::none},
    {Add::ADD_TO_ITEM, "onAddItem", &Field::ins_item, Layer::item},
    {Add::ADD_TO_BG1, "onAddBackground1", &Field::ins_background, Layer::background1},
    {Add::ADD_TO_BG2, "onAddBackground2", &Field::ins_background, Layer::background2},
    {Add::ADD_TO_BG3, "onAddBackground3", &Field::ins_background, Layer::background3},
    {Add::ADD_TO_BG4, "onAddBackground4", &Field::ins_background, Layer::background4},
    {Add::ADD_TO_BG5, "onAddBackground5", &Field::ins_background, Layer::background5},
}};

Field::Field(World& world, const Classes& classes, Logger logger) : world_(world), classes_(classes), logger_(logger) {
    // The groups go in by the order of the Layer enum, which is what makes that enum run from the
    // bottom up.
    for (Group& group : layers_) displayObject.insert(group);
    for (const Route& route : ROUTES) {
        listeners_.push_back(world.dispatcher.listen(route.event, [this, &route](const Add& e) { onAdd(route, e); }));
    }
    listeners_.push_back(world.dispatcher.listen(Add::ADD_TO_ENEMYGROUP, [this](const Add& e) { onAddEnemyGroup(e); }));
    // The ship must be the first entry: ship() reads the front, and the firing passes treat index
    // 0 as the ship and the rest as gunbits.
    ins_myships.push_back({classes.class_myship(world, {})});
    layer(Layer::myships).insert(ship());
}

// The listeners go first, so that nothing destroyed below can post a new object into a list
// already emptied. removeInstance spares the ship and the gunbits, so they are destroyed here, the
// ship last.
Field::~Field() {
    listeners_.clear();
    removeInstance();
    for (auto shooter = ins_myships.rbegin(); shooter != ins_myships.rend(); ++shooter) shooter->body->destroy();
}

// A type without a single-object factory is logged and dropped, and a factory may return null to
// add nothing. The event's param is dereferenced, so it must be set.
void Field::onAdd(const Route& route, const Add& event) {
    logger_.debug(world_.status.frames, " : ", route.handler, " - ", labelOf(event.obj));
    ObjectFactory* create = classes_.object(event.obj).create;
    if (create == nullptr) return logger_.warn(labelOf(event.obj), " is not a single object");
    if (auto object = create(world_, {event.x, event.y}, *event.param)) file(route, std::move(object), event.obj);
}

void Field::onAddEnemyGroup(const Add& event) {
    PartsFactory* create = classes_.object(event.obj).createParts;
    if (create == nullptr) return logger_.warn(labelOf(event.obj), " is not a parts list");
    PartsList parts = create(world_, {event.x, event.y}, *event.param);
    for (PartsList::Entry& part : parts.entries) {
        // Each part goes by its own type: a WALL part lands in ins_wall and the wall layer, even
        // if its siblings are enemies. All of them are marked with the type of the group that was
        // posted.
        file(*std::ranges::find(ROUTES, eventFor(part.type), &Route::event), std::move(part.ins), event.obj);
    }
}

// The layer may differ from the route's: a backdrop is drawn in background5 while it stays in the
// route's list. Objects routed to Layer::none, the duplicaters, join no draw layer.
void Field::file(const Route& route, std::unique_ptr<GameObject> object, ObjectType type) {
    GameObject& filed = (this->*route.list).add(std::move(object));
    filed.postedAs = type;
    if (route.layer != Layer::none) layer(filed.isBackdrop ? Layer::background5 : route.layer).insert(filed);
}

// The ship is inserted again so that it comes after the new gunbit in their common layer. Growing
// the vector can move its Shooter entries, but the bodies stay where they are behind their
// pointers.
void Field::addGunbit(Point at) {
    ins_myships.push_back({classes_.class_mygunbit(world_, at)});
    layer(Layer::myships).insert(*ins_myships.back().body);
    layer(Layer::myships).insert(ship());
}

void Field::banishBullets(bool hitsDisabledEnemies) {
    for (const List* enemies : {&ins_enemy, &ins_enemyh}) {
        for (GameObject& enemy : enemies->lastFirst()) {
            if (!enemy.hit.enabled && !hitsDisabledEnemies) continue;
            enemy.hitted(BANISH_DAMAGE);
            // An enemy goes only if the damage marked it as removed, so a sturdy one survives the
            // blast.
            if (enemy.set.removed) enemy.destroy();
        }
    }
    // The bullets go after the enemies, so one filed while the enemies were being hit is cleared
    // too.
    ins_bullet.destroyAll();
    ins_bulleth.destroyAll();
}

// Shared by the end of a stage and the destructor. A list missing from LISTS would be neither
// emptied here nor freed by collect().
void Field::removeInstance() {
    for (const auto list : LISTS) (this->*list).destroyAll();
    for (Shooter& shooter : ins_myships) shooter.shots.destroyAll();
}

// Destroyed objects stay in memory until this call, since the passes still ask an object whether
// it is destroyed after dropping it.
void Field::collect() {
    for (const auto list : LISTS) (this->*list).collect();
    for (Shooter& shooter : ins_myships) shooter.shots.collect();
}

} // namespace ombrax
