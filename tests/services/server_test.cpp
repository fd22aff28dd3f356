/*
 * Sends games, forgeries and malformed requests to the replay server over HTTP and checks the
 * statuses, the JSON and the stored text that come back. Tests of uploads run the stand-alone
 * program as a process of its own, so that it can be killed, while those of request sizes and
 * ports run the server inside the test. Upload forms are built from the recorded trial game, so
 * that form and replay agree unless a test changes the replay. The database lies in the fixture's
 * temporary folder, which outlives each server, so a second process can find what the first one
 * stored.
 */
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
        // The shell prints its own process id and then `exec` puts the server in its place under
        // the same id, which `popen` alone would not tell. Port 0 lets the system choose a free
        // port.
        const std::string command =
            "echo $$; exec '" OMBRAX_REPLAY_SERVER "' --listen 127.0.0.1:0 --db '" + database + "'";
        output_ = popen(command.c_str(), "r");
        // The order of the two reads matters: the id comes first, then the address that the server
        // prints. If nothing was printed, `stoi` throws.
        id_ = std::stoi(readLine());
        address = readLine();
    }

    ~ServerProcess() {
        // SIGKILL leaves the server no chance to flush or tidy up. It must come before `pclose`,
        // which waits for the process to end.
        kill(id_, SIGKILL);
        pclose(output_);
    }

    // Used as a prefix, as in `address + "save.php"`, so it ends with a slash.
    std::string address;

private:
    std::string readLine() {
        char line[200];
        return std::string(std::fgets(line, sizeof line, output_) ? platform::trimmed(line) : "");
    }

    FILE* output_;
    pid_t id_;
};

// An honest game, as the game uploads it.
nlohmann::json honestGame() {
    auto game = nlohmann::json::parse(platform::readFile(OMBRAX_SOURCE_DIR "/tests/replays/trial.json").value());
    game.erase("proof");
    return game;
}

std::string uploadForm(const nlohmann::json& game, const std::string& player = "u") {
    const auto& header = game["header"];
    // Name and replay are percent-encoded because an "&" or "=" in them would split the form. The
    // numbers are dumped from the header just as they stand in the replay.
    return "id=" + player + "&revision=" + header["revision"].get<std::string>() +
           "&name=" + platform::percentEncode(header["userName"].get<std::string>()) +
           "&score=" + header["score"].dump() + "&difficulty=" + header["difficulty"].dump() +
           "&data=" + platform::percentEncode(game.dump());
}

class Server : public testing::Test {
protected:
    platform::HttpResponse post(std::string url, std::string body, platform::HttpHeaders headers = {}) {
        return http.requestBlocking(
            {std::move(url), platform::HttpRequest::Method::Post, std::move(body), std::move(headers)});
    }

    // Must stay above `config`, which takes its path from here.
    platform::TemporaryFolder folder;
    ReplayServer::Config config{folder.path() + "/replays.db", platform::assetFolder()};
    platform::CurlHttp http;
};

TEST_F(Server, AWholeGameThatWasAcknowledgedSurvivesAKillAndAForgeryIsRefused) {
    const nlohmann::json game = honestGame();
    const std::string data = game.dump();
    const auto& header = game["header"];
    {
        // Lives only in this block, so the kill comes right after the 200. Anything acknowledged
        // but not yet stored would be lost.
        const ServerProcess server(config.databaseFile);
        const platform::HttpResponse forged =
            post(server.address + "save.php", "id=u&revision=1.00&name=n&score=999999999&difficulty=1&data=" +
                                                  platform::percentEncode("{\"header\":{}}"));
        EXPECT_EQ(forged.status, 422);
        EXPECT_EQ(forged.body,
                  R"({"reason":"the replay cannot be read, or holds what the game never writes","result":"error"})");
        ASSERT_EQ(post(server.address + "save.php", uploadForm(game)).status, 200);
    }
    // A new process on the same database file, which must find the game that the killed one
    // acknowledged.
    const ServerProcess server(config.databaseFile);
    // Compared byte for byte, and with `EXPECT_TRUE` so that a failure doesn't print two whole
    // replays. The forgery was sent first, yet the honest game has id 1.
    EXPECT_TRUE(post(server.address + "load.php", "revision=" + header["revision"].get<std::string>() + "&id=1").body ==
                data);
}

