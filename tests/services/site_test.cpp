#include "platform/files.hpp"
#include "platform/http.hpp"
#include "services/site.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <deque>
#include <filesystem>
#include <future>
#include <random>
#include <regex>

namespace services {
namespace {

using nlohmann::json;
using platform::percentEncode;
using testing::HasSubstr;
using testing::Not;

const std::string LIST = "limit=50&page=0&revision=1.00";
// The user name holds an ampersand and a plus on purpose: unencoded, the first would end the form
// field and the second would be read as a space. Loading a replay must give back exactly this
// text.
const std::string DATA = R"({"header":{"userName":"a&b+c"},"stage1":{"posx":["100N",12]}})";
const std::string UPLOAD = "id=u&revision=1.00&name=n&score=5&difficulty=2&data=" + percentEncode(DATA);
// The judge knows it as one game whoever sends it.
const std::string ONE_GAME = R"({"header":{"userName":"one"}})";

class ReplaySite : public testing::Test {
protected:
    // The default address is shared by the tests that do not care who sends. Uploads are counted
    // per address, so a test that needs an allowance of its own passes another one.
    Reply post(const std::string& file, const std::string& body, std::string_view base = Site::RELEASE_PATH,
               std::string_view address = "127.0.0.2") {
        return site.answer({"POST", std::string(base) + file, body, address});
    }
    Reply get(std::string_view target) { return site.answer({"GET", target}); }

    // Of two fields with one name the first counts.
    void upload(const std::string& fields) { ASSERT_EQ(post("save.php", fields + '&' + UPLOAD).status, 200); }

    // Joins the names in the order listed, so one short string checks both which entries came back
    // and how they were sorted. An empty listing gives an empty string.
    std::string namesIn(const std::string& query) {
        std::string names;
        for (const json& entry : json::parse(post("list.php", query).body)) names += entry.at("name");
        return names;
    }

    // Takes only the one game, and notes what it was told.
    Verdict judge(const Claim& claim) {
        // The lock keeps claimedNames whole if two judgements run at the same time.
        const std::lock_guard lock(mutex_);
        claimedNames.emplace_back(claim.name);
        // A verdict that names a game lets the site recognise a second upload of it. DATA gets an
        // empty verdict, neither game nor refusal, so the same UPLOAD can be stored many times
        // over.
        if (claim.data == ONE_GAME) return {.game = "one game"};
        if (claim.data != DATA) return {.refusal = "not a game"};
        return {};
    }

