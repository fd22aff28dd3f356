#include "lib/tarvel/bigenemy/kinds.hpp"
#include "lib/tarvel/duplicater/kinds.hpp"
#include "lib/tarvel/enemy/kinds.hpp"
#include "lib/tarvel/registry/registry.hpp"
#include "lib/tarvel/wall/kinds.hpp"

namespace ombrax {

ObjectClass classOf(EnemyType type) {
    using enum EnemyType;
    switch (type) {
    // Small enemies, cannons, middle enemies and the carrier.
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
    case ZAKO_SIN_1:
        return createZakoSin1;

        // Bullets and duplicaters.

        // The scorpion, the spider and the bigcore.
    case SCORPION: return createScorpion;
    case SPIDER: return createSpider;
    case SPIDER_BG: return createSpiderBg;
    case BIG_CORE:
        return createBigCore;

        // The dragonfly and the Ombrax.

        // Wall blocks.
    case ST3_MOVEWALL_2: return createSt3Movewall2;

    default: break;
    }
    return {};
}

} // namespace ombrax
