/*
 * Checks the replay list from the request text through the parsed reply to the rows on screen. The
 * first tests call the request builder and the parser directly, without a game. The screen tests
 * share a fixture that opens the list with one known row, so that a later reply can be seen to
 * replace it or leave it alone. Each list request is started by a press and stays pending until
 * the test answers it, fails it or lets time run out.
 */
#include "lib/tarvel/content/replaylisting.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "tests/content/player.hpp"

#include <gmock/gmock.h>

namespace ombrax::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using Entry = ReplayListEntry;

constexpr std::string_view ONE_ENTRY = R"([{"id":7,"name":"Rin","difficulty":2,"score":1200,"datetime":"today"}])";

TEST(ReplayListing, RequestsEscapeOnlyWhatComesFromOutside) {
    const std::string common = "limit=50&page=0&revision=1.00&";
    UserData user;
    user.userID = "a&b=c";
    EXPECT_EQ(replayListRequest(REPLAY_CATEGORIES[0], "1.00", user), common + "id=a%26b%3Dc");
    // Without friends a placeholder ID is sent, so the parameter is still there. With friends, the
    // brackets of the key stay as they are while the values are escaped: G:1 becomes G%3A1.
    EXPECT_EQ(replayListRequest(REPLAY_CATEGORIES[1], "1.00", user), common + "gcids[0]=nofriend");
    user.friendID = {"G:1", "x y"};
    EXPECT_EQ(replayListRequest(REPLAY_CATEGORIES[1], "1.00", user), common + "gcids[0]=G%3A1&gcids[1]=x%20y");
    EXPECT_EQ(replayListRequest(REPLAY_CATEGORIES[2], "1.00", user), common + "difficulty_range=5&");
    EXPECT_EQ(replayListRequest(REPLAY_CATEGORIES[11], "1.00", user),
              common + "difficulty_range=5&highscore=true&difficulty=5");
}

TEST(ReplayListing, TellsAnEmptyListFromNoList) {
    // Array elements that are no entry with an id are skipped, so the last reply gives an empty
    // list and not a failure.
    for (const auto* reply : {"[]", "{}", "[1, null, [], {\"name\": \"no id\"}]"}) {
        EXPECT_THAT(parseReplayList(reply), Optional(IsEmpty())) << reply;
    }
    for (const auto* reply : {"", "<html>", "[{", "null", "7", R"({"result":"error"})"}) {
        EXPECT_EQ(parseReplayList(reply), std::nullopt) << reply;
    }
}

TEST(ReplayListing, BlanksOrMendsFieldsThatCannotBeShown) {
    // A line break becomes a space, and a byte that is no UTF-8 becomes the replacement character.
    // The difficulty "5" is accepted as text and reads HARD, but 6 and 2.5 give no name. Values of
    // the wrong type leave their field blank; the entry itself stays.
    EXPECT_THAT(parseReplayList(R"([{"id":"x","name":"a\nb","difficulty":"5","score":"12","datetime":"now"},)"
                                R"({"id":2,"name":3,"difficulty":6,"score":[],"datetime":null},)"
                                "{\"id\":3,\"name\":\"R\xE9n\",\"difficulty\":2.5,\"score\":1.5}]"),
                Optional(ElementsAre(Entry{"x", "a b", "HARD", "12", "now"}, Entry{"2", "", "", "", ""},
                                     Entry{"3", "R\uFFFDn", "", "1.5", ""})));
}

class ReplayListScreen : public testing::Test {
protected:
    ReplayListScreen() {
        player.open(ContentType::REPLAYLIST);
        list(std::string(ONE_ENTRY));
    }

    void list(std::string reply) {
        player.press("Newest");
        player.host.http.answer(std::move(reply));
    }

    Player player;
};

