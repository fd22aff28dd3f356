/*
 * Picks text offsets and font names by platform; a device that is neither iPhone nor Android gets
 * zero offsets.
 */
#include "lib/tarvel/type/fonttype.hpp"

#include "lib/util/env.hpp"

namespace ombrax {

AjustSet ajustset(const Env& env) {
    if (env.isiPhone) return {8, 5, 4, 6, 8};
    if (env.isAndroid) return {16, 14, 10, 12, 8};
    return {};
}

std::string fontName(const Env& env, FontType font) {
    std::string name(env.isAndroid ? recordOf(font).android : recordOf(font).ios);
    if (font != FontType::UI_FONT_1M) return name;
    // UI_FONT_1M becomes ombrax-android on Android, Ombrax-ios on an iPhone and plain Ombrax
    // elsewhere.
    return name + (env.isAndroid ? "-android" : env.isiPhone ? "-ios" : "");
}

} // namespace ombrax
