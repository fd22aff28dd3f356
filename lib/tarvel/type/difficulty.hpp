// The five difficulties.
#pragma once

#include <array>
#include <cstddef>

namespace ombrax {

// Codes, not ranks: HARD plays between NORMAL and VERYHARD, yet a rule that says "VERYHARD and above" compares codes
// and so takes it in. Replays and the replay server store the code.
enum class Difficulty { EASY = 1, NORMAL = 2, VERYHARD = 3, INSANE = 4, HARD = 5 };

inline constexpr std::array DIFFICULTIES{Difficulty::EASY, Difficulty::NORMAL, Difficulty::VERYHARD, Difficulty::INSANE,
                                         Difficulty::HARD};

[[nodiscard]] constexpr int codeOf(Difficulty difficulty) {
    return static_cast<int>(difficulty);
}

// One of five values given in the order of the codes.
template <class T>
[[nodiscard]] constexpr T byDifficulty(Difficulty difficulty, const std::array<T, 5>& values) {
    return values[static_cast<std::size_t>(codeOf(difficulty) - 1)];
}

} // namespace ombrax
