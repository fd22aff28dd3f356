// Pixels from the real renderer, offscreen, at two pixels a unit.

#include "platform/chrome.hpp"
#include "platform/desktop/window.hpp"
#include "platform/headless/headless.hpp"
#include "platform/transform.hpp"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <filesystem>

namespace platform {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t NOTHING = 0xFF000000;

int channel(std::uint32_t pixel, int shift) {
    return static_cast<int>(pixel >> shift & 0xFF);
}

MATCHER_P(IsColor, expected, "") {
    *result_listener << std::hex << arg;
    const auto isNear = [&](int shift) { return std::abs(channel(arg, shift) - channel(expected, shift)) <= 2; };
    return isNear(0) && isNear(8) && isNear(16);
}

class Render : public testing::Test {
protected:
    Render() { std::filesystem::create_directory_symlink(assetFolder() + "/fonts", folder.path() + "/fonts"); }

    // Upright stripes of equal width, or level ones of equal height, in colours that are not premultiplied.
    void paint(const std::string& path, int width, int height, std::vector<std::uint32_t> stripes,
               bool isLevel = false) {
        Bitmap bitmap(width, height);
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
            bitmap.pixels[i] =
                isLevel ? stripes[i / width * stripes.size() / height] : stripes[i % width * stripes.size() / width];
        }
        const SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), width, height, 32, bitmap.pitch(), BITMAP_FORMAT));
        const std::string file = folder.path() + '/' + path;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        ASSERT_EQ(path.ends_with(".jpg") ? IMG_SaveJPG(surface.get(), file.c_str(), 100)
                                         : IMG_SavePNG(surface.get(), file.c_str()),
                  0);
    }

    Image& show(Group& group, std::string_view path, Point at) {
        auto& image = group.add<Image>(headless.assets.picture(path));
        image.setPosition(at);
        return image;
    }

    void keepReady(std::vector<std::string_view> prefixes) { headless.assets.keepReady(prefixes); }

    TemporaryFolder folder;
    Headless headless{{480, 320}, {.assetFolder = folder.path()}};
    Group& stage = headless.display.stage;
};

TEST_F(Render, TransformsNestAndMasksClip) {
    paint("flag.png", 40, 20, {RED, GREEN});
    auto& turned = stage.add<Group>();
    turned.setPosition({100, 100});
    turned.rotation = 90;
    show(turned, "flag.png", {30, 0}).xScale = 2;
    show(stage, "flag.png", {200, 100}).xScale = -1;
    auto& masked = stage.add<Group>();
    masked.setPosition({300, 100});
    masked.setScale(2);
    masked.setMask({0, 0, 10, 10});
    masked.add<Rect>(100, 100, Color{0, 0, 255});
    stage.add<Line>(Box{400, 200, 420, 220}, Color{255, 255, 255, 128}, 2);

    const Bitmap frame = headless.capture();
    ASSERT_EQ((PixelSize{frame.width, frame.height}), (PixelSize{960, 640}));
    const std::tuple<int, int, std::uint32_t> expected[] = {
        {200, 179, NOTHING}, {200, 180, RED},     {180, 339, GREEN},      {179, 339, NOTHING},    {200, 340, NOTHING},
        {360, 200, GREEN},   {439, 200, RED},     {600, 200, BLUE},       {639, 239, BLUE},       {599, 200, NOTHING},
        {640, 239, NOTHING}, {639, 240, NOTHING}, {798, 398, 0xFF808080}, {801, 401, 0xFF808080}, {802, 402, NOTHING},
    };
    for (const auto& [x, y, color] : expected) EXPECT_THAT(frame.at(x, y), IsColor(color)) << x << ", " << y;
}

TEST_F(Render, BlendsAreInheritedAndFadeWithAlphaAndTint) {
    paint("glass.png", 10, 10, {0x80C86400}); // (200, 100, 0) at half opacity
    stage.add<Rect>(Box{0, 0, 480, 320}, Color::grey(100));
    const struct {
        BlendMode mode;
        double alpha;
        Color tint;
        std::uint32_t expected;
    } cases[] = {
        {BlendMode::Normal, 1, WHITE, 0x966432},   {BlendMode::Normal, 0.5, WHITE, 0x7D644B},
        {BlendMode::Normal, 7, WHITE, 0x966432},   {BlendMode::Normal, 1, {0, 255, 255}, 0x326432},
        {BlendMode::Add, 1, WHITE, 0xC89664},      {BlendMode::Add, 0.5, WHITE, 0x967D64},
        {BlendMode::Multiply, 1, WHITE, 0x594632}, {BlendMode::Multiply, 0.5, WHITE, 0x5F554B},
    };
    auto& group = stage.add<Group>();
    show(group, "glass.png", {50, 50});
    for (const auto& c : cases) {
        group.blendMode = c.mode;
        group.alpha = c.alpha;
        group.fillColor = c.tint;
        EXPECT_THAT(headless.capture().at(100, 100), IsColor(c.expected)) << static_cast<int>(c.mode) << ' ' << c.alpha;
    }
}

