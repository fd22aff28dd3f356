/*
 * Checks the text helpers, which format numbers, split and filter strings, and the log with its
 * on-screen box. Log tests write through a Logger made by Log::create and compare the exact lines,
 * tabs included, that arrive at the console, the browser or the box.
 */
#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/arrayutil.hpp"
#include "lib/util/logbox.hpp"
#include "lib/util/stringutil.hpp"
#include "platform/headless/headless.hpp"
#include "platform/widgets.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace ombrax {
namespace {

using testing::ElementsAre;

TEST(Text, NumbersHaveFourteenDigits) {
    // The product is slightly above 110 in binary; fourteen significant digits hide the
    // difference.
    EXPECT_EQ(numberText(100 * 1.1), "110");
    EXPECT_EQ(numberText(1234567890123), "1234567890123");
    EXPECT_EQ(numberText(1.0 / 3), "0.33333333333333");
    EXPECT_EQ(multiplierText(3), "3.0");
    EXPECT_EQ(multiplierText(2.5), "2.5");
    EXPECT_EQ(zeroPrefix(7, 2), "07");
    EXPECT_EQ(zeroPrefix(123, 2), "123");
}

TEST(Text, SplittingAndFilters) {
    // Each character of the second argument separates on its own, and empty pieces between
    // neighbouring separators are dropped.
    EXPECT_THAT(split(": a::b c ", ": "), ElementsAre("a", "b", "c"));
    EXPECT_EQ(join(std::vector{"a", "b", "c"}, "-"), "a-b-c");
    // Only the line feed goes; the carriage return stays.
    EXPECT_EQ(exclusionCRLF("a\r\nb"), "a\rb");
    EXPECT_EQ(exclusionURL("see  https://a.example/x?y=1 and httpd"), "see  and httpd");
    // The spaces on both sides go with the tag, which joins the words, while a # followed by a
    // space is no tag.
    EXPECT_EQ(exclusionHashTag("won #ombrax1  today # 1"), "wontoday # 1");
    EXPECT_EQ(exclusionAtAccount("@rider hello"), "hello");
}

TEST(Text, ColoursCountFromOne) {
    EXPECT_EQ(getColor(1), (platform::Color{179, 222, 255}));
    EXPECT_EQ(getColor(5), platform::Color::grey(16));
}

TEST(Log, WritesWhatTheThresholdLetsThrough) {
    platform::HeadlessSystem system;
    Log log(system, LogLevel::Warn, "");
    // The threshold Warn drops info. Arguments are joined without separators, the level sets the
    // indentation, and JSON is written as a table whose array entries count from 1.
    const Logger logger = log.create("lib.x");
    logger.info("silent");
    logger.warn("life ", 2, " ", true);
    logger.error(nlohmann::json{{"a", {"x\"y"}}});
    EXPECT_THAT(system.console, ElementsAre("\t\t[warn][lib.x] life 2 true",
                                            "\t\t\t[error][lib.x] {\n\ta = {\n\t\t1 = \"x\\\"y\",\n\t},\n}"));
}

TEST(Log, SeparatorsPassAnyThreshold) {
    platform::HeadlessSystem system;
    Log log(system, LogLevel::None, "");
    log.create("lib.x").sep(2);
    EXPECT_THAT(system.console, ElementsAre("\n", "\n"));
}

TEST(Log, PreviewsWorkWhileItIsSilent) {
    platform::HeadlessSystem system;
    Log log(system, LogLevel::None, "http://preview.example");
    // The text is the same table form, URL-encoded: line ends become %0D%0A, tabs %09 and spaces a
    // plus sign.
    log.create("lib.x").webpreview(nlohmann::json{{"a", 1}});
    EXPECT_THAT(system.openedUrls,
                ElementsAre("http://preview.example/gamecenter_test/_get.php?hoge=%7B%0D%0A%09a+%3D+1%2C%0D%0A%7D"));
}

TEST(Log, TheBoxCollectsLinesUntilItsIconEmptiesIt) {
    platform::Headless host({480, 320});
    Log log(host.system, LogLevel::Debug, "");
    LogBox shown(host.platform(), log);
    host.display.stage.insert(shown);
    log.create("a").debug("b");
    // Each line in the box follows a line feed and lacks the console's tabs, hence the leading \n.
    EXPECT_EQ(shown.box().text(), "\n[debug][a] b");
    host.press("Icon.png");
    EXPECT_EQ(shown.box().text(), "");
}

} // namespace
} // namespace ombrax
