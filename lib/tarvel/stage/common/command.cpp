/*
 * Turns a scripted request into an event with settled coordinates, and picks the group that an
 * enemy kind is filed under.
 */
#include "lib/tarvel/stage/common/command.hpp"

#include "lib/util/mathutil.hpp"

namespace ombrax {

double getNumber(const Coordinate& value, MathUtil& source) {
    // A plain number takes no draw, so changing one into a span shifts the later draws from the
    // same source.
    return value.last ? source.random(value.first, *value.last) : value.first;
}

void Request::send(platform::Dispatcher& dispatcher, MathUtil& source) {
    const double across = getNumber(x, source);
    const double down = getNumber(y, source);
    Param fresh;
    // The fallback Param lives on this stack frame, so a receiver must not keep the pointer.
    dispatcher.send(ObjectAddEvent{name, type, across, down, param ? &*param : &fresh});
}

Command<EnemyType> command::commandFor(EnemyType kind) {
    using enum EnemyType;
    switch (kind) {
    case ZAKO_JUMPER_1:
    case ZAKO_SPIDER_1: return addEnemyH;
    case CANON_NORMAL_1:
    case CANON_NORMAL_2:
    case CANON_NORMAL_3:
    case CANON_BATTLESHIP_1:
    case CANON_BATTLESHIP_2:
    case CANON_BATTLESHIP_3:
    case ZAKO_DESTBULLET_1: return addEnemyGround;
    case MIDDLE_1:
    case MIDDLE_HATCH_1:
    case MIDDLE_ROLLER_1:
    case MIDDLE_LASER_1:
    case MIDDLE_FORTRESS_1:
    case MIDDLE_ROCK_1: return addEnemyMiddle;
    case BIG_CORE:
    case SCORPION:
    case SPIDER:
    case SPIDER_BG:
    case DRAGONFLY:
    case OMBRAX:
    case ST3_MOVEWALL_1:
    case ST3_MOVEWALL_2: return addEnemyGroup;
    case DRAGONFLY_BG: return addDuplicater;
    // Unlisted kinds are sorted by name: ZAKO_UTURN_1_DUPLICATER goes to the duplicaters, and a
    // new kind without that ending becomes a plain enemy.
    default: return recordOf(kind).name.ends_with("_DUPLICATER") ? addDuplicater : addEnemy;
    }
}

} // namespace ombrax
