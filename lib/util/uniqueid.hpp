// Object ids, and the generator that serves visual variety.
#pragma once

#include <cstdint>

namespace ombrax {

// Ids repeat after a reset and depend on the quality setting: compare them, never store them.
class UniqueID {
public:
    int getUniqueID() { return ++last_; }
    void resetUniqueID() { last_ = -1; }

private:
    int last_ = -1;
};

// Nothing that affects play may draw from this.
class VisualRandom {
public:
    void setRandomseed(std::uint64_t seed) { state_ = seed; }

    // A whole number within the bounds.
    double between(double min, double max) {
        state_ = state_ * 6364136223846793005U + 1442695040888963407U;
        const auto count = static_cast<std::uint64_t>(max > min ? max - min + 1 : 1);
        return min + static_cast<double>(((state_ >> 32) * count) >> 32);
    }

    // The first draw less the second.
    double spread(double min, double max) {
        const double first = between(min, max);
        return first - between(min, max);
    }

    double angle() { return between(0, 360); }

private:
    std::uint64_t state_ = 0;
};

} // namespace ombrax
