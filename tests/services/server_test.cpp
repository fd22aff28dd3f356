#include "platform/ascii.hpp"
#include "platform/desktop/http.hpp"
#include "platform/files.hpp"
#include "services/replayserver.hpp"
#include "services/site.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace services {
namespace {

// The stand-alone program, which is killed outright when this dies.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& database) {
        const std::string command =
            "echo $$; exec '" OMBRAX_REPLAY_SERVER "' --listen 127.0.0.1:0 --db '" + database + "'";
        output_ = popen(command.c_str(), "r");
        id_ = std::stoi(readLine());
        address = readLine();
    }

    ~ServerProcess() {
        kill(id_, SIGKILL);
        pclose(output_);
    }

    std::string address;

private:
    std::string readLine() {
        char line[200];
        return std::string(std::fgets(line, sizeof line, output_) ? platform::trimmed(line) : "");
    }

    FILE* output_;
    pid_t id_;
};

class Server : public testing::Test {
protected:
    platform::HttpResponse post(std::string url, std::string body, platform::HttpHeaders headers = {}) {
        return http.requestBlocking(
            {std::move(url), platform::HttpRequest::Method::Post, std::move(body), std::move(headers)});
    }

    platform::TemporaryFolder folder;
    ReplayServer::Config config{folder.path() + "/replays.db", platform::assetFolder()};
    platform::CurlHttp http;
};

TEST_F(Server, AWholeGameThatWasAcknowledgedSurvivesAKillAndAForgeryIsRefused) {
    const std::string data = platform::readFile(OMBRAX_SOURCE_DIR "/tests/replays/lost.json").value();
    const auto header = nlohmann::json::parse(data)["header"];
    {
        const ServerProcess server(config.databaseFile);
        const std::string body = "id=u&revision=" + header["revision"].get<std::string>() +
                                 "&name=" + platform::percentEncode(header["userName"].get<std::string>()) +
                                 "&score=" + header["score"].dump() + "&difficulty=" + header["difficulty"].dump() +
                                 "&data=" + platform::percentEncode(data);
        const platform::HttpResponse forged =
            post(server.address + "save.php", "id=u&revision=1.00&name=n&score=999999999&difficulty=1&data=" +
                                                  platform::percentEncode("{\"header\":{}}"));
        EXPECT_EQ(forged.status, 422);
        EXPECT_EQ(forged.body, R"({"reason":"the replay cannot be read","result":"error"})");
        ASSERT_EQ(post(server.address + "save.php", body).status, 200);
    }
    const ServerProcess server(config.databaseFile);
    EXPECT_TRUE(post(server.address + "load.php", "revision=" + header["revision"].get<std::string>() + "&id=1").body ==
                data);
}

TEST_F(Server, RefusesWhatIsNoFormOfASensibleSizeAndGoesOnServing) {
    const ReplayServer server(config);
    const std::string base = server.origin() + "/ombrax_replay/";
    const std::string huge(Site::MAX_BODY_BYTES + 1, 'x');
    const platform::HttpResponse refused[] = {
        post(base + "getid.php", huge),
        post(base + "getid.php", huge, {{"Transfer-Encoding", "chunked"}}),
        post(base + "save.php", "--b--", {{"Content-Type", "multipart/form-data; boundary=b"}}),
        post(base + std::string(7000, 'a'), ""),
        http.requestBlocking({.url = base + "list.php", .headers = {{"Range", "bytes=5-6,900-"}}}),
    };
    for (const auto& response : refused) {
        EXPECT_EQ(response.status / 100, 4) << &response - refused;
        EXPECT_EQ(nlohmann::json::parse(response.body).value("result", ""), "error");
        EXPECT_FALSE(nlohmann::json::parse(response.body).value("reason", "").empty());
    }
    EXPECT_EQ(post(base + "getid.php", "").status, 200);
}

TEST_F(Server, StopsRightAfterStartingAndSharesItsPortWithNobody) {
    for (int i = 0; i < 20; ++i) const ReplayServer brief(config);

    const ReplayServer server(config);
    config.port = std::stoi(server.origin().substr(server.origin().rfind(':') + 1));
    EXPECT_THROW(ReplayServer second(config), std::runtime_error);
}

} // namespace
} // namespace services
