#include "lib/tarvel/registry/registry.hpp"
#include "lib/tarvel/stage/kinds.hpp"

namespace ombrax {

ObjectClass classOf(BackgroundType type) {
    using enum BackgroundType;
    switch (type) {
    default: break;
    }
    return {};
}

} // namespace ombrax