TEST_F(Server, StoresAGameOnceAndRefusesWhatNoGameWrites) {
    const ServerProcess server(config.databaseFile);
    const nlohmann::json game = honestGame();
    const platform::HttpResponse first = post(server.address + "save.php", uploadForm(game));
    ASSERT_EQ(first.status, 200);
    // Sending the same game again is no error: it gets the first answer back and adds nothing to
    // the list.
    EXPECT_EQ(post(server.address + "save.php", uploadForm(game)).body, first.body);
    nlohmann::json renamed = game;
    renamed["header"]["userName"] = "Thief";
    // A new name and player don't make it a new game, so another's copy is a conflict.
    EXPECT_EQ(post(server.address + "save.php", uploadForm(renamed, "thief")).status, 409);

    const auto changed = [&game](auto change) {
        nlohmann::json forged = game;
        change(forged);
        return forged;
    };
    const nlohmann::json forgeries[] = {
        changed([](auto& g) { g["padding"] = std::string(1 << 20, 'x'); }),
        changed([](auto& g) { g["header"]["remain"] = 99; }),
        changed([](auto& g) { g["header"]["score"] = 2637470.5; }),
        changed([](auto& g) { g["stage1"]["posx"].push_back(200), g["stage1"]["posy"].push_back(100); }),
    };
    for (const auto& forged : forgeries) {
        const platform::HttpResponse refused = post(server.address + "save.php", uploadForm(forged));
        // 422 / 100 is 4: any client error will do here, as long as it gives a reason.
        EXPECT_EQ(refused.status / 100, 4) << refused.body;
        EXPECT_FALSE(nlohmann::json::parse(refused.body).value("reason", "").empty());
    }
    const auto listed = nlohmann::json::parse(
        post(server.address + "list.php", "limit=50&page=0&revision=" + game["header"]["revision"].get<std::string>())
            .body);
    // Seven uploads were made by now, of which only the first added a game, and it keeps its
    // player's name.
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0]["name"], game["header"]["userName"]);

    // Thirty uploads are all that this address may make in an hour, and it has made a few already.
    for (int i = 0; i < 30; ++i) post(server.address + "save.php", uploadForm(forgeries[0]));
    const platform::HttpResponse over = post(server.address + "save.php", uploadForm(game));
    EXPECT_EQ(over.status, 429);
    EXPECT_TRUE(std::ranges::any_of(over.headers, [](const auto& header) { return header.first == "Retry-After"; }));
}

TEST_F(Server, RefusesWhatIsNoFormOfASensibleSizeAndGoesOnServing) {
    const ReplayServer server(config);
    const std::string base = server.origin() + "/ombrax_replay/";
    // Just one byte over the bound.
    const std::string huge(Site::MAX_BODY_BYTES + 1, 'x');
    // The chunked body announces no length, so its size shows only as it arrives. The others are a
    // body of the wrong type, an overlong path and a range asked of a list. Each must be answered
    // with JSON, even where the request never reaches a handler.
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
    // The server must still work after all of these.
    EXPECT_EQ(post(base + "getid.php", "").status, 200);
}

TEST_F(Server, StopsRightAfterStartingAndSharesItsPortWithNobody) {
    // Each server is destroyed at the end of its round, perhaps before its threads have begun to
    // work, and must neither hang nor crash.
    for (int i = 0; i < 20; ++i) const ReplayServer brief(config);

    const ReplayServer server(config);
    // Asks for the very port now in use. If the two could share it, as `SO_REUSEPORT` allows, the
    // second would start without a word and take some of the first one's clients.
    config.port = std::stoi(server.origin().substr(server.origin().rfind(':') + 1));
    EXPECT_THROW(ReplayServer second(config), std::runtime_error);
}

} // namespace
} // namespace services
