// The speech client: has a server speak a text, and plays the sound file that comes back.
#pragma once

#include "lib/net/requests.hpp"
#include "lib/util/setup.hpp"
#include "platform/audio.hpp"
#include "platform/dispatcher.hpp"
#include "platform/platform.hpp"

#include <optional>

namespace ombrax {

struct ToSpeak {
    EVENT_NAMES(ToSpeak, READY, COMPLETE, ERROR);

    Name name;
};

class SpeechClient {
public:
    // The setting "speechServer" is the address of "tospeak.php".
    SpeechClient(const platform::Platform& platform, platform::Dispatcher& dispatcher, Log& log, const Setup& setup);
    ~SpeechClient();

    // `type` is the voice, 1 to 3; any other is an ERROR. The synchronous form blocks until the file has arrived.
    void loadSound(std::string_view text, int type = 1, bool synchronous = false);

    void readySoundComplete(const platform::HttpResponse& response);
    // A voice that is still speaking gives way, and sends no COMPLETE. A file that cannot be played is an ERROR.
    void readySound();
    void playSound();
    void dispatchCompleteEvent();

    std::optional<platform::SoundId> voiceSpeaker;

private:
    void fail();
    [[nodiscard]] std::string file() const;

    const platform::Platform& platform_;
    platform::Dispatcher& dispatcher_;
    Logger logger_;
    std::string server_;
    Requests requests_;
    platform::Handle speaking_;
};

} // namespace ombrax