    // The order of these members matters. The site is built last because it needs the folder's
    // path, and it is destroyed first, while the folder, mutex and list that its judge uses still
    // exist.
    platform::TemporaryFolder folder;
    std::mutex mutex_;
    std::vector<std::string> claimedNames;
    Site site{folder.path() + "/replays.db", platform::assetFolder(), [this](const Claim& c) { return judge(c); }, 2};
};

// Stores eight replays, then checks filters by player, friend and difficulty in both orders. T has
// the highest score but another revision, so it must not turn up in any result.
TEST_F(ReplaySite, ListsEveryCategory) {
    upload("name=a&id=me&score=300&difficulty=1");
    upload("name=b&gcid=G%3A1&score=9000&difficulty=2");
    upload("name=c&id=me&score=20&difficulty=5");
    upload("name=d&gcid=G2&score=500&difficulty=3");
    upload("name=e&gcid=G3&score=300&difficulty=1");
    upload("name=f&score=70&difficulty=4");
    upload("name=g&score=100&difficulty=2");
    upload("name=T&id=me&score=99999&revision=1.00-trial");

    // This one ends in an ampersand and best does not, so the cases below add a difficulty with or
    // without a leading one.
    const std::string newest = "&difficulty_range=5&";
    const std::string best = "&difficulty_range=5&highscore=true";
    // Without highscore the latest upload comes first; with it the highest score does, and equal
    // scores keep upload order. So a and e, both at 300, give "ea" among the newest and "ae" among
    // the best.
    const std::pair<std::string, std::string> cases[] = {{"&id=me", "ca"},
                                                         {"&gcids[0]=G%3A1&gcids[1]=G3", "eb"},
                                                         {"&gcids[0]=nofriend", ""},
                                                         {newest, "gfedcba"},
                                                         {newest + "difficulty=1", "ea"},
                                                         {newest + "difficulty=2", "gb"},
                                                         {newest + "difficulty=5", "c"},
                                                         {newest + "difficulty=3", "d"},
                                                         {newest + "difficulty=4", "f"},
                                                         {best, "bdaegfc"},
                                                         {best + "&difficulty=1", "ae"},
                                                         {best + "&difficulty=2", "bg"},
                                                         {best + "&difficulty=5", "c"},
                                                         {best + "&difficulty=3", "d"},
                                                         {best + "&difficulty=4", "f"},
                                                         {"&id=me&highscore=true", "ac"},
                                                         {"&id=me&difficulty=5", "c"},
                                                         {"&gcids[0]=G2&gcids[1]=G3&difficulty=1", "e"},
                                                         {"&difficulty=3&difficulty_range=2", ""},
                                                         {"&id=" + percentEncode("' OR 1=1 --"), ""}};
    for (const auto& [query, names] : cases) EXPECT_EQ(namesIn(LIST + query), names) << query;
    // Pages count from 0. With three to a page, the seven names gfedcba split into gfe, dcb and a,
    // so page 1 is dcb.
    EXPECT_EQ(namesIn("limit=3&page=1&revision=1.00"), "dcb");
}

TEST_F(ReplaySite, AnEntryLeadsToItsReplayAndHidesItsOwner) {
    const std::string user = json::parse(post("getid.php", "").body).at("id");
    EXPECT_EQ(user.size(), 32U);
    // Each request hands out a different id, so the second reply must not contain the first.
    EXPECT_THAT(post("getid.php", "").body, Not(HasSubstr(user)));
    // The name decodes to R, an ampersand, a quote and the byte FF. That byte is not valid UTF-8,
    // so the listing must show U+FFFD in its place, or the reply would not be proper JSON.
    upload("id=" + user + "&gcid=Gsecret&score=1200&name=R%26%22%FF");

    const std::string listing = post("list.php", LIST).body;
    EXPECT_THAT(listing, testing::AllOf(Not(HasSubstr(user)), Not(HasSubstr("Gsecret"))));
    const json entry = json::parse(listing).at(0);
    EXPECT_EQ(entry["name"], "R&\"\uFFFD");
    // Comparing the dumped text tells 1200 from 1200.0, which a comparison of numbers would not.
    EXPECT_EQ(entry["score"].dump(), "1200");
    EXPECT_EQ(entry["difficulty"], 2);
    EXPECT_THAT(entry["datetime"].get<std::string>(), testing::MatchesRegex("20..-..-.. ..:..:.."));

    // The listed id opens the replay only with the revision and the path it was uploaded under; a
    // change of either gives 404.
    const std::string id = "&id=" + entry["id"].dump();
    EXPECT_EQ(post("load.php", "revision=1.00" + id).body, DATA);
    EXPECT_EQ(post("load.php", "revision=1.00-trial" + id).status, 404);
    EXPECT_EQ(post("load.php", "revision=1.00" + id, Site::TEST_PATH).status, 404);
}

TEST_F(ReplaySite, AGameIsStoredOnceAndOnlyForItsFirstPlayer) {
    // These fields stand before UPLOAD's and so win over its id, name and data.
    const auto send = [this](const std::string& player, const std::string& name) {
        return post("save.php", "id=" + player + "&name=" + name + "&data=" + percentEncode(ONE_GAME) + '&' + UPLOAD);
    };
    const Reply first = send("me", "a");
    ASSERT_EQ(first.status, 200);
    // The repeated upload gets the first reply again, and its new name b is dropped: the listing
    // at the end shows only a.
    EXPECT_EQ(send("me", "b").body, first.body); // a retry
    const Reply thief = send("you", "Thief");
    EXPECT_EQ(thief.status, 409);
    EXPECT_EQ(json::parse(thief.body).at("result"), "error");
    EXPECT_EQ(namesIn(LIST), "a");
}

TEST_F(ReplaySite, ADatabaseFromBeforeGamesWereKnownKeepsItsReplaysAndStoresEachNewGameOnce) {
    // The site already exists here but must not have opened its database yet, or creating the
    // table would fail. It meets this older file at its first request.
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() + "/replays.db").c_str(), &old), SQLITE_OK);
    // The table has no column for the judge's game. Its two rows hold the same data, so an upgrade
    // that demanded unique games of old rows would lose one or fail.
    ASSERT_EQ(sqlite3_exec(old, R"(
        CREATE TABLE replays (id INTEGER PRIMARY KEY, is_test INTEGER NOT NULL, revision TEXT NOT NULL,
            user_id TEXT NOT NULL, gcid TEXT, name TEXT NOT NULL, difficulty INTEGER NOT NULL, score REAL NOT NULL,
            uploaded INTEGER NOT NULL DEFAULT (strftime('%s', 'now')), data TEXT NOT NULL);
        INSERT INTO replays (is_test, revision, user_id, name, difficulty, score, data)
            VALUES (0, '1.00', 'u', 'old', 2, 5, '{}'), (0, '1.00', 'u', 'older', 2, 5, '{}');
    )",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(old);

    const std::string game = "id=me&name=new&data=" + percentEncode(ONE_GAME) + '&' + UPLOAD;
    const Reply first = post("save.php", game);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(post("save.php", game).body, first.body);
    // Newest first: new, older, old. The second post of the same game added no row.
    EXPECT_EQ(namesIn(LIST), "newolderold");
    // SQLite numbers the first row of an empty table 1, so this loads the row named old and shows
    // that its id survived.
    EXPECT_EQ(post("load.php", "revision=1.00&id=1").body, "{}");
}

