#include "lib/net/tospeak.hpp"

#include "platform/scheduler.hpp"
#include "platform/system.hpp"

namespace ombrax {
namespace {

struct Voice {
    std::string_view synth_param;
    std::string_view speaker;
};

constexpr Voice VOICES[] = {
    {"volume=70&speed=1&pitch=10", "1"},
    {"volume=70&speed=1&pitch=10", "0"},
    {"volume=70&speed=0.2&pitch=1", "1"},
};

} // namespace

SpeechClient::SpeechClient(const platform::Platform& platform, platform::Dispatcher& dispatcher, Log& log,
                           const Setup& setup)
    : platform_(platform), dispatcher_(dispatcher), logger_(log.create("lib.net.tospeak")),
      server_(setup.setting("speechServer")), requests_(platform.http) {}

SpeechClient::~SpeechClient() {
    if (voiceSpeaker) platform_.audio.disposeSound(*voiceSpeaker);
}

void SpeechClient::loadSound(std::string_view text, int type, bool synchronous) {
    using platform::percentEncode;
    if (type < 1 || type > std::ssize(VOICES)) return fail();
    const Voice& voice = VOICES[type - 1];
    const platform::HttpRequest request{.url = server_ + "?string=" + percentEncode(text) +
                                               "&synth_params=" + percentEncode(voice.synth_param) +
                                               "&speaker=" + percentEncode(voice.speaker),
                                        .downloadTo = file()};
    if (synchronous) return readySoundComplete(requests_.sendBlocking(request));
    requests_.send(request, [this](const platform::HttpResponse& response) { readySoundComplete(response); });
}

void SpeechClient::readySoundComplete(const platform::HttpResponse& response) {
    if (!response.isSuccess()) return fail();
    readySound();
}

void SpeechClient::readySound() {
    speaking_.cancel();
    if (voiceSpeaker) platform_.audio.disposeSound(*voiceSpeaker);
    voiceSpeaker = platform_.audio.loadSound(file());
    if (platform_.audio.soundLength(*voiceSpeaker) <= 0) return fail();
    dispatcher_.send(ToSpeak::READY);
    playSound();
}

void SpeechClient::playSound() {
    if (!voiceSpeaker) return;
    platform_.audio.playSound(*voiceSpeaker);
    speaking_ =
        platform_.scheduler.after(platform_.audio.soundLength(*voiceSpeaker), [this] { dispatchCompleteEvent(); });
}

void SpeechClient::dispatchCompleteEvent() {
    dispatcher_.send(ToSpeak::COMPLETE);
}

void SpeechClient::fail() {
    logger_.error("ToSpeak.ERROR");
    dispatcher_.send(ToSpeak::ERROR);
}

std::string SpeechClient::file() const {
    return platform_.system.temporaryDirectory() + "/tospeak.m4a";
}

} // namespace ombrax
