// Stands for no missile: a controller never finds room to fire it.
#include "lib/tarvel/mymissile/missiles.hpp"
#include "lib/util/log.hpp"

#include <limits>

namespace ombrax {
namespace {

constexpr int NEVER = std::numeric_limits<int>::max();

Volley create(World& world, Point /*at*/, int /*index*/) {
    world.log.print("emptymissile");
    return {};
}

} // namespace

const WeaponModule emptymissile{{.MultiShot = 0, .repeatLimit = 0, .repeatMargin = NEVER}, create};

} // namespace ombrax
