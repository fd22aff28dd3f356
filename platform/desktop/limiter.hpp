// Keeps a stereo mix within full scale by turning it down for a moment, where cutting the peaks off would crackle.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {

class Limiter {
public:
    // Left and right in turn. A mix that stays below the knee passes unchanged.
    void process(std::span<float> samples) {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            envelope_ = std::max({KNEE, envelope_ * RELEASE, std::abs(samples[i]), std::abs(samples[i + 1])});
            if (envelope_ == KNEE) continue;
            const float gain = (KNEE + HEADROOM * std::tanh((envelope_ - KNEE) / HEADROOM)) / envelope_;
            samples[i] *= gain;
            samples[i + 1] *= gain;
        }
    }

private:
    static constexpr float KNEE = 0.75F;
    static constexpr float HEADROOM = 0.98F - KNEE;
    static constexpr float RELEASE = 0.9999F; // per sample: halves in 160 ms at 44.1 kHz

    float envelope_ = KNEE;
};

} // namespace platform
