#include "platform/desktop/http.hpp"
#include "platform/files.hpp"
#include "platform/headless/http.hpp"
#include "tests/support/loopback.hpp"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace platform {
namespace {

using ombrax::test::DEAD_ADDRESS;
using ombrax::test::Loopback;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

class RealHttp : public testing::Test {
protected:
    ~RealHttp() override { gate.set_value(); }

    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future();
    Loopback server{[this](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/stall") opened.wait();
        if (request.path == "/moved") return response.set_redirect("/echo");
        if (request.path == "/escape") return response.set_redirect("file:///etc/passwd");
        if (request.path == "/absent") response.status = 404;
        response.set_header("X-Path", request.path);
        response.set_content(request.method + ':' + request.body, "text/plain");
    }};
    CurlHttp http;
};

TEST_F(RealHttp, PostsAFormAndReportsTheWholeReply) {
    const std::string body("a=1\0b", 5);
    const auto response = http.requestBlocking(
        {.url = server.url("/echo"), .method = HttpRequest::Method::Post, .body = body, .headers = {{"X-Own", "yes"}}});
    EXPECT_EQ(response.body, "POST:" + body);
    EXPECT_EQ(response.statusLine, "HTTP/1.1 200 OK");
    EXPECT_THAT(response.headers, Contains(Pair("X-Path", "/echo")));
    EXPECT_EQ(server.requests().at(0).get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(server.requests().at(0).get_header_value("X-Own"), "yes");
}

TEST_F(RealHttp, AnErrorStatusIsAReplyButNoSuccess) {
    const auto response = http.requestBlocking({.url = server.url("/absent")});
    EXPECT_FALSE(response.isError);
    EXPECT_FALSE(response.isSuccess());
    EXPECT_EQ(response.status, 404);
}

TEST_F(RealHttp, FailsWhatItCannotOrMustNotFetch) {
    const HttpRequest requests[] = {
        {.url = DEAD_ADDRESS},
        {.url = server.url("/stall"), .timeout = 50},
        {.url = server.url("/echo"), .maxSize = 3},
        {.url = "file:///etc/passwd"},
        {.url = server.url("/escape")},
        {.url = server.url("/echo"), .headers = {{"X", "1\r\nHost: other"}}},
        {.url = server.url("/echo"), .downloadTo = "/no/such/folder/file"},
    };
    for (const HttpRequest& request : requests) EXPECT_TRUE(http.requestBlocking(request).isError) << request.url;
}

TEST_F(RealHttp, DownloadsThroughARedirectAndPastAProxy) {
    const TemporaryFolder folder;
    setenv("http_proxy", DEAD_ADDRESS.c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    EXPECT_TRUE(http.requestBlocking({.url = server.url("/moved"), .downloadTo = folder.path() + "/file"}).isSuccess());
    unsetenv("http_proxy");
    EXPECT_EQ(readFile(folder.path() + "/file"), "GET:");
}

TEST_F(RealHttp, AStalledRequestHoldsUpNeitherPollingNorOtherRequests) {
    std::vector<std::string> done;
    Handle stalled = http.request({.url = server.url("/stall")}, [&](const auto&) { done.emplace_back("stalled"); });
    Handle followUp;
    const Handle quick = http.request({.url = server.url("/echo")}, [&](const auto&) {
        done.emplace_back("quick");
        followUp = http.request({.url = server.url("/echo")}, [&](const auto&) { done.emplace_back("follow-up"); });
    });
    while (done.empty()) http.poll();
    stalled.cancel();
    http.finishAll();
    EXPECT_THAT(done, ElementsAre("quick", "follow-up"));
}

// As a window has it: nothing goes out before the first frame has been shown, and nothing asked meanwhile is lost.
TEST_F(RealHttp, WhatIsAskedBeforeTheFirstFrameGoesOutAfterIt) {
    CurlHttp late(CurlHttp::Sending::AfterFirstFrame);
    std::vector<std::string> done;
    const Handle kept =
        late.request({.url = server.url("/kept")}, [&](const auto& reply) { done.push_back(reply.body); });
    Handle dropped = late.request({.url = server.url("/dropped")}, [&](const auto&) { done.emplace_back("dropped"); });
    dropped.cancel();
    late.poll(); // the first frame
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(server.requests().empty());
    while (done.empty()) late.poll();
    late.finishAll();
    EXPECT_THAT(done, ElementsAre("GET:"));
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(server.requests().at(0).path, "/kept");
}

TEST(ScriptedHttp, TimesOutOnTheVirtualClockUnlessAnswered) {
    Scheduler scheduler;
    ScriptedHttp http(scheduler);
    std::vector<bool> errors;
    const auto note = [&](const HttpResponse& response) { errors.push_back(response.isError); };
    const Handle answered = http.request({.timeout = 3000}, note);
    const Handle ignored = http.request({.timeout = 3000}, note);
    http.answer("fine");
    for (int i = 0; i < 179; ++i) scheduler.advance();
    EXPECT_THAT(errors, ElementsAre(false));
    scheduler.advance();
    EXPECT_THAT(errors, ElementsAre(false, true));
    EXPECT_EQ(http.pendingCount(), 0U);
}

TEST(Forms, EncodeEveryReservedByteAndSurviveBrokenEscapes) {
    EXPECT_EQ(percentEncode("aZ09-._~ &=+/\xE7"), "aZ09-._~%20%26%3D%2B%2F%E7");
    EXPECT_THAT(parseForm("a=%26+%e7&&bare&b%5B0%5D=x=y&c=%zz%-1%4"),
                ElementsAre(Pair("a", "& \xE7"), Pair("b[0]", "x=y"), Pair("c", "%zz%-1%4")));
}

} // namespace
} // namespace platform
