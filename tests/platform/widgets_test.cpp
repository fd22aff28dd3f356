/*
 * Runs tables, text boxes, web popups and the local game network on a headless 480 by 320 host and
 * judges them by the text on the display and by the calls they make back. Input goes in as
 * touches, wheel turns or HTTP answers, and time passes through host.step(), so that callbacks and
 * animations come at known frames. Storage belongs to the host and outlives the network object;
 * building a second one on it stands for the program's next run.
 */
#include "platform/headless/headless.hpp"
#include "platform/html.hpp"
#include "platform/tableview.hpp"
#include "platform/textwrap.hpp"
#include "platform/webpopup.hpp"
#include "platform/widgets.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public testing::Test {
protected:
    // Leaves the finger down, so that a test can look at the table before lift(). Points are
    // worked out from the start: -80 over two frames from y 130 gives 90 and 50. A distance of 0
    // holds the finger still for that many frames.
    void drag(Point from, double distance, int frames) {
        host.touch({1, TouchPhase::Began, from.x, from.y});
        for (int i = 1; i <= frames; ++i) {
            host.touch({1, TouchPhase::Moved, from.x, from.y + distance * i / frames});
            host.step();
        }
    }
    void lift(Point at) { host.touch({1, TouchPhase::Ended, at.x, at.y}); }
    [[nodiscard]] bool shows(std::string_view text) const { return host.display.find(text) != nullptr; }

    Headless host{{480, 320}};
    const Font& font = host.assets.font("system", 12);
};

// The table covers x 200 to 400 and y 44 to 144, and a row's top is at 44 + 40 * index - offset.
// The test owns the table and the stage merely shows it; as a member of the derived class it is
// destroyed before the host.
class Table : public Widgets {
protected:
    Table() {
        host.display.stage.insert(*table);
        table->setPosition({200, 44});
        table->setRows(10, [this](const TableView::Row& row) {
            row.view.add<Text>(font, "row " + std::to_string(row.index)).setPosition({50, row.height / 2});
        });
        table->onRowTouch = [this](const TableView::Row& row, TableView::Phase phase) {
            row.background.fillColor = WHITE;
            lit = &row.background;
            heard.emplace_back(row.index, phase);
        };
    }

    using enum TableView::Phase;
    std::unique_ptr<TableView> table = std::make_unique<TableView>(
        host.platform(), TableView::Layout{.width = 200, .height = 100, .rowHeight = 40, .bottomMargin = 16});
    std::vector<std::pair<std::size_t, TableView::Phase>> heard;
    const Rect* lit = nullptr;
};

TEST_F(Table, ReportsTapsAndLongPressesOnTheRowUnderTheFinger) {
    table->scrollTo(130);
    EXPECT_FALSE(shows("row 1"));
    ASSERT_TRUE(host.press("row 4"));
    // Screen y 45 is 45 - 44 + 130 = 131 in the table, inside row 3 (120 to 160). After 30 still
    // frames the row gets Release in place of Tap.
    drag({300, 45}, 0, 30);
    lift({300, 45});
    EXPECT_THAT(heard, ElementsAre(std::pair(4, Press), std::pair(4, Tap), std::pair(3, Press), std::pair(3, Release)));
}

TEST_F(Table, ADragScrollsInsteadOfChoosingAndAFlickStopsAtTheEnd) {
    drag({300, 130}, -80, 2);
    EXPECT_EQ(table->offset(), 80);
    // The drag has taken back the highlight that Press gave the row.
    EXPECT_EQ(lit->fillColor.a, 0);
    lift({300, 50});
    host.step(120);
    // The furthest offset, 316: ten rows and the bottom margin, less the height in view.
    EXPECT_EQ(table->offset(), 10 * 40 + 16 - 100);
    EXPECT_THAT(heard, ElementsAre(std::pair(2, Press)));
}

TEST_F(Table, TheWheelScrollsOnlyWhatItPointsAt) {
    host.display.onWheel.emit({100, 80}, -1);
    EXPECT_EQ(table->offset(), 0);
    host.display.onWheel.emit({300, 80}, -1);
    EXPECT_GT(table->offset(), 0);
}

