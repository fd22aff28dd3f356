#include "platform/node.hpp"
#include "platform/scheduler.hpp"
#include "platform/textwrap.hpp"
#include "platform/utf8.hpp"

#include <gmock/gmock.h>

#include <array>

namespace platform {
namespace {

using testing::ElementsAre;

void expectBox(Box actual, Box expected) {
    for (const auto edge : {&Box::l, &Box::t, &Box::r, &Box::b}) EXPECT_NEAR(actual.*edge, expected.*edge, 1e-9);
}

// Every character is ten units wide.
struct TypewriterFont : Font {
    [[nodiscard]] double lineHeight() const override { return 12; }
    [[nodiscard]] double size() const override { return 10; }
    [[nodiscard]] double ascent() const override { return 9; }
    [[nodiscard]] double advance(char32_t, char32_t) const override { return 10; }
};

struct OneSheet : Assets {
    const Picture& picture(std::string_view) override { return sheet; }
    const Font& font(std::string_view, double) override { return typewriter; }
    void keepReady(std::span<const std::string_view>) override {}
    [[nodiscard]] std::vector<std::string> missing() const override { return {}; }
    [[nodiscard]] std::optional<std::string> read(std::string_view) const override { return {}; }

    Picture sheet{"sheet.png", 20, 16};
    TypewriterFont typewriter;
};

TEST(Node, TurnsClockwiseAndScalesAboutItsReferencePointWithinItsGroups) {
    Group outer;
    outer.setPosition({100, 50});
    outer.setScale(2);
    auto& bar = outer.add<Rect>(20, 4, WHITE);
    expectBox(bar.contentBounds(), {80, 46, 120, 54});

    bar.setReferencePoint(ReferencePoint::CenterLeft);
    bar.xScale = 0.5;
    bar.rotation = 90;
    expectBox(bar.contentBounds(), {96, 50, 104, 70});
}

TEST(Node, AGroupsReferencePointIsMeasuredOnceFromItsLeaves) {
    Group group;
    group.add<Group>().setPosition({-500, -500});
    group.add<Rect>(Box{10, 10, 30, 50}, WHITE);
    group.setReferencePoint(ReferencePoint::BottomRight);
    expectBox(group.contentBounds(), {-20, -40, 0, 0});

    group.add<Rect>(Box{30, 10, 40, 50}, WHITE);
    expectBox(group.contentBounds(), {-20, -40, 10, 0});
}

TEST(Node, LeavesItsGroupWhicheverDiesFirst) {
    Group survivor;
    Group first;
    auto group = std::make_unique<Group>();
    auto middle = std::make_unique<Group>();
    for (Group* child : {&survivor, middle.get(), &first}) group->insert(*child);
    group->insert(survivor);
    middle.reset();
    EXPECT_EQ(group->firstChild(), &first);
    EXPECT_EQ(first.nextSibling(), &survivor);
    EXPECT_EQ(survivor.previousSibling(), &first);

    const Weak<Node> owned = group->add<Group>();
    group.reset();
    EXPECT_FALSE(owned);
    EXPECT_EQ(survivor.parent(), nullptr);
}

TEST(Sprite, ShowsTheCellOfItsFrameAndCyclesOnTheClock) {
    static constexpr std::array CELLS{3, 0, 2};
    const SpriteSheet sheet{
        .frameWidth = 10, .frameHeight = 8, .frameCount = 3, .columns = 2, .time = 150, .cells = CELLS};
    OneSheet assets;
    Scheduler scheduler;
    Sprite sprite(assets, sheet);
    expectBox(sprite.source(), {10, 8, 20, 16});
    sprite.currentFrame = 99;
    expectBox(sprite.source(), {0, 8, 10, 16});

    sprite.currentFrame = 1;
    sprite.play(scheduler);
    std::string frames;
    for (int i = 0; i < 9; ++i) {
        scheduler.advance();
        frames += std::to_string(sprite.currentFrame);
    }
    EXPECT_EQ(frames, "112223331");
}

TEST(Text, IsAsWideAsItsLongestLineAndKeepsItsReferencePoint) {
    const TypewriterFont font;
    Text text(font, "a");
    text.setReferencePoint(ReferencePoint::TopRight);
    text.setText("ab\n\u00e9\u3042\U0001F409\nc");
    expectBox(text.contentBounds(), {-30, 0, 0, 36});
}

TEST(Text, WrapsAtBlanksAndInsideOverlongWords) {
    EXPECT_THAT(wrapText(TypewriterFont(), "ab cd ef\n\nabcd\u00e9fg", 50),
                ElementsAre("ab cd", "ef", "", "abcd\u00e9", "fg"));
}

TEST(Utf8, EachBadByteReadsAsOneReplacementCharacter) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"\x80z", U"\uFFFDz"},
        {"\xE3\x81", U"\uFFFD\uFFFD"},
        {"\xC3z", U"\uFFFDz"},
        {"\xC0\x80", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xFF\xE3\x81\x82", U"\uFFFD\u3042"},
    };
    for (const auto& [bytes, expected] : cases) {
        std::u32string read;
        forEachCodePoint(bytes, [&](char32_t code, char32_t) { read += code; });
        EXPECT_EQ(read, expected);
    }
}

} // namespace
} // namespace platform