TEST_F(ReplaySite, AnAddressMakesThirtyUploadsAnHourAndOthersStillUpload) {
    // The same form can be sent thirty times because the judge names no game for DATA, so none of
    // these counts as a repeat.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(post("save.php", UPLOAD, Site::RELEASE_PATH, "127.0.0.3").status, 200) << i;
    const Reply refused = post("save.php", UPLOAD, Site::RELEASE_PATH, "127.0.0.3");
    EXPECT_EQ(refused.status, 429);
    // The wait is what remains of the hour. The uploads were made moments ago, so it is just under
    // 3600 seconds; the lower bound leaves the test 100 seconds to run.
    EXPECT_GT(refused.retryAfter, 3500);
    EXPECT_LE(refused.retryAfter, 3600);
    EXPECT_EQ(post("save.php", UPLOAD, Site::RELEASE_PATH, "127.0.0.4").status, 200);
    // Thirty from the first address and one from the second; the refused upload left no row.
    EXPECT_EQ(json::parse(post("list.php", LIST).body).size(), 31U);
}

TEST_F(ReplaySite, TheTestPathHasReplaysOfItsOwn) {
    ASSERT_EQ(post("save.php", UPLOAD, Site::TEST_PATH).status, 200);
    EXPECT_EQ(json::parse(post("list.php", LIST, Site::TEST_PATH).body).size(), 1U);
    EXPECT_EQ(post("list.php", LIST).body, "[]");
}