TEST_F(ReplayListScreen, AServerThatFailsLeavesTheListAsItWas) {
    // Four failures: no connection, no answer for 31 * 60 = 1860 frames, a reply that is no list,
    // and a good list under status 500. Each is used twice, for the list and for the download.
    const std::function<void()> faults[] = {
        [&] { player.host.http.fail(); },
        [&] { player.step(31 * 60); },
        [&] { player.host.http.answer("<html>"); },
        [&] { player.host.http.answer("[]", 500); },
    };
    for (const auto& fault : faults) {
        player.press("My Replay");
        EXPECT_TRUE(player.host.dialogs.isActivityIndicatorShown());
        fault();
        EXPECT_EQ(player.alert(), "ERROR: No List Found...");
        player.answer("OK");

        // That the old row can still be pressed shows that the failed request did not clear it.
        player.press("1200 Points");
        EXPECT_EQ(player.alert(), "Download Replay?: Rin's NORMAL GAME.");
        player.answer("OK");
        EXPECT_THAT(player.host.http.requests.back().body, testing::EndsWith("id=7"));
        fault();
        EXPECT_EQ(player.alert(), "ERROR: Replay Download Failed.");
        player.answer("OK");
    }
    EXPECT_TRUE(player.shown("NORMAL by Rin  today"));
    EXPECT_FALSE(player.shown("Repeat"));
    list("[]");
    EXPECT_FALSE(player.shown("1200 Points"));

    player.press("Back");
    ASSERT_TRUE(player.reach(ContentType::MAINMENU, 100));
    // A success event that arrives after the list was left must not start a change of screen.
    player.app.dispatcher.send(StatusEvent::API_SUCCESS);
    EXPECT_FALSE(player.app.switcher.isCurtainShown());
}

TEST_F(ReplayListScreen, CancelDownloadsNothing) {
    player.press("1200 Points");
    player.answer("Cancel");
    EXPECT_EQ(player.host.http.pendingCount(), 0U);
}

TEST_F(ReplayListScreen, ALongNameStaysInsideItsRow) {
    list(R"([{"id":1,"score":5,"difficulty":1,"datetime":"today","name":")" + std::string(5000, 'W') + "\"}]");
    const auto& line = static_cast<const Text&>(*player.shown("5 Points")->nextSibling());
    // The name is cut but the date behind it stays, so the dots stand before the date and not at
    // the end of the line.
    EXPECT_THAT(line.text(), testing::EndsWith("...  today"));
    EXPECT_LT(line.contentBounds().r, 455);
}

TEST_F(ReplayListScreen, TakesFiftyOfTheLongestRowsButNoLongerReply) {
    std::string row = R"({"id":1,"difficulty":2,"score":123456789012345,"datetime":"2026-12-29 15:30:00","name":")";
    // Escaped, the character takes 12 bytes where UTF-8 takes 4, so 64 of them make 768 bytes of
    // name in each row.
    for (int i = 0; i < 64; ++i) row += R"(\ud83d\udc09)"; // a dragon, from a server that escapes every character
    row += "\"}";
    std::string reply = '[' + row;
    for (std::size_t i = 1; i < REPLAY_LIST_LIMIT; ++i) reply += ',' + row;
    reply += ']';
    ASSERT_LE(reply.size(), MAX_REPLAY_LIST_BYTES);
    // JSON allows spaces after the list, so padding changes the length alone: room fills the limit
    // exactly, and room + 1 is one byte over it.
    const std::size_t room = MAX_REPLAY_LIST_BYTES - reply.size();

    list(reply + std::string(room + 1, ' '));
    EXPECT_EQ(player.alert(), "ERROR: No List Found...");
    player.answer("OK");
    EXPECT_TRUE(player.shown("1200 Points"));
    list(reply + std::string(room, ' '));
    EXPECT_FALSE(player.shown("1200 Points"));
    EXPECT_TRUE(player.shown("123456789012345 Points"));
}

TEST(ReplayListOnAndroid, HasNewestInTheSecondRow) {
    Player player({.device = platform::Device::Android});
    player.open(ContentType::REPLAYLIST);
    EXPECT_FALSE(player.shown("My Friends"));
    // The expected height is 44 + 60 - 160 = -56: one and a half rows of 40 below 44, measured
    // from the middle at 160.
    EXPECT_EQ(player.placeOf("Newest").y, 44 + 1.5 * 40 - 160);
}

} // namespace
} // namespace ombrax::test
