/*
 * Builds the leaderboard, the achievement list and the unlock banner out of labels, plain
 * rectangles and framed panels. Both public view constructors first delegate to the private one,
 * which lays out the panel, the Close button and an empty table; they then add their own note and
 * give the table a row count and a function that draws one row. That function owns the entries.
 * Tweens move the panel and the banner, and their handles are kept as members, because a handle
 * that dies cancels its tween.
 */
#include "platform/gamenetworkviews.hpp"

#include "platform/display.hpp"
#include "platform/platform.hpp"
#include "platform/scheduler.hpp"
#include "platform/textwrap.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using namespace chrome;
using Row = TableView::Row;

// The panel is 420 by 286 units around the origin of the backdrop's middle group. The boxes below
// derive from it: the table comes out at 404 by 224, which shows about six and a half score rows
// of 34 or nearly four achievement rows of 60.
constexpr Box PANEL{-210, -143, 210, 143};
constexpr Box TABLE{PANEL.l + 8, PANEL.t + 54, PANEL.r - 8, PANEL.b - 8};
constexpr Box CLOSE_BUTTON{PANEL.r - 100, PANEL.t + 12, PANEL.r - 12, PANEL.t + 42};
constexpr double HEADER_LEFT = PANEL.l + 16;
// Right edge of the note beside the button, 14 units clear of it: 110 - 14 = 96.
constexpr double NOTE_RIGHT = CLOSE_BUTTON.l - 14;
constexpr Color DIM{130, 158, 204};
constexpr Color HEADING{213, 236, 255};
constexpr Color GILT{196, 128, 44};
// The smallest text that reads at half scale.
constexpr double SMALL = 13;
constexpr Color LIT_ROW{94, 127, 193, 46};

// A cut gem: gold once it is won, an empty socket before.
void addGem(Group& group, Point at, double size, bool isLit) {
    // Each facet is a square turned by 45 degrees, so `size` is its side and not its width on the
    // screen: a gem of 16 spans about 22.6 units from corner to corner.
    const auto addFacet = [&](double share, Color top, Color bottom) {
        auto& facet = group.add<Rect>(size * share, size * share, top);
        facet.setGradient(bottom);
        facet.setPosition(at);
        facet.rotation = 45;
    };
    if (!isLit) {
        addFacet(1, {70, 92, 146}, {44, 60, 108});
        return addFacet(0.84, {10, 14, 36}, {22, 32, 68});
    }
    // The three halos are equally faint but overlap, so the glow is strongest next to the gem,
    // where all three lie on each other, and fades outwards.
    for (const double halo : {1.36, 1.24, 1.12}) addFacet(halo, {255, 190, 90, 30}, {255, 190, 90, 30});
    addFacet(1, {255, 238, 186}, {196, 128, 44});
    addFacet(0.78, {168, 100, 28}, {240, 180, 76});
    addFacet(0.48, WHITE, GOLD);
}