TEST_F(Table, AListenerMayDestroyIt) {
    table->onRowTouch = [this](const TableView::Row&, TableView::Phase phase) {
        // Destroys the table from inside its own callback, and this function with it, so nothing
        // captured may be used after the reset. The step that follows checks that the next frame
        // does not reach for the table.
        if (phase == Tap) table.reset();
    };
    host.press("row 0");
    host.step();
    EXPECT_FALSE(table);
}

TEST_F(Widgets, ATextBoxJoinsWhatIsAppendedAndFollowsItsEnd) {
    TextBox box(host.platform(), {30, 0, 480, 60}, {});
    host.display.stage.insert(box);
    box.append("first");
    for (int i = 0; i < 20; ++i) box.append("\nline ");
    // Has to continue the unfinished "line " so that the two read as one text.
    box.append("end");
    EXPECT_TRUE(shows("line end"));
    EXPECT_FALSE(shows("first"));
    box.setText("anew");
    EXPECT_TRUE(shows("anew"));
}

TEST_F(Widgets, FittedTextStaysOneLineWithinItsWidth) {
    EXPECT_EQ(fitText(font, "a\nb", 100), "a b");
    // A run with no space to break at, and bytes that are not valid UTF-8. The width limit covers
    // the dots as well.
    for (const std::string& text : {std::string(500, 'W'), std::string(500, '\xFF')}) {
        EXPECT_THAT(fitText(font, text, 100), testing::EndsWith("..."));
        EXPECT_LE(font.measure(fitText(font, text, 100)), 100);
    }
}

class Popup : public Widgets {
protected:
    // Replaces an earlier popup, if there is one. The check records what it is asked, with "error"
    // for a failed load, and answers false to an error or the close address, upon which the popup
    // closes.
    void open(const std::string& url) {
        popup.emplace(host.platform(), Box{20, 50, 460, 290}, url, [this](const WebPopup::Request& request) {
            checked.push_back(request.errorMessage.empty() ? request.url : "error");
            return request.errorMessage.empty() && !request.url.starts_with(WebPopup::CLOSE_ADDRESS);
        });
    }

    std::optional<WebPopup> popup;
    std::vector<std::string> checked;
};

TEST_F(Popup, FollowsLinksThroughTheCheckUntilTheCloseAddress) {
    open("http://host/howto/?ref=app");
    host.http.answer(
        "<title>no</title><h1>One &amp;\n two</h1><script>no</script><ol><li>go <a href=../next>on</a></ol>");
    EXPECT_TRUE(shows("One & two"));
    EXPECT_TRUE(shows("1."));
    EXPECT_FALSE(shows("no"));
    ASSERT_TRUE(host.press("on"));
    host.http.answer("<a href='popup:close'>Done</a>");
    EXPECT_FALSE(shows("One & two"));
    ASSERT_TRUE(host.press("Done"));
    EXPECT_FALSE(popup->isOpen());
    // The link ../next is resolved against the directory /howto/, and the first address's query is
    // dropped.
    EXPECT_THAT(checked, ElementsAre("http://host/howto/?ref=app", "http://host/next", "popup:close"));
}

TEST_F(Popup, ClosesOnEveryKindOfLoadError) {
    host.http.responder = [](const HttpRequest& request) {
        return HttpResponse{.isError = request.url == "http://down/", .status = 404};
    };
    // Paths that leave the asset folder, by a leading slash or by climbing, fail just as an absent
    // file does. Each address passes through the check once before its error is reported.
    for (const std::string url : {"http://down/", "http://host/absent", "file:///etc/passwd", "asset:////etc/passwd",
                                  "asset:///../../../../../../../../etc/passwd", "asset:///absent.html"}) {
        checked.clear();
        open(url);
        host.step();
        EXPECT_THAT(checked, ElementsAre(url, "error"));
        EXPECT_FALSE(popup->isOpen());
    }
}

TEST_F(Popup, FetchesAPictureOnceAndMakesRoomForIt) {
    open("http://host/a/page");
    host.http.answer("<p><img src=p.png><img src=p.png></p><p>below");
    const double before = host.display.find("below")->y;
    EXPECT_EQ(host.http.requests.at(1).url, "http://host/a/p.png");
    host.http.answer(*host.assets.read("asset_ui/pages/item_RED.png"));
    // One answer serves both pictures. The text is looked up again rather than kept, as a new
    // layout may replace its node.
    EXPECT_EQ(host.display.find("below")->y, before + 96);
    EXPECT_EQ(host.http.requests.size(), 2U);
}

