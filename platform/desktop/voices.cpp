/*
 * Keeps, for each playing effect, the samples it has left, and adds them to the mix block by block
 * until none remain.
 */
#include "platform/desktop/voices.hpp"

#include <algorithm>

namespace platform {

void Voices::play(Samples samples) {
    const std::lock_guard lock(mutex_);
    if (voices_.size() == MAX_VOICES) voices_.erase(voices_.begin());
    voices_.push_back({samples.data(), samples});
}

void Voices::stop(Samples samples) {
    const std::lock_guard lock(mutex_);
    // The first sample's address identifies an effect, so all its overlapping plays end together.
    std::erase_if(voices_, [&](const Voice& voice) { return voice.start == samples.data(); });
}

void Voices::stopAll() {
    const std::lock_guard lock(mutex_);
    voices_.clear();
}

void Voices::mixInto(std::span<float> mix) {
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        const std::size_t count = std::min(mix.size(), voice.rest.size());
        // A sample of 16384 adds 0.5; sums are not clamped here and can pass 1.
        for (std::size_t i = 0; i < count; ++i) mix[i] += static_cast<float>(voice.rest[i]) / FULL_SCALE;
        voice.rest = voice.rest.subspan(count);
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.rest.empty(); });
}

} // namespace platform
