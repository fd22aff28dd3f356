// What BANISH_BULLET deals to every enemy. The Ombrax knows it by this amount, and shrugs it off.
#pragma once

namespace ombrax {

inline constexpr double BANISH_DAMAGE = 16;

} // namespace ombrax