TEST_F(Render, TilesAndSheetFramesShowNoSeamAndNoNeighbourAtAnyOffset) {
    paint("set/a.png", 16, 16, {RED});
    paint("set/b.png", 16, 16, {GREEN});
    paint("set/c.png", 16, 16, {BLUE});
    paint("set/sheet.png", 48, 16, {RED, GREEN, BLUE});
    keepReady({"set/"});
    const SpriteSheet sheet{.image = "set/sheet.png", .frameWidth = 16, .frameHeight = 16, .frameCount = 3};
    auto& row = stage.add<Group>();
    for (int i = 0; i < 8; ++i) {
        auto& sprite = row.add<Sprite>(headless.assets, sheet);
        sprite.currentFrame = 2;
        sprite.setPosition({i * 16.0, 0});
        sprite.xScale = i == 3 ? -1 : 1;
        sprite.rotation = i == 5 ? 90 : 0;
        show(row, "set/b.png", {i * 16.0, 16});
    }
    for (const double scale : {0.4, 0.5, 1.0, 1.1, 2.3}) {
        row.setScale(scale);
        row.setPosition({100 + scale * 0.37, 100 + scale * 0.71});
        const Box inside = row.contentBounds();
        const Bitmap frame = headless.capture();
        for (int y = static_cast<int>(inside.t * 2) + 1; y < inside.b * 2 - 1; ++y) {
            for (int x = static_cast<int>(inside.l * 2) + 1; x < inside.r * 2 - 1; ++x) {
                ASSERT_THAT(frame.at(x, y), IsColor(GREEN)) << "scale " << scale << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(Render, TheClearStretchesOfALargePictureAreSkippedWithoutATrace) {
    paint("layer.png", 400, 200, {0x80FF0000, 0, 0, 0x800000FF});
    show(stage, "layer.png", {240.2, 160.1}).setScale(-1.1, 1.1);
    const Bitmap frame = headless.capture();
    EXPECT_EQ(headless.window().drawList().vertices().size(), 2U * 6);
    const std::pair<int, std::uint32_t> expected[] = {{38, 0},  {41, 0x80},      {258, 0x80},     {263, 0},
                                                      {698, 0}, {702, 0x800000}, {919, 0x800000}, {922, 0}};
    for (const auto& [x, color] : expected) {
        for (int y = 101; y < 540; ++y) ASSERT_THAT(frame.at(x, y), IsColor(color)) << x << ", " << y;
    }
}

TEST_F(Render, ClearMarginsTakeNoMemoryAndLeaveThePictureInPlace) {
    paint("art/badge.png", 400, 200, {0, 0, 0, 0, 0, RED, GREEN, 0, 0, 0});
    auto& badge = show(stage, "art/badge.png", {240, 160});
    for (const auto& [rotation, xScale] : {std::pair{0.0, 1.0}, {0.0, -0.7}, {30.0, 1.0}}) {
        badge.rotation = rotation;
        badge.xScale = xScale;
        keepReady({}); // a picture that is decoded late keeps its margins
        const Bitmap expected = headless.capture();
        keepReady({"art/"});
        const Bitmap frame = headless.capture();
        int unlike = 0;
        for (std::size_t i = 0; i < frame.pixels.size(); ++i)
            unlike += testing::Value(frame.pixels[i], IsColor(expected.pixels[i])) ? 0 : 1;
        EXPECT_LT(unlike, 10) << rotation << ", " << xScale; // a slanted edge may round either way
    }
    paint("wide/sky.png", 2000, 600, {0, RED, RED, 0, 0});
    keepReady({"wide/"});
    EXPECT_LT(headless.window().textures().bytesUsed(), 2000U * 600 * 4 / 2);
}

TEST(Packer, FillsTheGapUnderAnOverhangAndNeverOverlaps) {
    Packer small({10, 10});
    for (const PixelSize size : {PixelSize{4, 6}, {10, 4}, {6, 3}, {3, 3}, {3, 3}}) EXPECT_TRUE(small.place(size));
    EXPECT_FALSE(small.place({1, 1}));

    Packer packer({200, 200});
    Bitmap taken(200, 200);
    for (int i = 0; i < 400; ++i) {
        const PixelSize size{1 + i * 37 % 41, 1 + i * 11 % 23};
        const auto corner = packer.place(size);
        if (!corner) continue;
        ASSERT_TRUE(corner->x + size.width <= 200 && corner->y + size.height <= 200);
        for (int n = 0; n < size.area(); ++n)
            ASSERT_EQ(taken.at(corner->x + n % size.width, corner->y + n / size.width)++, 0U) << i;
    }
}

TEST_F(Render, ABusyFrameIsOneBatchOfOnlyWhatIsInView) {
    paint("shot.png", 8, 8, {RED});
    paint("spark.png", 4, 12, {BLUE});
    for (int i = 0; i < 100; ++i) {
        show(stage, "shot.png", {i * 4.0, 100});
        show(stage, "spark.png", {i * 4.0, 120}).blendMode = BlendMode::Add;
        stage.add<Text>(headless.assets.font("system", 10), "7").setPosition({i * 4.0, 140});
        stage.add<Rect>(4, 4, WHITE).setPosition({i * 4.0, 160});
        show(stage, "shot.png", {i * 4.0, -5});
    }
    headless.window().build();
    EXPECT_EQ(headless.window().drawList().batches().size(), 1U);
    EXPECT_EQ(headless.window().drawList().vertices().size(), 400U * 6);
}

// The desktop draws a frame only when it is stale, so whatever would change a pixel must make it so.
TEST_F(Render, AFrameIsStaleExactlyWhenItsPixelsWouldChange) {
    paint("dot.png", 16, 16, {RED});
    Image& dot = show(stage, "dot.png", {50, 50});
    Window& window = headless.window();
    const auto isStaleAfter = [&](const std::function<void()>& change) {
        change();
        window.build();
        const bool isStale = window.isStale();
        window.submit();
        return isStale;
    };
    EXPECT_TRUE(isStaleAfter([] {})) << "the first frame";
    EXPECT_FALSE(isStaleAfter([] {}));
    EXPECT_FALSE(isStaleAfter([&] { dot.x = 50; })) << "the same place";
    EXPECT_FALSE(isStaleAfter([&] { stage.add<Group>(); })) << "an empty group";
    EXPECT_FALSE(isStaleAfter([&] { show(stage, "dot.png", {600, 50}); })) << "out of view";
    EXPECT_TRUE(isStaleAfter([&] { dot.x = 50.25; }));
    EXPECT_TRUE(isStaleAfter([&] { dot.alpha = 0.5; }));
    EXPECT_TRUE(isStaleAfter([&] { dot.fillColor = {0, 0, 255}; }));
    EXPECT_TRUE(isStaleAfter([&] { stage.add<Rect>(4, 4, WHITE); }));
    EXPECT_TRUE(isStaleAfter([&] { window.invalidate(); }));
    EXPECT_FALSE(isStaleAfter([] {}));
}

// A small change is drawn alone over a copy of the last frame, and must leave the pixels of drawing it all anew.
TEST_F(Render, ASmallChangeDrawnAloneGivesThePixelsOfAWholeFrame) {
    paint("sky.png", 480, 320, {RED, GREEN, BLUE});
    paint("spark.png", 10, 10, {0x80FFFFFF});
    show(stage, "sky.png", {0, 0});
    Image& spark = show(stage, "spark.png", {100, 100});
    Image& far = show(stage, "spark.png", {400, 250});
    Rect& under = stage.add<Rect>(Box{300, 50, 330, 80}, Color{255, 0, 0, 160});
    stage.add<Rect>(Box{310, 60, 340, 90}, Color{0, 0, 255, 160});
    Text& label = stage.add<Text>(headless.assets.font("system", 14), "HIH");
    label.setPosition({60, 280});
    Window& window = headless.window();
    Rect* marker = nullptr;
    const auto whole = [&] {
        window.invalidate();
        return headless.capture();
    };
    const auto changes = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"moved", [&] { spark.x = 103.25; }},
        {"turned", [&] { spark.rotation = 30; }},
        {"faded", [&] { far.alpha = 0.5; }},
        {"hidden", [&] { spark.isVisible = false; }},
        {"added",
         [&] {
             stage.add<Rect>(Box{200, 10, 230, 40}, WHITE).alpha = 0.7;
         }},
        {"two at once", [&] { far.x = 395, marker->isVisible = !marker->isVisible; }},
        {"reordered", [&] { stage.insert(under); }},
        {"tinted", [&] { far.fillColor = Color{255, 0, 0}; }},
        {"rewritten", [&] { label.setText("HIM"); }},
    });
    marker = &stage.add<Rect>(Box{460, 300, 470, 310}, WHITE);
    for (const auto& [what, change] : changes) {
        marker->isVisible = !marker->isVisible; // a small change after a whole frame, which fills the copy
        window.draw();
        const Bitmap before = headless.capture();
        change();
        window.build();
        const Box changed = window.drawList().changed();
        EXPECT_TRUE(hasArea(changed) && changed.width() * changed.height() < 0.25 * 960 * 640) << what;
        const Bitmap alone = headless.capture();
        EXPECT_NE(alone.pixels, before.pixels) << what;
        EXPECT_EQ(alone.pixels, whole().pixels) << what;
    }
}

// Two small changes in turn, each drawn over the copy. The sky is centred on the window's top-left corner and
// filtered; the marker, at the bottom right, is drawn unfiltered from the same page. Hiding the marker again draws
// nothing of the page, as the sky does not reach it, yet sets the page's filter back: the copy must then be shown, and
// not the page.
TEST_F(Render, ASmallChangeAfterAFilterChangeShowsTheCopyAndNotAPage) {
    paint("sky.png", 480, 320, {RED, GREEN, BLUE});
    show(stage, "sky.png", {0.5, 0});
    Rect& marker = stage.add<Rect>(Box{460, 300, 470, 310}, WHITE);
    Window& window = headless.window();
    window.draw();
    marker.isVisible = false;
    window.draw(); // fills the copy
    marker.isVisible = true;
    window.draw();
    marker.isVisible = false;
    const Bitmap alone = headless.capture();
    window.invalidate();
    EXPECT_EQ(alone.pixels, headless.capture().pixels);
}

// What is drawn unblended over the edge of a layer hides it there: the layer is not filled there, nor the frame
// cleared.
TEST_F(Render, WhatAnOpaqueStripHidesIsNotFilled) {
    paint("haze.png", 240, 160, {0x80FF0000});
    show(stage, "haze.png", {0, 0}).setScale(4); // filtered and blended, over the whole screen
    stage.add<Rect>(Box{0, 0, 480, 30}, Color{0, 0, 255});
    stage.add<Rect>(Box{0, 30, 40, 320}, Color{0, 255, 0});
    Window& window = headless.window();
    window.build();
    const auto& batches = window.drawList().batches();
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_EQ(batches[0].paint.clip, (Box{80, 60, 960, 640})) << "the haze gives up the strips";
    EXPECT_FALSE(window.drawList().isCovered());
    const Bitmap frame = headless.capture();
    EXPECT_THAT(frame.at(500, 59), IsColor(BLUE));
    EXPECT_THAT(frame.at(79, 300), IsColor(GREEN));
    EXPECT_THAT(frame.at(500, 60), IsColor(0x800000)); // half red over black
    EXPECT_THAT(frame.at(80, 300), IsColor(0x800000));

    stage.add<Rect>(Box{40, 30, 480, 320}, WHITE);
    window.build();
    EXPECT_TRUE(window.drawList().isCovered());
    EXPECT_THAT(headless.capture().at(500, 300), IsColor(0xFFFFFFFF));
}

// A mitred segment of an opaque line is upright along its top and left, but it is no rectangle: where it turns back
// on itself, the corner of its bounds that it leaves out must still show what lies below.
TEST_F(Render, AThickLineHidesOnlyWhatItDraws) {
    auto& layer = stage.add<Group>();
    layer.setMask({0, 100, 480, 320});
    layer.add<Rect>(Box{0, 0, 480, 320}, Color{0, 255, 0});
    // 40 pixels wide; the first segment turns 135 degrees at the right, up and back to the left.
    stage.add<Line>(std::vector<Point>{{-30, 105}, {460, 105}, {360, 5}}, Color{0, 0, 255}, 20);
    const Bitmap frame = headless.capture();
    EXPECT_THAT(frame.at(800, 210), IsColor(BLUE)) << "on the line";
    EXPECT_THAT(frame.at(956, 202), IsColor(GREEN)) << "beyond the mitre, within the line's bounds";
    EXPECT_THAT(frame.at(956, 240), IsColor(GREEN)) << "below the line";
}

// A sharp batch is drawn without filtering, which must then change no pixel.
TEST_F(Render, OnlyWhatLandsTexelForPixelIsSharp) {
    paint("dot.png", 16, 16, {RED, GREEN});
    struct Case {
        const char* what;
        std::function<void(Group&)> show;
        bool isSharp;
    };
    const auto showHalf = [&](Group& group, Point at) -> Image& {
        Image& image = show(group, "dot.png", at);
        image.setScale(0.5); // a texel to a pixel, at two pixels a unit
        return image;
    };
    const Case cases[] = {
        {"in place",
         [&](Group& group) {
             showHalf(group, {50, 50});
         },
         true},
        {"on half a unit",
         [&](Group& group) {
             showHalf(group, {50.5, 50.5});
         },
         true},
        {"mirrored",
         [&](Group& group) {
             showHalf(group, {50, 50}).xScale = -0.5;
         },
         true},
        {"between pixels",
         [&](Group& group) {
             showHalf(group, {50.25, 50});
         },
         false},
        {"at its size in units",
         [&](Group& group) {
             show(group, "dot.png", {50, 50});
         },
         false},
        {"turned",
         [&](Group& group) {
             showHalf(group, {50, 50}).rotation = 90;
         },
         false},
        {"text",
         [&](Group& group) {
             group.add<Text>(headless.assets.font("system", 10), "Ab").setPosition({9, 9});
         },
         true},
        {"a shape", [&](Group& group) { group.add<Rect>(4, 4, WHITE).rotation = 30; }, true},
    };
    for (const Case& c : cases) {
        auto& group = stage.add<Group>();
        c.show(group);
        headless.window().build();
        const std::vector<Batch>& batches = headless.window().drawList().batches();
        ASSERT_EQ(batches.size(), 1U) << c.what;
        EXPECT_EQ(batches[0].isSharp, c.isSharp) << c.what;
        group.isVisible = false;
    }
}

// A picture that reaches out of the window is cut to it before it is drawn: what stays inside must not move.
TEST_F(Render, APictureCutAtTheWindowsEdgeKeepsItsPixelsInPlace) {
    paint("cut/upright.png", 40, 8, {RED, GREEN}); // each stripe 20 texels wide
    paint("cut/level.png", 8, 40, {RED, GREEN}, true);
    keepReady({"cut/"});
    struct Case {
        const char* what;
        bool isLevel;                                // the stripes follow each other down, not across
        double scale;                                // of the picture, at two pixels a unit
        bool isTurnedOver;                           // mirrored along the stripes
        int lastFirst, firstSecond, lastSecond, end; // pixels along the stripes; then across them
    };
    // The picture starts 10 pixels out of the window along the stripes and 6 across them; a texel covers 2 * scale
    // pixels, so the first stripe ends 20 texels in and the picture 40 texels in. Filtering blends about the seam.
    const Case cases[] = {
        {"texel for pixel", false, 0.5, false, 9, 10, 29, 2},    {"magnified", false, 1.0, false, 27, 32, 69, 10},
        {"magnified more", false, 2.5, false, 85, 104, 189, 34}, {"mirrored", false, 1.0, true, 27, 32, 69, 10},
        {"downwards", true, 1.0, false, 27, 32, 69, 10},         {"upside down", true, 2.5, true, 85, 104, 189, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double along = -5 + 20 * c.scale; // the centre, in units
        const double across = -3 + 4 * c.scale;
        Image& picture = show(stage, c.isLevel ? "cut/level.png" : "cut/upright.png",
                              c.isLevel ? Point{across, along} : Point{along, across});
        picture.setScale(c.scale);
        (c.isLevel ? picture.yScale : picture.xScale) *= c.isTurnedOver ? -1 : 1;
        const std::uint32_t first = c.isTurnedOver ? GREEN : RED;
        const std::uint32_t second = c.isTurnedOver ? RED : GREEN;
        const Bitmap frame = headless.capture();
        const auto at = [&](int onto, int beside) {
            return c.isLevel ? frame.at(beside, onto) : frame.at(onto, beside);
        };
        for (const int beside : {0, c.end - 1}) {
            SCOPED_TRACE(beside);
            EXPECT_THAT(at(0, beside), IsColor(first));
            EXPECT_THAT(at(c.lastFirst, beside), IsColor(first));
            EXPECT_THAT(at(c.firstSecond, beside), IsColor(second));
            EXPECT_THAT(at(c.lastSecond, beside), IsColor(second));
            EXPECT_THAT(at(c.lastSecond + 2, beside), IsColor(NOTHING));
        }
        EXPECT_THAT(at(c.firstSecond, c.end + 1), IsColor(NOTHING));
        picture.isVisible = false;
    }
}

TEST_F(Render, BlendsThatTakeTurnsShareBatchesOnlyWhereTheOrderCannotShow) {
    paint("bar.png", 60, 4, {0xFF808080});
    const auto addPair = [&](Point at, double rotation) {
        for (const BlendMode mode : {BlendMode::Multiply, BlendMode::Add}) {
            Image& bar = show(stage, "bar.png", at);
            bar.blendMode = mode;
            bar.rotation = rotation;
        }
    };
    // Side by side on a slant, so that the upright boxes around them overlap.
    for (int i = 0; i < 15; ++i) addPair({40 + i * 25.0, 100}, 45);
    headless.window().build();
    EXPECT_EQ(headless.window().drawList().batches().size(), 2U);

    // Each crosses the light of the pair before it at one end, halves it, and adds its own.
    addPair({58, 118}, -45);
    addPair({40, 136}, 0);
    const Bitmap frame = headless.capture();
    const std::pair<Point, std::uint32_t> expected[] = {
        {{40, 100}, 0x808080}, {{58, 118}, 0xC0C0C0}, {{41, 135}, 0xC0C0C0}};
    for (const auto& [at, color] : expected) {
        EXPECT_THAT(frame.at(static_cast<int>(at.x * 2), static_cast<int>(at.y * 2)), IsColor(color)) << at.x;
    }
}

TEST_F(Render, TheDensityChoosesAmongAPicturesFiles) {
    for (const std::string path : {"ui/a", "field/a", "field/b"}) {
        paint(path + ".png", 4, 4, {RED});
        paint(path + "@2x.png", 8, 8, {BLUE});
    }
    paint("field/b@lean.png", 6, 6, {GREEN});
    constexpr std::string_view HALF_SCALE[] = {"ui/"};
    AssetFolder assets(folder.path(), HALF_SCALE);
    const std::tuple<const char*, Density, const char*> cases[] = {
        {"field/a.png", Density::Low, "a.png"},         {"field/a.png", Density::Medium, "a@2x.png"},
        {"field/b.png", Density::Medium, "b@lean.png"}, {"field/b.png", Density::High, "b@2x.png"},
        {"ui/a.png", Density::Medium, "a.png"},         {"ui/a.png", Density::High, "a@2x.png"}};
    for (const auto& [path, density, file] : cases) {
        EXPECT_THAT(assets.fileOf(assets.picture(path), density), testing::EndsWith(file));
    }
    EXPECT_EQ(assets.picture("field/b.png").width, 4);
    constexpr std::string_view FIELD[] = {"field/"};
    assets.keepReady(FIELD);
    EXPECT_EQ(assets.picturesToKeepReady().size(), 2U);
}

TEST_F(Render, KeepsReadyWhatIsNamedAndLetsGoOfTheRest) {
    paint("one/sky.jpg", 480, 320, {RED});
    paint("one/sky@2x.jpg", 960, 640, {BLUE});
    paint("two/dot.png", 4, 4, {GREEN});
    const auto& sky = show(stage, "one/sky.jpg", {240, 160});
    EXPECT_EQ(sky.contentBounds(), (Box{0, 0, 480, 320}));
    const TexturePages& textures = headless.window().textures();

    keepReady({"one/"});
    EXPECT_THAT(headless.capture().at(959, 639), IsColor(BLUE));
    EXPECT_THAT(textures.latecomers(), ElementsAre());
    keepReady({"two/"});
    EXPECT_LT(textures.bytesUsed(), 960U * 640 * 4);
    EXPECT_THAT(headless.capture().at(0, 0), IsColor(BLUE));
    EXPECT_THAT(textures.latecomers(), ElementsAre(&sky.picture()));
}

TEST_F(Render, WhatIsMissingOrBrokenIsReportedOnceAndDrawsAsNothing) {
    paint("cut.png", 64, 64, {RED});
    std::filesystem::resize_file(folder.path() + "/cut.png", 40);
    paint("vast.png", 5000, 1, {RED});
    for (const char* path : {"absent.png", "cut.png", "absent.png", "vast.png"}) show(stage, path, {50, 50});
    stage.add<Text>(headless.assets.font("Absent", 40), "MMM").setPosition({50, 50});
    std::ignore = headless.capture();
    EXPECT_THAT(headless.capture().pixels, testing::Each(NOTHING));
    EXPECT_THAT(headless.missing(),
                ElementsAre("absent.png", "cut.png", "vast.png", "fonts/absent")); // cut: by its end
}

TEST_F(Render, TextFillsItsBoundsAndIsEquallyCrispAtAnyOffset) {
    auto& text = stage.add<Text>(headless.assets.font("system", 14), "HIH\nHIH");
    text.setReferencePoint(ReferencePoint::TopLeft);
    text.setPosition({100, 100});
    text.setScale(1.1);
    const Bitmap frame = headless.capture();
    Box ink{960, 640, 0, 0};
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.at(x, y) != 0xFFFFFFFF) continue;
            ink = {std::min(ink.l, x / 2.0), std::min(ink.t, y / 2.0), std::max(ink.r, x / 2.0),
                   std::max(ink.b, y / 2.0)};
        }
    }
    const Box bounds = text.contentBounds();
    EXPECT_NEAR(ink.l, bounds.l + 1.5, 1.5);
    EXPECT_NEAR(ink.r, bounds.r - 1.5, 1.5);
    EXPECT_NEAR(ink.t, bounds.t + 4, 4);
    EXPECT_NEAR(ink.b, bounds.b - 4, 4);

    text.setPosition({100.2, 99.8});
    EXPECT_TRUE(headless.capture().pixels == frame.pixels);
}