// As "1,234,567".
std::string groupedDigits(double score) {
    // Rounds to a whole number first, then puts a comma wherever the count of digits still to come
    // is a multiple of three: 12345.6 gives "12346", and with three digits left at i = 2,
    // "12,346".
    const std::string digits = std::to_string(std::llround(score));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// Rank and gold colouring come from the row's index alone, so the scores must arrive best first.
// Rank and score are aligned by their right edges, at 52 and 196, so that digits line up from row
// to row.
void drawScore(Assets& assets, const Row& row, const ScoreEntry& entry) {
    const double y = row.height / 2;
    const bool isBest = row.index == 0;
    if (entry.isLatest) {
        row.background.fillColor = LIT_ROW;
        addLabel(row.view, assets.font("system-bold", SMALL), "LATEST", GOLD, {206, y});
    }
    if (isBest) addGem(row.view, {18, y}, 11, true);
    addLabel(row.view, assets.font("system-bold", 13), std::to_string(row.index + 1), isBest ? GOLD : DIM, {52, y},
             ReferencePoint::CenterRight);
    addLabel(row.view, assets.font("system-bold", 16), groupedDigits(entry.score), isBest ? GOLD : WHITE, {196, y},
             ReferencePoint::CenterRight);
    addLabel(row.view, assets.font("system", SMALL), entry.date, INK, {row.width - 12, y}, ReferencePoint::CenterRight);
}

// The title and each caption line are kept within `room`, which leaves 44 units on the left for
// the gem and 10 on the right.
void drawAchievement(Assets& assets, const Row& row, const AchievementEntry& entry) {
    constexpr double LEFT = 44;
    const bool isWon = entry.isCompleted;
    const double room = row.width - LEFT - 10;
    const Font& titleFont = assets.font("system-bold", 14);
    const Font& captionFont = assets.font("system", SMALL);
    constexpr double LINE = 17;
    if (isWon) row.background.fillColor = LIT_ROW;
    addGem(row.view, {22, row.height / 2}, 16, isWon);
    // A caption takes two lines at most, and the rest of the row is shared out evenly above and below.
    std::vector<std::string> lines = wrapText(captionFont, entry.listing.caption, room);
    // The dots are added before fitting, since the second line may already fill the room.
    if (lines.size() > 2) {
        lines.resize(2);
        lines.back() = fitText(captionFont, lines.back() + "...", room);
    }
    // Centre of the title line; each caption line then steps down by LINE. In a row of 60, one
    // caption line gives (60 - 34) / 2 + 8.5 = 21.5 and then 38.5; two give 13, 30 and 47.
    double y = (row.height - LINE * static_cast<double>(lines.size() + 1)) / 2 + LINE / 2;
    addLabel(row.view, titleFont, fitText(titleFont, entry.listing.title, room), isWon ? WHITE : INK, {LEFT, y});
    for (const std::string& line : lines) addLabel(row.view, captionFont, line, isWon ? INK : DIM, {LEFT, y += LINE});
}

} // namespace

// `sink_` is declared before `backdrop_`, so it exists when the backdrop takes it and is destroyed
// after it. Keep that order in the class.
GameNetworkView::GameNetworkView(const Platform& platform, std::string_view title, std::string_view player,
                                 double rowHeight, std::function<void()> onClose)
    : assets_(platform.assets), backdrop_(platform.display, sink_),
      table_(platform, {.width = TABLE.width(), .height = TABLE.height(), .rowHeight = rowHeight}) {
    sink_.swallowTouches();
    Group& panel = backdrop_.middle;
    addFrame(assets_, panel, PANEL);
    addLabel(panel, assets_.font("caption", 18), title, HEADING, {HEADER_LEFT, PANEL.t + 20});
    addLabel(panel, assets_.font("system", SMALL), player, INK, {HEADER_LEFT, PANEL.t + 40});
    panel.add<Rect>(Box{TABLE.l, TABLE.t - 1.5, TABLE.r, TABLE.t - 0.5}, GILT);
    panel.add<KeyButton>(platform.display, assets_, "Close", CLOSE_BUTTON, std::move(onClose));
    table_.setPosition({TABLE.l, TABLE.t});
    panel.insert(table_);

    // Starts slightly small and grows to full size. If the view is closed before that ends,
    // `opening_` dies with it and cancels the tween.
    panel.setScale(0.96);
    opening_ = platform.scheduler.tween(panel, {.time = 150, .easing = Easing::OutQuad, .scale = 1});
}

