// The replay list: categories on the left, their replays on the right. Positions are content coordinates.
#include "lib/tarvel/base/replay.hpp"
#include "lib/tarvel/content/contentmanager.hpp"
#include "lib/tarvel/content/replaylisting.hpp"
#include "lib/tarvel/event/statusevent.hpp"
#include "lib/tarvel/sound/bgmplayer.hpp"
#include "lib/tarvel/sound/seplayer.hpp"
#include "lib/util/env.hpp"
#include "platform/dialogs.hpp"
#include "platform/http.hpp"
#include "platform/tableview.hpp"
#include "platform/textwrap.hpp"
#include "platform/widgets.hpp"

namespace ombrax {
namespace {

using platform::BarButton;
using platform::TableView;

constexpr std::string_view BOLD_FONT = "system-bold";
constexpr double BAR_HEIGHT = 44;
constexpr double TEXT_LEFT = 20;
constexpr double ARROW_ROOM = 30;
constexpr Color TOUCHED_ROW{0, 110, 233};
// The rows lie on the two panes of the background: frosted glass and night.
constexpr TableView::Layout CATEGORY_TABLE{
    .width = 200, .height = 276, .rowHeight = 40, .bottomMargin = 16, .lineColor = {94, 127, 193, 110}};
constexpr TableView::Layout RESULT_TABLE{
    .width = 280, .height = 276, .rowHeight = 50, .bottomMargin = 16, .lineColor = {255, 214, 128, 60}};

// Works as a chain of answers: touching a category posts a request, the reply fills the result
// table, touching a result asks a question, OK starts the download, and its success starts the
// replay. Request, question and download have a handle each for the step that is pending.
class ReplayList final : public Content {
public:
    explicit ReplayList(Shell& shell)
        : Content(shell), categoryTable_(shell.platform, CATEGORY_TABLE), resultTable_(shell.platform, RESULT_TABLE) {
        for (const ReplayCategory& category : REPLAY_CATEGORIES) {
            // Android goes without the friends' category, so row numbers count in categories_ and
            // not in REPLAY_CATEGORIES.
            if (category.id != MY_FRIENDS || !shell.env.isAndroid) categories_.push_back(category);
        }
        shell.addImage(displayObject, "asset_ui/replay_bg.jpg", 0.5, shell.env.screenCenter());
        place(resultTable_, CATEGORY_TABLE.width, [this](std::size_t row) { askToDownload(entries_[row]); });
        place(categoryTable_, 0, [this](std::size_t row) { getList(categories_[row]); });
        // The result table gets no rows here. It stays empty until a list arrives, so no touch
        // looks into entries_ before it is filled.
        categoryTable_.setRows(categories_.size(), [this](const TableView::Row& row) { drawCategory(row); });
        addBar();
    }

    ~ReplayList() override {
        // Leaving in the middle of a request means that getListHandler() will not take the
        // indicator down, so it is done here.
        if (request_.active()) shell.platform.dialogs.setActivityIndicator(false);
    }

private:
    void addBar() {
        const Box visible = shell.env.visible;
        const Box bar{visible.l, visible.t, visible.r, visible.t + BAR_HEIGHT};
        const double y = bar.center().y;
        displayObject.add<platform::TabBar>(bar,
                                            platform::TabBar::Style{{168, 181, 198}, {139, 157, 180}, {117, 139, 168}});
        const std::string title = "View Replay [ revison:" + shell.env.revision + " ]";
        displayObject.add<platform::EmbossedText>(shell.assets.font(BOLD_FONT, 16), title).setPosition({240, y});

        const auto back = [this] { shell.switcher.change(ContentType::MAINMENU, 500); };
        displayObject.add<BarButton>(shell.platform, BarButton::Style::BackSmall, "Back", back).setPosition({40, y});
        if (!shell.replay.enabled()) return;
        displayObject.add<BarButton>(shell.platform, BarButton::Style::BlueSmall, "Repeat", [this] { startReplay(); })
            .setPosition({440, y});
    }

    void place(TableView& table, double x, std::function<void(std::size_t)> choose) {
        displayObject.insert(table);
        table.setPosition({x, shell.env.visible.t + BAR_HEIGHT});
        table.onRowTouch = [this, &table, choose = std::move(choose)](const TableView::Row& row,
                                                                      TableView::Phase phase) {
            row.background.fillColor = TOUCHED_ROW;
            // A press just colours the row. The choice waits for the phase after it, which also
            // has the row redrawn and the sound played.
            if (phase == TableView::Phase::Press) return;
            table.redraw(row.index);
            shell.se.playSE(SEType::SELECT);
            choose(row.index);
        };
    }

    void drawCategory(const TableView::Row& row) {
        addLine(row, categories_[row.index].label, 14, Color::grey(32), 0);
        addArrow(row);
    }

