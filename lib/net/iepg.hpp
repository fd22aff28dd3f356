// The TV-guide client: downloads a programme file in the iEPG format and reads its header lines.
#pragma once

#include "lib/net/requests.hpp"
#include "lib/util/setup.hpp"
#include "platform/dispatcher.hpp"
#include "platform/platform.hpp"

namespace ombrax {

// A value for each header line, and "description" and "tvstation".
using Programme = std::map<std::string, std::string>;

struct IEPG {
    EVENT_NAMES(IEPG, COMPLETE, ERROR);

    Name name;
    Programme data;
    std::string raw; // the converted text; without conversion, what the download reports as its body
};

[[nodiscard]] Programme parseProgramme(std::string_view text);

class IepgClient {
public:
    // The setting "iepgConverter" is the address of "text_to_utf8.php".
    IepgClient(const platform::Platform& platform, platform::Dispatcher& dispatcher, Log& log, const Setup& setup);

    // Ends in one IEPG event. With `convert` the file is first turned into UTF-8.
    void loadIEPG(std::string address, bool convert);

private:
    void onDownloaded(const platform::HttpResponse& response);
    void encodeUTF8(std::string_view bytes);
    void fail(std::string_view reason);
    [[nodiscard]] std::string file() const;

    platform::System& system_;
    platform::Dispatcher& dispatcher_;
    Logger logger_;
    std::string converter_;
    bool convert_ = false;
    Requests requests_;
};

} // namespace ombrax