// The menu's lettering once showed through the views of the game network.
TEST_F(Render, APanelHidesWhatLiesBehindIt) {
    std::filesystem::create_directory_symlink(assetFolder() + "/chrome", folder.path() + "/chrome");
    constexpr Box PANEL{100, 60, 380, 260};
    auto& behind = stage.add<Rect>(Box{0, 0, 480, 320}, WHITE);
    chrome::addFrame(headless.assets, stage, PANEL);
    const Bitmap overWhite = headless.capture();
    behind.fillColor = Color{255, 0, 0};
    const Bitmap overRed = headless.capture();
    int differing = 0; // within the pane, clear of its cut corners
    for (int y = 2 * static_cast<int>(PANEL.t) + 10; y < 2 * static_cast<int>(PANEL.b) - 10; ++y) {
        for (int x = 2 * static_cast<int>(PANEL.l) + 10; x < 2 * static_cast<int>(PANEL.r) - 10; ++x)
            differing += overWhite.at(x, y) != overRed.at(x, y);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(overWhite.at(2 * 90, 2 * 50), overRed.at(2 * 90, 2 * 50)); // beyond its rim
}

// A character that the font lacks draws as nothing: the pop-up's "NONE" did so once.
TEST_F(Render, TheNumberFontDrawsEveryCharacterThatTheScreensWrite) {
    auto& text = stage.add<Text>(headless.assets.font("Ombrax", 60), "");
    text.setPosition({240, 160});
    for (const char character : std::string_view("0123456789.x-NOE")) {
        text.setText(std::string(1, character));
        EXPECT_GT(std::ranges::count(headless.capture().pixels, 0xFFFFFFFF), 40) << character;
    }
}

TEST(Viewport, StripsBesideTheContentAreaAreDrawnAndTouched) {
    Headless headless({480, 320, -44, 0});
    headless.display.stage.add<Rect>(Box{-44, 0, 0, 320}, Color{255, 0, 0});
    const Bitmap frame = headless.capture();
    EXPECT_EQ(frame.width, 1136);
    EXPECT_THAT(frame.at(87, 0), IsColor(RED));
    EXPECT_THAT(frame.at(88, 0), IsColor(NOTHING));
    EXPECT_EQ(headless.window().toContent({1, 0.5}), (Point{524, 160}));
}

TEST(Window, RefusesTheSoftwareRenderer) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    EXPECT_THAT(
        [] {
            std::ignore = Headless({480, 320}).window();
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("software renderer")));
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

} // namespace
} // namespace platform
