/*
 * Keeps records in place of playing, and reads Ogg files just for their length. A sound's id is
 * its index in `sounds_`; a stream's length becomes a count of frames that `advanceStream` runs
 * down.
 */
#include "platform/headless/audio.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <unistd.h>

namespace platform {
namespace {

std::optional<double> secondsOfOgg(const std::string& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) return std::nullopt;
    const double seconds = ov_time_total(&ogg, -1);
    ov_clear(&ogg);
    return seconds;
}

} // namespace

SoundId HeadlessAudio::loadSound(std::string_view path) {
    // A missing file is reported, yet still gets an id, so plays of it are noted too.
    if (::access(fileOf(path).c_str(), R_OK) != 0) reportMissing(path);
    sounds_.emplace_back(path);
    return SoundId{sounds_.size() - 1};
}

void HeadlessAudio::disposeSound(SoundId sound) {
    // The slot stays, as removing it would shift the ids of later sounds.
    sounds_.at(static_cast<std::size_t>(sound)).clear();
}

void HeadlessAudio::playSound(SoundId sound) {
    if (const auto& path = sounds_.at(static_cast<std::size_t>(sound)); !path.empty()) playedSounds.push_back(path);
}

double HeadlessAudio::soundLength(SoundId sound) const {
    return secondsOfOgg(fileOf(sounds_.at(static_cast<std::size_t>(sound)))).value_or(0) * 1000;
}

void HeadlessAudio::openStream(std::string_view path, int loops) {
    streamPath_ = path;
    playedStreams.push_back({streamPath_, loops});
    const auto seconds = secondsOfOgg(fileOf(path));
    if (!seconds) reportMissing(path);
    // Clears what the previous stream left. 2.5 seconds with one loop make 2.5 * 2 * 60 = 300
    // frames; an endless or unreadable stream keeps no count.
    framesLeft_.reset();
    if (seconds && loops != ENDLESS) framesLeft_ = *seconds * (loops + 1) * Scheduler::FRAMES_PER_SECOND;
}

} // namespace platform
