/*
 * Runs the guide, speech, OAuth and Twitter clients against a loopback HTTP server that answers by
 * path. The fixture points the settings at that server and notes the name of each event the
 * dispatcher sends. A test makes a call, lets host.step() bring in the reply where the call does
 * not wait for it, and then checks the noted names, the events' data and the last request the
 * server got. OAuth requests are checked by signing their own parameters again.
 */
#include "lib/net/iepg.hpp"
#include "lib/net/tospeak.hpp"
#include "lib/social/twitter/controller.hpp"
#include "platform/headless/headless.hpp"
#include "tests/support/loopback.hpp"

#include <gmock/gmock.h>

namespace ombrax {
namespace {

using oauth::Method;
using test::DEAD_ADDRESS;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

// The order of the speech branches matters. "garbled" gets a page without an error status, and the
// second branch would otherwise take it and send a sound. "unspeakable" passes both and ends in
// the 404, while other texts get a real sound file.
void serve(const httplib::Request& request, httplib::Response& response) {
    const std::string& path = request.path;
    if (path == "/guide") {
        // The station here is two bytes that are not valid UTF-8, with CRLF line ends. The
        // converter's reply below has it in UTF-8 with bare LF, so a test can tell which of the
        // two was read.
        response.body = "version: 1\r\nstation: \x83\x65\r\n\r\nNews.";
    } else if (path == "/text_to_utf8.php") {
        response.body = "version: 1\nstation: テ\nNews.";
    } else if (path == "/tospeak.php" && request.get_param_value("string") == "garbled") {
        response.body = "<h1>All is well</h1>";
    } else if (path == "/tospeak.php" && request.get_param_value("string") != "unspeakable") {
        response.body = *platform::readFile(platform::assetFolder() + "/asset_sound/android/ifx_start.ogg");
    } else if (path == "/oauth/request_token") {
        response.body = "oauth_token_secret=rs&oauth_token=rt";
    } else if (path == "/oauth/access_token") {
        // The refused reply contains the text "oauth_token=", but as a form its only key is "no
        // oauth_token". A client that searched for the text instead of reading the keys would take
        // it for a login.
        const bool isRefused = request.get_param_value("x_auth_password") == "wrong";
        response.body =
            isRefused ? "no oauth_token=for you" : "oauth_token=tok&oauth_token_secret=sec&user_id=7&screen_name=rin";
    } else if (path.starts_with("/1/statuses/")) {
        // Echoes the HTTP method, so that a listener can tell from the reply which kind of call
        // was answered.
        response.body = R"({"method":")" + request.method + "\"}";
    } else {
        response.status = 404;
        response.body = "<h1>Not: found</h1>";
    }
}

// The order of the members matters: server comes before setup, whose initialisers call
// server.url(), and host before log, which uses host.system. onSend comes last and so is destroyed
// first, before the vector its lambda fills and the dispatcher it listens to.
class Clients : public testing::Test {
protected:
    [[nodiscard]] httplib::Request lastRequest() const { return server.requests().back(); }

    // Whether the last request bears the signature that its own parameters have under these secrets.
    [[nodiscard]] bool isSignedWith(const std::string& consumerSecret, const std::string& tokenSecret) const {
        const httplib::Request request = lastRequest();
        const bool isGet = request.method == "GET";
        // A GET carries the signed text as its query and a POST as its body.
        const std::string text = isGet ? request.target.substr(request.target.find('?') + 1) : request.body;
        oauth::Parameters parameters = platform::parseForm(text);
        // The signature comes last in the signed text. Its place is given to the token secret,
        // which sign() takes as a parameter but leaves out of its result. Signing then has to
        // yield the same text to the last character, signature included.
        parameters.back() = {"oauth_token_secret", tokenSecret};
        return oauth::sign(server.url(request.path), isGet ? Method::Get : Method::Post, parameters, consumerSecret) ==
               text;
    }

