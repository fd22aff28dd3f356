#include "lib/tarvel/type/fonttype.hpp"

#include "lib/util/env.hpp"

namespace ombrax {

AjustSet ajustset(const Env& env) {
    if (env.isiPhone) return {8, 5, 4, 6, 8};
    if (env.isAndroid) return {16, 14, 10, 12, 8};
    return {};
}

} // namespace ombrax
