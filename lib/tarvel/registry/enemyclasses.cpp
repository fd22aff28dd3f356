/*
 * Finds the creating function for an enemy type and hands it back uncalled. The one enum covers
 * more than enemies: bullets, duplicaters, big enemies with their parts and two moving walls all
 * pass through this overload, so the includes span several folders. gameClasses() reaches it when
 * an object type holds an EnemyType. Nothing is registered at run time, so a type without a case
 * here has no class.
 */
#include "lib/tarvel/bigenemy/kinds.hpp"
#include "lib/tarvel/duplicater/kinds.hpp"
#include "lib/tarvel/enemy/kinds.hpp"
#include "lib/tarvel/registry/registry.hpp"
#include "lib/tarvel/wall/kinds.hpp"

namespace ombrax {

ObjectClass classOf(EnemyType type) {
    using enum EnemyType;
    // Leave out a default here: it would silence the -Wswitch warning that GCC and Clang can give
    // for an enumerator without a case.
    switch (type) {
    case ZAKO_1: return createZako1;
    case ZAKO_2: return createZako2;
    case ZAKO_HOMING_1: return createZakoHoming1;
    case ZAKO_HOMING_2: return createZakoHoming2;
    case ZAKO_UTURN_1: return createZakoUturn1;
    case ZAKO_STRAIGHT_1: return createZakoStraight1;
    case ZAKO_STRAIGHT_2: return createZakoStraight2;
    case ZAKO_STRAIGHT_3: return createZakoStraight3;
    case ZAKO_DESTBULLET_1: return createZakoDestbullet1;
    case ZAKO_ROCK_1: return createZakoRock1;
    case ZAKO_ROCK_2: return createZakoRock2;
    case ZAKO_LASER_1: return createZakoLaser1;
    case ZAKO_SPIDER_1: return createZakoSpider1;
    case ZAKO_JUMPER_1: return createZakoJumper1;
    case CANON_NORMAL_1: return createCanonNormal1;
    case CANON_NORMAL_2: return createCanonNormal2;
    case CANON_NORMAL_3: return createCanonNormal3;
    case CANON_BATTLESHIP_1: return createCanonBattleship1;
    case CANON_BATTLESHIP_2: return createCanonBattleship2;
    case CANON_BATTLESHIP_3: return createCanonBattleship3;
    case MIDDLE_1: return createMiddle1;
    case MIDDLE_HATCH_1: return createMiddleHatch1;
    case MIDDLE_ROLLER_1: return createMiddleRoller1;
    case MIDDLE_LASER_1: return createMiddleLaser1;
    case MIDDLE_FORTRESS_1: return createMiddleFortress1;
    case MIDDLE_ROCK_1: return createMiddleRock1;
    case CARRIER_1: return createCarrier1;
    case ZAKO_SIN_1: return createZakoSin1;

    case BULLET_1: return createBullet1;
    case BULLET_2: return createBullet2;
    case BULLET_3: return createBullet3;
    case BULLET_4: return createBullet4;
    case BULLET_5: return createBullet5;
    case BULLET_6: return createBullet6;
    case BULLET_7: return createBullet7;
    case BULLET_8: return createBullet8;
    case BULLET_9: return createBullet9;
    case BULLET_BOMB_1: return createBulletBomb1;
    case BULLET_HOMING_1: return createBulletHoming1;
    case BULLET_HOMING_2: return createBulletHoming2;
    case BULLET_SEARCH_1: return createBulletSearch1;
    case BULLET_ROLLING_1: return createBulletRolling1;
    // A duplicater's type fixes both what it multiplies and how. Bullets 1 and 2 have a circle and
    // a radial form, bullet 8 a radial one alone. No case combines them freely, so a new pairing
    // needs its own enumerator, creator and case.
    case BULLET_1_CIRCLE_DUPLICATER: return createBullet1CircleDuplicater;
    case BULLET_2_CIRCLE_DUPLICATER: return createBullet2CircleDuplicater;
    case BULLET_1_RADIAL_DUPLICATER: return createBullet1RadialDuplicater;
    case BULLET_2_RADIAL_DUPLICATER: return createBullet2RadialDuplicater;
    case BULLET_8_RADIAL_DUPLICATER: return createBullet8RadialDuplicater;
    case ZAKO_1_DUPLICATER: return createZako1Duplicater;
    case ZAKO_UTURN_1_DUPLICATER: return createZakoUturn1Duplicater;
    case ZAKO_STRAIGHT_3_DUPLICATER: return createZakoStraight3Duplicater;

    case SCORPION: return createScorpion;
    case SPIDER: return createSpider;
    case SPIDER_BG: return createSpiderBg;
    case BIG_CORE: return createBigCore;

    case DRAGONFLY: return createDragonfly;
    case DRAGONFLY_BG: return createDragonflyBg;
    case OMBRAX: return createOmbrax;
    case OMBRAX_GUNBIT: return createOmbraxGunbit;
    case OMBRAX_BOOST: return createOmbraxBoost;

    // These walls are enemy types, so they are looked up here and not in the overload for
    // WallType.
    case ST3_MOVEWALL_1: return createSt3Movewall1;
    case ST3_MOVEWALL_2: return createSt3Movewall2;
    }
    // Only a value outside the named enumerators gets this far. The caller receives a
    // value-initialised ObjectClass and no error, unlike in weaponOf(), which throws.
    return {};
}

} // namespace ombrax