    test::Loopback server{serve};
    platform::Headless host{{480, 320}, {.isNetworkReal = true}};
    platform::Dispatcher dispatcher;
    Log log{host.system, LogLevel::Debug, ""};
    ombrax::Setup setup{.settings = {{"iepgConverter", server.url("/text_to_utf8.php")},
                                     {"speechServer", server.url("/tospeak.php")},
                                     {"twitterApi", server.url()},
                                     {"twitterConsumerKey", "key"},
                                     {"twitterConsumerSecret", "app secret"}}};
    std::vector<std::string> sent;
    platform::Handle onSend = dispatcher.onSend.listen([this](const std::string& name) { sent.push_back(name); });
};

TEST(Programme, KeepsTwoPiecesOfAValueAndPicksTheStationByVersion) {
    // The value "x y z" loses its third piece and comes out as "x:y", while "21:05" comes out as
    // it went in. The line "bare" has no colon and is dropped, and the text after the blank line
    // is kept whole in spite of its colon. With version 2, tvstation is taken from station-name;
    // the version 1 guide below has only station.
    EXPECT_THAT(parseProgramme("version: 2\r\nstation: A\r\nstation-name: B\r\nstart: 21:05\r\ntitle: x y "
                               "z\r\nbare\r\n\r\nAll: of it\r\n"),
                ElementsAre(Pair("description", "All: of it"), Pair("start", "21:05"), Pair("station", "A"),
                            Pair("station-name", "B"), Pair("title", "x:y"), Pair("tvstation", "B"),
                            Pair("version", "2")));
    // A document with nothing but a blank line gives no fields, not even an empty description.
    EXPECT_THAT(parseProgramme("\r\n"), IsEmpty());
}

TEST_F(Clients, TheGuideIsReadAsItIsOrConverted) {
    IepgClient client(host.platform(), dispatcher, log, setup);
    std::vector<std::string> stations;
    const auto listening =
        dispatcher.listen(IEPG::COMPLETE, [&](const IEPG& event) { stations.push_back(event.data.at("tvstation")); });
    for (const bool convert : {false, true}) {
        client.loadIEPG(server.url("/guide"), convert);
        // Stepping inside the loop finishes one guide before the next is asked for, so the
        // stations come in the order of the loop.
        host.step();
    }
    EXPECT_THAT(stations, ElementsAre("\x83\x65", "テ"));
    // The last request is the one to the converter: the second call first fetches the guide and
    // then posts it on.
    EXPECT_EQ(lastRequest().body, "dmVyc2lvbjogMQ0Kc3RhdGlvbjogg2UNCg0KTmV3cy4=");
    EXPECT_EQ(lastRequest().get_header_value("Content-Type"), "multipart/text");
}

TEST_F(Clients, EveryFailureOfTheGuideEndsInOneError) {
    setup.settings["iepgConverter"] = server.url("/absent");
    IepgClient client(host.platform(), dispatcher, log, setup);
    // The three ways to fail are a server that does not answer, a 404 for the guide, and a guide
    // that arrives but whose converter is absent. Only the last address asks for conversion.
    for (const std::string& address : {DEAD_ADDRESS, server.url("/absent"), server.url("/guide")}) {
        client.loadIEPG(address, address.ends_with("guide"));
        host.step();
        // The exchange empties the list, so each round sees its own events alone and a second
        // error would show.
        EXPECT_THAT(std::exchange(sent, {}), ElementsAre("IEPG.ERROR")) << address;
    }
}

TEST_F(Clients, SpeechIsFetchedPlayedAndReportedWhenItEnds) {
    SpeechClient client(host.platform(), dispatcher, log, setup);
    client.loadSound("a&b c");
    // Without the third argument the call returns before anything is reported; the steps below
    // bring in the sound.
    EXPECT_THAT(sent, IsEmpty());
    host.step(5);
    // synth_params is a list of pairs inside one parameter, so its own = and & are encoded as %3D
    // and %26. Unencoded, the server would take speed and pitch for parameters of their own.
    EXPECT_EQ(lastRequest().target,
              "/tospeak.php?string=a%26b%20c&synth_params=volume%3D70%26speed%3D1%26pitch%3D10&speaker=1");
    EXPECT_THAT(host.audio.playedSounds, ElementsAre(host.system.temporaryDirectory() + "/tospeak.m4a"));
    EXPECT_THAT(sent, ElementsAre("ToSpeak.READY"));
    // Long enough for the sound to end, which sends COMPLETE.
    host.step(600);
    // With true the call waits for its reply, so the second READY is there without a step. The
    // parameters checked below belong to voice 3.
    client.loadSound("now", 3, true);
    EXPECT_THAT(sent, ElementsAre("ToSpeak.READY", "ToSpeak.COMPLETE", "ToSpeak.READY"));
    EXPECT_EQ(lastRequest().get_param_value("synth_params"), "volume=70&speed=0.2&pitch=1");
}

TEST_F(Clients, AnErrorPageOrAnUnknownVoiceIsNeverPlayed) {
    SpeechClient client(host.platform(), dispatcher, log, setup);
    // Four failures give four errors: a page in place of a sound, a 404 waited for, a 404 not
    // waited for, and a voice that is not known. The server would send a sound for "fine", so that
    // error can come only from the 4.
    client.loadSound("garbled", 1, true);
    client.loadSound("unspeakable", 1, true);
    client.loadSound("unspeakable");
    client.loadSound("fine", 4);
    host.step();
    EXPECT_THAT(sent, testing::ElementsAreArray(std::vector<std::string>(4, "ToSpeak.ERROR")));
    EXPECT_THAT(host.audio.playedSounds, IsEmpty());
}

// The example of OAuth Core 1.0, appendix A.5.
TEST(OAuth, ReproducesThePublishedSignature) {
    const oauth::Parameters parameters{{"size", "original"},
                                       {"file", "vacation.jpg"},
                                       {"oauth_consumer_key", "dpf43f3p2l4k3l03"},
                                       {"oauth_token", "nnpp935s01sl7vtp"},
                                       {"oauth_token_secret", "pfsferu6ol9j7j98"},
                                       {"oauth_signature_method", "HMAC-SHA1"},
                                       {"oauth_timestamp", "1191242096"},
                                       {"oauth_nonce", "kllo9940pd9333jh"},
                                       {"oauth_version", "1.0"}};
    const std::string text =
        oauth::sign("http://photos.example.net/photos", Method::Get, parameters, "kd94hf93k423kf44");
    EXPECT_THAT(text, EndsWith("&size=original&oauth_signature=tR3%2BTy81lMeYAr%2FFid0kMTYa%2FWM%3D"));
    // The token secret is part of the key that signs, and must not travel with the request.
    EXPECT_THAT(text, Not(HasSubstr("pfsferu6ol9j7j98")));
}

TEST(OAuth, SortsByEncodedNameAndThenByValue) {
    // Encoded, é begins with %, which sorts before z, though its raw bytes would sort after it.
    // Names are compared before values: sorting whole "name=value" texts would put a1 before a,
    // since 1 sorts before the equals sign.
    EXPECT_THAT(oauth::sign("http://x", Method::Post, {{"a1", "0"}, {"a", "z"}, {"a", "é"}}, "s"),
                testing::StartsWith("a=%C3%A9&a=z&a1=0&"));
}

TEST_F(Clients, TheConsumerWalksTheThreeLeggedExchange) {
    oauth::Consumer consumer(host.platform().http, {.consumer_key = "key",
                                                    .consumer_secret = "cs",
                                                    .authorize_url = "http://auth",
                                                    .request_token_url = server.url("/oauth/request_token"),
                                                    .access_token_url = server.url("/oauth/access_token"),
                                                    .token_ready_url = "oob"});
    const auto request = consumer.parseRequestTokenResponse(consumer.getRequestToken(Method::Get)->body);
    // No token has been given yet, so the token secret is empty. The later requests are signed
    // with the secret of the step before: first "rs", then "sec".
    EXPECT_TRUE(isSignedWith("cs", ""));
    EXPECT_EQ(request.getAuthorizeUrl(), "http://auth?oauth_token=rt&oauth_callback=oob");
    const std::string firstNonce = lastRequest().get_param_value("oauth_nonce");

    const auto access = consumer.parseAccessTokenResponse(consumer.getAccessToken("rt", "v", "rs", Method::Post)->body);
    EXPECT_TRUE(isSignedWith("cs", "rs"));
    // Each request needs a nonce of its own.
    EXPECT_NE(lastRequest().get_param_value("oauth_nonce"), firstNonce);
    EXPECT_EQ(access.getUserId(), "7");
    EXPECT_EQ(access.getScreenName(), "rin");

    // The caller's oauth_version must not stand beside a second one, and the signature must still
    // fit what was sent.
    access.getAccess()->call(server.url("/1/statuses/x"), Method::Get, {{"oauth_version", "own"}});
    EXPECT_TRUE(isSignedWith("cs", "sec"));
    EXPECT_EQ(lastRequest().get_param_value_count("oauth_version"), 1U);

    oauth::Options other = consumer.options;
    // The copied options hold no token yet, and the call refuses them. Once token and secret are
    // set it goes through, signed with the copy's consumer secret "other" and not with the
    // consumer's own "cs".
    EXPECT_THROW(consumer.getAccessTokenByPin("1234", Method::Post, other), std::invalid_argument);
    other.consumer_secret = "other";
    other.oauth_token = "rt";
    other.oauth_token_secret = "rs";
    consumer.getAccessTokenByPin("1234", Method::Post, other);
    EXPECT_TRUE(isSignedWith("other", "rs"));
    EXPECT_EQ(lastRequest().get_param_value("oauth_verifier"), "1234");
}

TEST_F(Clients, PendingCallsEachReportTheirOwnType) {
    twitter::Controller client(host.platform().http, dispatcher, setup);
    std::vector<std::pair<std::string_view, std::string>> answers;
    const auto listening = dispatcher.listen(twitter::TwitterCall::COMPLETE, [&](const twitter::TwitterCall& event) {
        answers.emplace_back(event.type, event.response.at("method"));
    });
    client.xAuthLogin("rin", "pass word");
    host.step();
    EXPECT_TRUE(isSignedWith("app secret", ""));
    EXPECT_EQ(lastRequest().get_param_value("x_auth_mode"), "client_auth");

    // Both calls are pending before the step, so each answer has to carry the type of its own call
    // and not that of the latest one.
    client.postUpdate("a&b=c");
    client.getHomeTimeline();
    host.step();
    EXPECT_THAT(answers, ElementsAre(Pair("update", "POST"), Pair("home_timeline", "GET")));
    // The last request is the timeline's, signed with the token secret that the login reply
    // brought.
    EXPECT_TRUE(isSignedWith("app secret", "sec"));
    EXPECT_THAT(host.system.console, IsEmpty());
}

TEST_F(Clients, AReplyWithoutTokenAndSecretIsNoLogin) {
    twitter::Controller client(host.platform().http, dispatcher, setup);
    client.xAuthLogin("rin", "wrong");
    host.step();
    // No step follows, so this error is sent within the call itself: the refused login left no
    // token to sign with.
    client.postUpdate("hello");
    EXPECT_THAT(sent, ElementsAre("xAuthLogin.ERROR", "TwitterCall.ERROR"));
}

} // namespace
} // namespace ombrax
