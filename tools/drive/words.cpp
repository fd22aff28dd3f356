/*
 * Takes a line apart from the left, one argument per call, and throws std::runtime_error when one
 * is missing or does not fit. What is left stays trimmed, so the next word starts at its first
 * character.
 */
#include "tools/drive/words.hpp"

#include "platform/ascii.hpp"

#include <cmath>
#include <stdexcept>

namespace ombrax::drive {

using platform::trimmed;

// Keeps a view, so the line's text must outlive this object.
Words::Words(std::string_view line) : rest_(trimmed(line)) {}

std::string Words::word() {
    // For the last word nothing is found, and the npos that comes back takes the whole rest.
    return take(rest_.find_first_of(" \t"));
}

std::string Words::rest() {
    return take(rest_.size());
}

double Words::number() {
    const std::string text = word();
    const auto value = platform::parseNumber<double>(text);
    if (!value || !std::isfinite(*value)) throw std::runtime_error(text + " is not a number");
    return *value;
}

int Words::integer(int min, int max) {
    const double value = number();
    // Checked before the cast, which is undefined for a double outside int. 2.5 fails on its
    // floor.
    if (value < min || value > max || value != std::floor(value)) {
        throw std::runtime_error("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int>(value);
}

std::size_t Words::choice(std::initializer_list<std::string_view> words) {
    const std::string text = word();
    const auto* found = std::ranges::find(words, text);
    // The result is the position in the caller's list, from 0.
    if (found != words.end()) return static_cast<std::size_t>(found - words.begin());
    std::string message = text + " is none of:";
    for (const std::string_view known : words) message.append(" ").append(known);
    throw std::runtime_error(message);
}

void Words::expectEnd() const {
    if (!isEmpty()) throw std::runtime_error("did not expect " + std::string(rest_));
}

std::string Words::take(std::size_t length) {
    if (isEmpty()) throw std::runtime_error("an argument is missing");
    std::string taken(rest_.substr(0, length));
    // Cuts by what was taken, as length may be npos.
    rest_ = trimmed(rest_.substr(taken.size()));
    return taken;
}

} // namespace ombrax::drive
