/*
 * Counts frames and samples processor time on every frame, then writes the figures to two
 * overlapping text lines once a second. The frame listener updates framesThisSecond_ and cpu_; the
 * timer reads both and resets only the count.
 */
#include "lib/util/simplefps.hpp"

#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/env.hpp"
#include "platform/scheduler.hpp"

#include <cmath>

namespace ombrax {
namespace {

std::string megabytes(std::size_t bytes) {
    return numberText(std::floor(static_cast<double>(bytes) / 1024 / 1024 * 100) / 100) + "MB";
}

Text& addLine(const Toolkit& toolkit, Group& group, Color color, double offset) {
    return toolkit.addText(group, "", FontType::GRA1_FONT, 9, color, {toolkit.env.screen_width / 2 + offset, offset});
}

} // namespace

// The shadow is added first so that the face lies above it. The listeners come last, when the
// members they use are set.
SimpleFPS::SimpleFPS(const Toolkit& toolkit, const platform::System& system)
    : system_(system), shadow_(addLine(toolkit, displayObject, colorset::DEEP_BLUE, 1)),
      face_(addLine(toolkit, displayObject, colorset::LIGHT_BLUE, 0)),
      everyFrame_(toolkit.scheduler.enterFrame.listen([this] { enterframeHandler(); })),
      everySecond_(toolkit.scheduler.every(1000, [this] { timerHandler(); })) {}

void SimpleFPS::enterframeHandler() {
    ++framesThisSecond_;
    cpuChecker();
}

void SimpleFPS::cpuChecker() {
    samples_ = (samples_ + 1) % 60;
    // The first frame of each 60 notes the clock and the last reads it again: 0.42 seconds of
    // processor time between them shows as 42.
    if (samples_ == 1) notedClock_ = system_.processorSeconds();
    if (samples_ == 0) cpu_ = std::floor((system_.processorSeconds() - notedClock_) * 100);
}

void SimpleFPS::timerHandler() {
    ++seconds_;
    totalFrames_ += framesThisSecond_;
    // seconds_ is at least 1 by now. 179 frames in 3 seconds give 59.6, cut rather than rounded.
    const double average = std::floor(10 * totalFrames_ / seconds_) / 10;
    const std::string line = "FPS:" + numberText(framesThisSecond_) + "  AVE:" + numberText(average) +
                             "  MEM:" + megabytes(system_.memoryUsed()) +
                             "  TEX:" + megabytes(system_.textureMemoryUsed()) + "  CPU:" + numberText(cpu_);
    shadow_.setText(line);
    face_.setText(line);
    framesThisSecond_ = 0;
}

} // namespace ombrax