    // At a row width of 280 the room is 230; if the difficulty and the date take 120, the name is
    // fitted into 109. The one unit held back gives the joined line some slack when addLine() fits
    // it a second time.
    void drawEntry(const TableView::Row& row) {
        const ReplayListEntry& entry = entries_[row.index];
        const platform::Font& small = shell.assets.font(BOLD_FONT, 8);
        const std::string before = entry.difficulty + " by ";
        const std::string after = "  " + entry.datetime;
        // A long name gives way first, so that the date stays.
        const std::string name =
            platform::fitText(small, entry.name, textRoom(row) - small.measure(before + after) - 1);
        addLine(row, entry.score + " Points", 14, platform::WHITE, -8);
        addLine(row, before + name + after, 8, platform::WHITE, 8);
        addArrow(row);
    }

    // For the two tables: 200 - 20 - 30 = 150, and 280 - 20 - 30 = 230.
    static double textRoom(const TableView::Row& row) { return row.width - TEXT_LEFT - ARROW_ROOM; }

    // The offset counts from the middle of the row, downward when positive: in a row 50 high, -8
    // and 8 put the two lines of an entry at 17 and 33.
    void addLine(const TableView::Row& row, std::string_view words, double size, Color color, double offset) {
        const platform::Font& font = shell.assets.font(BOLD_FONT, size);
        Text& text = row.view.add<Text>(font, platform::fitText(font, words, textRoom(row)));
        text.fillColor = color;
        text.setReferencePoint(ReferencePoint::CenterLeft);
        text.setPosition({TEXT_LEFT, row.height / 2 + offset});
    }

    void addArrow(const TableView::Row& row) {
        Image& arrow = shell.addImage(row.view, "asset_ui/rowArrowWhite.png", 0.5);
        arrow.setPosition({row.width - 2 * arrow.width() * arrow.xScale, row.height / 2});
    }

    void getList(const ReplayCategory& category) {
        const Env& env = shell.env;
        shell.platform.dialogs.setActivityIndicator(true);
        request_ = shell.platform.http.request({.url = env.server + "list.php",
                                                .method = platform::HttpRequest::Method::Post,
                                                .body = replayListRequest(category, env.revision, env.userData),
                                                .maxSize = MAX_REPLAY_LIST_BYTES},
                                               [this](const platform::HttpResponse& reply) { getListHandler(reply); });
    }

    void getListHandler(const platform::HttpResponse& reply) {
        // Comes before the early return, so that a failure takes the indicator down too.
        shell.platform.dialogs.setActivityIndicator(false);
        // A failed request and a body that does not parse end alike, as nullopt: the alert is
        // shown, and the result table keeps the entries and rows it had.
        auto entries = reply.isSuccess() ? parseReplayList(reply.body) : std::nullopt;
        if (!entries) return shell.platform.dialogs.showAlert({"ERROR", "No List Found...", {"OK"}});
        // Replaced before setRows(), since drawEntry() reads entries_ by row number and the row
        // count must match it.
        entries_ = std::move(*entries);
        resultTable_.setRows(entries_.size(), [this](const TableView::Row& row) { drawEntry(row); });
    }

    void askToDownload(const ReplayListEntry& entry) {
        const std::string message = entry.name + "'s " + entry.difficulty + " GAME.";
        // The answer comes later, when entries_ may hold another list, so the callback captures
        // the id and not the row or the entry.
        question_ = shell.platform.dialogs.ask({"Download Replay?", message, {"OK", "Cancel"}},
                                               [this, id = entry.id](std::size_t button) {
                                                   if (button == 0) download(id);
                                               });
    }

    void download(std::string_view id) {
        // Listens before the download starts, so that its success is not missed. The event is not
        // the download's alone, as GameOver takes it for a finished upload, so listening begins
        // here and not with the screen.
        onDownloaded_ = shell.dispatcher.listen(StatusEvent::API_SUCCESS, [this] { startReplay(); });
        shell.replay.downloadReplay(id);
    }

    void startReplay() {
        // Reached from the Repeat button as well as from a finished download. Cancelling first
        // keeps a later API_SUCCESS from starting the change a second time.
        onDownloaded_.cancel();
        shell.bgm.fadeoutBGM(1000);
        shell.switcher.change(ContentType::GAMEREPLAY, 2000, 0);
        shell.se.playSE(SEType::SELECTED);
    }

    // Filled once, in the constructor; a row number of the category table is an index into it.
    std::vector<ReplayCategory> categories_;
    std::vector<ReplayListEntry> entries_;
    TableView categoryTable_;
    TableView resultTable_;
    Handle request_;
    Handle question_;
    Handle onDownloaded_;
};

} // namespace

std::unique_ptr<Content> createReplayList(Shell& shell) {
    return std::make_unique<ReplayList>(shell);
}

} // namespace ombrax
