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