TEST_F(Popup, ShowsTheShippedHowToPageWithoutANetwork) {
    open(std::string(WebPopup::ASSET_ADDRESS) + "pages/howto.html");
    EXPECT_TRUE(shows("Controls"));
    EXPECT_THAT(host.http.requests, IsEmpty());
    EXPECT_THAT(host.missing(), IsEmpty());
}

TEST_F(Popup, KeepsAFullStopOnTheLineOfTheBoldWordBeforeIt) {
    std::string thin; // grows by a thin letter, so that one of them leaves too little room for the stop
    for (int count = 0; count < 140; ++count) {
        open("http://host/");
        host.http.answer("<p>" + thin + " <b>Space</b>.</p>");
        const Node* stop = host.display.find(".");
        const Node* bold = host.display.find("Space");
        ASSERT_TRUE(stop && bold);
        // At some count the bold word still fits and the stop does not. A break between the two
        // would put the stop at the start of the next line, with a larger top and a smaller left,
        // so both have to move down together.
        EXPECT_EQ(stop->contentBounds().t, bold->contentBounds().t) << count;
        EXPECT_GT(stop->contentBounds().l, bold->contentBounds().l) << count;
        thin += 'i';
    }
}

TEST_F(Popup, SurvivesRubbish) {
    std::string nested;
    for (int i = 0; i < 2000; ++i) nested += "<ul><li><b><img align=left width=9999>\xFF";
    // The page with the NUL needs its length given, because a plain literal would end at that
    // first character. The others try 2000 unclosed levels, a word with no place to break, and
    // nothing at all.
    for (const std::string& page : {nested, std::string(20'000, 'W'), std::string("\0<", 2), std::string()}) {
        open("http://host/");
        host.http.answer(page);
        EXPECT_TRUE(popup->isOpen());
    }
}

// Cases from RFC 3986, section 5.4.
TEST(Html, ResolvesReferences) {
    // Relative paths start from /b/c/, as the last segment, d;p, is dropped, and surplus ".." stop
    // at the root. An empty reference keeps the base's query, and dots after a "?" are left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"g:h", "g:h"},        {"g", "http://a/b/c/g"},      {"/g", "http://a/g"},
        {"//g", "http://g"},   {"?y", "http://a/b/c/d;p?y"}, {"", "http://a/b/c/d;p?q"},
        {"..", "http://a/b/"}, {"../../../g", "http://a/g"}, {"g?y/../x", "http://a/b/c/g?y/../x"}};
    for (const auto& [reference, address] : cases)
        EXPECT_EQ(html::resolveAddress("http://a/b/c/d;p?q", reference), address);
}

class Network : public Widgets {
protected:
    // As a new run would, on the same storage.
    void signIn() {
        // Destroys the earlier network first, so what the new one knows has to come from
        // host.storage.
        network.emplace(host.platform());
        bool isSignedIn = false;
        // Stays in scope until after the step, in which the callback writes to the local
        // isSignedIn.
        const Handle request =
            network->init("", {{"a", "Alpha", "Do a."}, {"b", "Beta", "Do b."}}, [&](bool is) { isSignedIn = is; });
        EXPECT_FALSE(isSignedIn);
        host.step();
        EXPECT_TRUE(isSignedIn);
    }

    std::vector<std::string> earned() {
        std::vector<std::string> identifiers;
        const Handle request = network->loadAchievements([&](const auto& list) {
            for (const auto& entry : list) identifiers.push_back(entry.identifier);
        });
        host.step();
        return identifiers;
    }

    std::optional<LocalGameNetwork> network;
};

TEST_F(Network, KeepsAchievementsAndShowsEachBannerOnceInTurn) {
    signIn();
    for (const char* identifier : {"b", "a", "b"}) network->unlockAchievement(identifier, 100, true);
    // The checks fall 100, 300 and 500 frames after the unlocks. The repeated "b" earns no second
    // banner, so the last check finds neither title.
    for (const std::string_view title : {"Beta", "Alpha", ""}) {
        host.step(100);
        EXPECT_EQ(shows("Alpha"), title == "Alpha");
        EXPECT_EQ(shows("Beta"), title == "Beta");
        host.step(100);
    }
    signIn();
    EXPECT_THAT(earned(), ElementsAre("a", "b"));
    network->showAchievements();
    EXPECT_TRUE(shows("2 of 2"));
    network->resetAchievements();
    signIn();
    EXPECT_THAT(earned(), IsEmpty());
}

TEST_F(Network, HeldBannersWaitInTurnUntilTheyAreLetGo) {
    signIn();
    network->holdBanners(true);
    network->unlockAchievement("a", 100, true);
    host.step(300);
    EXPECT_FALSE(shows("Alpha"));
    network->holdBanners(false);
    host.step(30);
    EXPECT_TRUE(shows("Alpha"));

    network->unlockAchievement("b", 100, true);
    network->holdBanners(true); // the banner on the screen runs its course; the next waits
    host.step(100);
    EXPECT_TRUE(shows("Alpha"));
    host.step(300);
    EXPECT_FALSE(shows("Alpha") || shows("Beta"));
    network->holdBanners(false);
    host.step(30);
    EXPECT_TRUE(shows("Beta"));
}

TEST_F(Network, RanksScoresAcrossRunsInAViewThatHoldsTheTouches) {
    signIn();
    for (const double score : {900.0, 1234567.4, 20000.0}) network->setHighScore("full", score);
    network->setHighScore("trial", 777);
    signIn();
    int leaked = 0;
    const Handle leak = host.display.onTouch.listen([&](const TouchEvent&) { ++leaked; });
    network->showLeaderboard("full", "AllTime");
    ASSERT_TRUE(shows("1,234,567") && shows("20,000") && shows("900"));
    // Set out of order, the scores stand highest first after the reload, and the fraction of
    // 1234567.4 is not shown.
    EXPECT_LT(host.display.find("1,234,567")->contentBounds().t, host.display.find("20,000")->contentBounds().t);
    EXPECT_FALSE(shows("777"));
    drag({5, 5}, 100, 2);
    lift({5, 105});
    ASSERT_TRUE(host.press("Close"));
    EXPECT_FALSE(shows("900"));
    EXPECT_EQ(leaked, 0);
}

TEST_F(Network, PassesOverWhatHasTheWrongShapeInItsBox) {
    // Entries are dropped singly: "a" stands between a number and an object and is kept, and 55
    // counts despite its numeric date. A second rank, "2", would mean that another score, such as
    // 1e300, had slipped through.
    host.storage.boxes["gameNetwork"] =
        R"({"achievements": [7, "a", {}], "leaderboards": {"x": 3, "full": [1, {"score": "9"}, {"score": 1e300}, {"score": 55, "date": 1}]}})";
    signIn();
    EXPECT_THAT(earned(), ElementsAre("a"));
    network->showLeaderboard("full", "AllTime");
    EXPECT_TRUE(shows("55"));
    EXPECT_FALSE(shows("2"));
}

TEST_F(Network, KeepsOnlyWhatASaveWouldHaveKept) {
    json box = {{"achievements", json::array()}, {"leaderboards", json::object()}};
    for (int i = 0; i < 1000; ++i) {
        box["achievements"].push_back("a" + std::to_string(i));
        box["leaderboards"]["full"].push_back({{"score", i}, {"date", ""}});
        box["leaderboards"]["board" + std::to_string(i)] = json::array();
    }
    host.storage.boxes["gameNetwork"] = box.dump();
    signIn();
    // Makes the network write its box, so that what it kept on loading can be read back. b is not
    // among the stored names, so 256 of those and b make 257.
    network->unlockAchievement("b", 100, false);

    const json saved = json::parse(host.storage.boxes["gameNetwork"]);
    EXPECT_EQ(saved["achievements"].size(), 257U);
    const json& best = saved["leaderboards"]["full"];
    ASSERT_EQ(best.size(), 25U);
    EXPECT_EQ(best.front()["score"], 999);
    // Stored in rising order, the scores are saved from the top: 999 down to 975 makes 25.
    EXPECT_EQ(best.back()["score"], 975);
    // "full" sorts after the thousand "board" names in a json object, so keeping the first sixteen
    // by name would have lost it.
    EXPECT_LE(saved["leaderboards"].size(), 16U);
}

} // namespace
} // namespace platform