GameNetworkView::GameNetworkView(const Platform& platform, std::string_view player, std::vector<ScoreEntry> scores,
                                 std::function<void()> onClose)
    : GameNetworkView(platform, "Leaderboard", player, 34, std::move(onClose)) {
    Group& panel = backdrop_.middle;
    addLabel(panel, assets_.font("system", SMALL), "All time", DIM, {NOTE_RIGHT, CLOSE_BUTTON.center().y},
             ReferencePoint::CenterRight);
    // With no entries the table draws no rows, so the notice goes straight onto the panel, over
    // the table's area.
    if (scores.empty()) {
        addGem(panel, {0, -12}, 24, false);
        addLabel(panel, assets_.font("system-bold", 14), "No scores yet", WHITE, {0, 28}, ReferencePoint::Center);
        addLabel(panel, assets_.font("system", SMALL), "Play a game to its end, and your score is entered here.", INK,
                 {0, 48}, ReferencePoint::Center);
    }
    // Taken before the call, because the arguments may be evaluated in any order and the capture
    // moves the vector away. The row function also captures `this`, so it must not outlive the
    // view; the table that holds it is a member.
    const std::size_t count = scores.size();
    table_.setRows(count,
                   [this, scores = std::move(scores)](const Row& row) { drawScore(assets_, row, scores[row.index]); });
}

GameNetworkView::GameNetworkView(const Platform& platform, std::string_view player,
                                 std::vector<AchievementEntry> achievements, std::function<void()> onClose)
    : GameNetworkView(platform, "Achievements", player, 60, std::move(onClose)) {
    const std::size_t count = achievements.size();
    // Counts the entries whose flag is set, for a note such as "3 of 20".
    const auto won = std::ranges::count_if(achievements, &AchievementEntry::isCompleted);
    addLabel(backdrop_.middle, assets_.font("system-bold", SMALL), std::to_string(won) + " of " + std::to_string(count),
             GOLD, {NOTE_RIGHT, CLOSE_BUTTON.center().y}, ReferencePoint::CenterRight);
    // Owns the entries from here on; `count` was read before the move.
    table_.setRows(count, [this, entries = std::move(achievements)](const Row& row) {
        drawAchievement(assets_, row, entries[row.index]);
    });
}

// The plate is laid out relative to the banner's origin, which is placed on the bottom right
// corner of the visible area; hence the negative coordinates.
UnlockBanner::UnlockBanner(const Platform& platform, const AchievementListing& listing, std::function<void()> onGone) {
    // From the display's bottom right corner: the one stretch of the border that holds no gauge or number.
    constexpr Box PLATE{-182, -50, -6, -6};
    constexpr double TEXT_LEFT = PLATE.l + 28;
    constexpr double SLIDE_TIME = 300;
    constexpr double STAY_TIME = 2500;

    const Font& titleFont = platform.assets.font("system-bold", 14);
    addFrame(platform.assets, *this, PLATE);
    addGem(*this, {PLATE.l + 15, PLATE.center().y}, 11, true);
    addLabel(*this, platform.assets.font("system", SMALL), "Achievement unlocked", INK, {TEXT_LEFT, PLATE.t + 12});
    addLabel(*this, titleFont, fitText(titleFont, listing.title, PLATE.r - TEXT_LEFT - 8), WHITE,
             {TEXT_LEFT, PLATE.t + 31});

    const Box visible = platform.display.viewport.visible();
    // PLATE.t is -50, so this is 100 below the visible bottom edge and the top of the plate lies
    // 50 below it. With the edge at 160, the banner starts at 260 and the plate covers 210 to 254,
    // out of sight.
    const double hidden = visible.b - 2 * PLATE.t;
    setPosition({visible.r, hidden});
    platform.display.overlay.insert(*this);
    entering_ = platform.scheduler.tween(*this, {.time = SLIDE_TIME, .easing = Easing::OutQuad, .y = visible.b});
    // Both tweens are set up at once. The delay of 300 + 2500 = 2800 lets the first one finish
    // before this one starts, so the two do not pull at y together. `onGone` goes with the second.
    leaving_ = platform.scheduler.tween(
        *this, {.time = SLIDE_TIME, .delay = SLIDE_TIME + STAY_TIME, .easing = Easing::InQuad, .y = hidden},
        std::move(onGone));
}

} // namespace platform
