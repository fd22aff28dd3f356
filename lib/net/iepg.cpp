#include "lib/net/iepg.hpp"

#include "platform/crypto.hpp"
#include "platform/files.hpp"
#include "platform/system.hpp"

#include <cerrno>
#include <cstring>

namespace ombrax {

using platform::HttpRequest;
using platform::HttpResponse;

Programme parseProgramme(std::string_view text) {
    std::vector<std::string_view> lines = split(text, "\r\n");
    if (lines.empty()) return {};
    const std::string_view description = lines.back();
    lines.pop_back();

    Programme programme;
    for (const std::string_view line : lines) {
        const auto pieces = split(line, ": ");
        if (pieces.size() < 2) continue;
        std::string& value = programme[std::string(pieces[0])] = pieces[1];
        if (pieces.size() > 2) value.append(":").append(pieces[2]); // a time of day stays whole
    }
    programme["description"] = description;

    const auto version = programme.find("version");
    const bool isVersion1 = version != programme.end() && version->second == "1";
    if (const auto station = programme.find(isVersion1 ? "station" : "station-name"); station != programme.end()) {
        programme["tvstation"] = station->second;
    }
    return programme;
}

IepgClient::IepgClient(const platform::Platform& platform, platform::Dispatcher& dispatcher, Log& log,
                       const Setup& setup)
    : system_(platform.system), dispatcher_(dispatcher), logger_(log.create("lib.net.iepg")),
      converter_(setup.setting("iepgConverter")), requests_(platform.http) {}

void IepgClient::loadIEPG(std::string address, bool convert) {
    convert_ = convert;
    requests_.send({.url = std::move(address), .downloadTo = file()},
                   [this](const HttpResponse& response) { onDownloaded(response); });
}

void IepgClient::onDownloaded(const HttpResponse& response) {
    if (!response.isSuccess()) return fail("Network error - download failed");
    const auto text = platform::readFile(file());
    if (!text) return fail(std::string("Reason open failed: ") + std::strerror(errno));
    if (convert_) return encodeUTF8(*text);
    dispatcher_.send(IEPG{IEPG::COMPLETE, parseProgramme(*text), response.body});
}

void IepgClient::encodeUTF8(std::string_view bytes) {
    const HttpRequest request{.url = converter_,
                              .method = HttpRequest::Method::Post,
                              .body = platform::base64(bytes),
                              .headers = {{"Content-Type", "multipart/text"}}};
    requests_.send(request, [this](const HttpResponse& response) {
        if (!response.isSuccess()) return fail("encodeUTF8Handler failed.");
        dispatcher_.send(IEPG{IEPG::COMPLETE, parseProgramme(response.body), response.body});
    });
}

void IepgClient::fail(std::string_view reason) {
    logger_.error("IEPG.ERROR - ", reason);
    dispatcher_.send(IEPG::ERROR);
}

std::string IepgClient::file() const {
    return system_.temporaryDirectory() + "/iepg.txt";
}

} // namespace ombrax