TEST_F(ReplaySite, RefusesBadRequestsAndStoresNothing) {
    // Each of these must be turned away with a 4xx status. In the fourth, limit=0 stands before
    // the limit in LIST and so is the one that counts.
    std::vector<Reply> replies{
        post("save.php", ""), post("load.php", "revision=1.00&id=1"), post("load.php", "revision=1.00&id=x"),
        post("list.php", "limit=0&" + LIST), post("list.php", LIST + "&difficulty=9"),
        // Every row passed over is read: a listing goes no deeper than ten thousand.
        post("list.php", "limit=100&page=101&revision=1.00"), post("drop.php", LIST), get("/ombrax_replay/list.php")};
    // Each fault is put in front of a good upload and overrides one of its fields, so nothing else
    // can be the cause of the refusal. The long run of brackets tests deep nesting, and the pad
    // pushes the body past MAX_BODY_BYTES.
    const std::string faults[] = {"id=",
                                  "score=nan",
                                  "score=-1",
                                  "score=12x",
                                  "score=100.5",
                                  "difficulty=6",
                                  "data={}",
                                  "data={\"header\":1}",
                                  "data={\"stage1\":{\"header\":{}}}",
                                  "data=[{\"header\":{}}]",
                                  "data={\"header\":{},\"cut\":[1,",
                                  "data=" + std::string(200'000, '['),
                                  "pad=" + std::string(Site::MAX_BODY_BYTES, 'x')};
    for (const std::string& fault : faults)
        replies.push_back(post("save.php", std::string(fault).append("&").append(UPLOAD)));
    for (const Reply& reply : replies) {
        // The number printed on failure is the reply's place in the list. The first eight are the
        // requests above, so 8 is the fault "id=" and 13 is "difficulty=6".
        EXPECT_EQ(reply.status / 100, 4) << &reply - replies.data();
        EXPECT_EQ(json::parse(reply.body).at("result"), "error") << &reply - replies.data();
        EXPECT_FALSE(json::parse(reply.body).value("reason", "").empty()) << &reply - replies.data();
    }
    EXPECT_EQ(post("save.php", "difficulty=6&" + UPLOAD).body,
              R"({"reason":"the form's difficulty is missing or out of bounds","result":"error"})");
    // The encoded {} reaches the judge, and the judge's own refusal comes back as the reason.
    const Reply refused = post("save.php", "data=%7B%7D&" + UPLOAD);
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(refused.body, R"({"reason":"not a game","result":"error"})");
    EXPECT_EQ(namesIn(LIST), "");
}

TEST_F(ReplaySite, ALongNameIsCutWhereTheListCutsItAndNofriendIsNobody) {
    std::string name;
    for (int i = 0; i < 90; ++i) name += "\u9f8d";
    name = json::parse('"' + name + '"').get<std::string>(); // 90 dragons, three bytes each
    upload("name=" + percentEncode(name) + "&gcid=nofriend");
    // The judge is told the full name of 270 bytes; only the listing shortens it.
    EXPECT_EQ(claimedNames.back(), name);
    // The cut falls after 64 characters, not 64 bytes: 64 times 3 is 192 bytes, so no character is
    // split.
    EXPECT_EQ(namesIn(LIST), name.substr(0, 64 * 3));
    // The replay was uploaded with this very gcid, yet asking for it finds nothing, alone or
    // beside another.
    EXPECT_EQ(namesIn(LIST + "&gcids[0]=nofriend"), "");
    EXPECT_EQ(namesIn(LIST + "&gcids[0]=nofriend&gcids[1]=G"), "");
}

TEST_F(ReplaySite, MangledRequestsNeverFaultIt) {
    // The fixed seed makes every run mangle the same bytes, so a failure can be repeated.
    std::mt19937 random(7);
    const std::pair<std::string, std::string> seeds[] = {{"save.php", UPLOAD},
                                                         {"list.php", LIST + "&gcids[0]=a&difficulty=2&highscore=true"},
                                                         {"load.php", "revision=1.00&id=1"}};
    for (int round = 0; round < 200; ++round) {
        // The seeds are copied, so each round spoils three bytes of a good request and damage does
        // not pile up.
        for (auto [file, body] : seeds) {
            for (int i = 0; i < 3; ++i) {
                const std::size_t at = random() % body.size();
                body[at] = static_cast<char>(random());
            }
            const Reply reply = post(file, body);
            // Success and refusal are both fine here; only a server error or a body that is not
            // JSON fails.
            ASSERT_LT(reply.status, 500) << body;
            ASSERT_TRUE(json::accept(reply.body)) << body;
        }
    }
}

TEST_F(ReplaySite, ABrokenDatabaseIsSetAsideWholeAndAFreshOneServes) {
    const std::string rubbish(4096, 'x');
    // Written before the site's first request, so the site finds 4096 bytes that are no SQLite
    // database when it opens the file. It must move them aside unchanged and start afresh.
    platform::writeFile(folder.path() + "/replays.db", rubbish);
    EXPECT_EQ(post("save.php", UPLOAD).status, 200);
    EXPECT_EQ(get("/howto/").status, 200);
    EXPECT_EQ(platform::readFile(folder.path() + "/replays.db.broken-1"), rubbish);
}

TEST_F(ReplaySite, ASoundDatabaseThatCannotBeWrittenIsNotSetAside) {
    upload("");
    const std::string file = folder.path() + "/replays.db";
    // Not the file's fault: SQLite cannot make its journal where a folder stands.
    std::filesystem::create_directory(file + "-journal");
    // A second store on the same file meets the blocked journal. Its save must throw and leave the
    // file under its own name, since the data in it is still good.
    ReplayStore reopened(file);
    EXPECT_THROW(reopened.save({.revision = "1.00"}, {.userId = "u", .name = "m", .data = DATA}), std::runtime_error);
    std::filesystem::remove(file + "-journal");
    EXPECT_FALSE(std::filesystem::exists(file + ".broken-1"));
    EXPECT_EQ(namesIn(LIST), "n");
}

TEST_F(ReplaySite, ThePreviewEscapesItsText) {
    // The text decodes to a = <script>&, and must reach the page as entities so that a browser
    // shows it and does not run it.
    EXPECT_THAT(get("/gamecenter_test/_get.php?hoge=a+%3D+%3Cscript%3E%26").body,
                HasSubstr("<pre>a = &lt;script&gt;&amp;</pre>"));
}

TEST_F(ReplaySite, ServesEverythingThatItsPagesNameAndNothingOutsideTheAssets) {
    const std::regex reference("(?:src|href)=\"([^\"]*)\"");
    for (const std::string_view page : {"/howto/?ref=app", "/app/ombrax", "/store/"}) {
        // The iterator below points into this string, so it needs a name that outlives the loop.
        const std::string source = get(page).body;
        EXPECT_THAT(source, HasSubstr("<title>Ombrax"));
        for (std::sregex_iterator found(source.begin(), source.end(), reference), end; found != end; ++found) {
            EXPECT_EQ(get(found->str(1)).status, 200) << found->str(1);
        }
    }
    platform::writeFile(folder.path() + "/private.html", "private");
    // The file is written first, so the 404 cannot be put down to a file that is not there.
    EXPECT_EQ(get("/../../../../../../../../../.." + folder.path() + "/private.html").status, 404);
}

} // namespace
} // namespace services

namespace services {
namespace {

// Holds the first judgement, lets others queue behind it, then checks the order in which they are
// judged. Address A may have three claims in the pool; its fourth is turned away.
TEST(Judges, AnAddressWaitsBehindItselfAndNotBehindOthers) {
    std::mutex mutex;
    std::vector<std::string> judged;
    std::promise<void> release;
    // Every judgement waits on this one gate. Once it is opened it stays open, so later ones pass
    // straight through.
    const std::shared_future<void> released = release.get_future().share();
    JudgePool pool(
        [&](const Claim& claim) {
            released.wait();
            const std::lock_guard lock(mutex);
            judged.emplace_back(claim.name);
            return Verdict{};
        },
        1, 64);
    // The threads keep references to these claims, and a deque leaves its elements in place when
    // it grows at the end; a vector could move them.
    std::deque<Claim> claims;
    std::vector<std::future<JudgePool::Outcome>> outcomes;
    const auto send = [&](std::string_view name, const std::string& address) {
        const Claim& claim = claims.emplace_back(Claim{.name = name});
        // judge blocks until there is an outcome, so each call needs its own thread. The address
        // is copied because the string passed in may be gone before the thread reads it.
        auto outcome = std::async(std::launch::async, [&pool, &claim, address] { return pool.judge(claim, address); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // in the order sent
        return outcome;
    };
    for (const auto& [name, address] : {std::pair{"a1", "A"}, {"a2", "A"}, {"a3", "A"}}) {
        outcomes.push_back(send(name, address));
    }
    std::future<JudgePool::Outcome> overShare = send("a4", "A");
    // The gate is still closed, so an answer now can only mean that the claim was refused without
    // queueing.
    ASSERT_EQ(overShare.wait_for(std::chrono::seconds(1)), std::future_status::ready);
    const JudgePool::Outcome refused = overShare.get();
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->status, 503);
    EXPECT_GT(refused.refusal->retryAfter, 0);
    outcomes.push_back(send("b1", "B"));
    // Opened only after b1 has joined the queue, or there would be no order to test.
    release.set_value();
    for (auto& outcome : outcomes) EXPECT_FALSE(outcome.get().refusal);
    // Once every outcome is in, nothing writes to the list, so it is read without the lock. b1
    // came after a3 but goes ahead of it, because A had two claims judged before it.
    EXPECT_EQ(judged, (std::vector<std::string>{"a1", "a2", "b1", "a3"}));
}

} // namespace
} // namespace services
