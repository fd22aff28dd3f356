/*
 * Checks that a launch names its server's address before the server runs, and that the port stays
 * taken both while it waits and once it serves.
 */
#include "launch.hpp"
#include "platform/desktop/http.hpp"
#include "platform/files.hpp"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ombrax {
namespace {

using testing::StartsWith;

// As another program would try it, without sharing.
bool canBind(int port) {
    const int other = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // The probe's socket is closed whatever the result, so asking does not itself occupy the port.
    const bool isBound = bind(other, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(other);
    return isBound;
}

TEST(Launch, AServerStartedLaterAnswersWhereTheSettingsSaidAndItsPortIsKeptMeanwhile) {
    const platform::TemporaryFolder data;
    Launch launch({.dataFolder = data.path()}, Launch::Serving::WhenAsked);
    const std::string origin = launch.setup().setting("server");
    ASSERT_THAT(origin, StartsWith("http://127.0.0.1:"));
    const int port = std::stoi(origin.substr(origin.rfind(':') + 1));
    const platform::HttpRequest getId{.url = origin + "/ombrax_replay/getid.php",
                                      .method = platform::HttpRequest::Method::Post};
    platform::CurlHttp http;
    // Before serve the port is held but requests fail, which the next two checks show together.
    EXPECT_TRUE(http.requestBlocking(getId).isError);
    EXPECT_FALSE(canBind(port));

    launch.serve();
    // An address read before serving must stay good afterwards.
    EXPECT_EQ(launch.setup().setting("server"), origin);
    const platform::HttpResponse reply = http.requestBlocking(getId);
    EXPECT_TRUE(reply.isSuccess()) << reply.statusLine;
    EXPECT_FALSE(canBind(port));
    launch.serve(); // once is enough
}

} // namespace
} // namespace ombrax
