#include "lib/tarvel/effect/kinds.hpp"
#include "lib/tarvel/registry/registry.hpp"

namespace ombrax {

ObjectClass classOf(EffectType type) {
    using enum EffectType;
    switch (type) {
    default: break;
    }
    return {};
}

} // namespace ombrax
