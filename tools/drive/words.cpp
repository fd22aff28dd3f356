#include "tools/drive/words.hpp"

#include "platform/ascii.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace ombrax::drive {
namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && platform::isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && platform::isSpace(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

Words::Words(std::string_view line) : rest_(trimmed(line)) {}

std::string Words::word() {
    return take(rest_.find_first_of(" \t"));
}

std::string Words::rest() {
    return take(rest_.size());
}

double Words::number() {
    const std::string text = word();
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || *result.ptr != '\0' || !std::isfinite(value)) {
        throw std::runtime_error(text + " is not a number");
    }
    return value;
}

int Words::integer(int min, int max) {
    const double value = number();
    if (value < min || value > max || value != std::floor(value)) {
        throw std::runtime_error("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int>(value);
}

std::size_t Words::choice(std::initializer_list<std::string_view> words) {
    const std::string text = word();
    const auto* found = std::ranges::find(words, text);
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
    rest_ = trimmed(rest_.substr(taken.size()));
    return taken;
}

} // namespace ombrax::drive
