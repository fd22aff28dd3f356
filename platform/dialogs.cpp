/*
 * Queues alerts and shows them one at a time, with a busy wheel that can be up at the same moment.
 * A request enters at the back; refresh drops dead ones from the front and builds a view for the
 * first live one. A pressed button leads to close, which marks the request dead, refreshes, and
 * then calls back with the button's index. A request can also go dead from outside, so refresh
 * runs on every frame while an alert is open.
 */
#include "platform/dialogs.hpp"

#include "platform/chrome.hpp"
#include "platform/display.hpp"
#include "platform/scheduler.hpp"
#include "platform/textwrap.hpp"

#include <algorithm>
#include <deque>

namespace platform {
namespace {

using namespace chrome;

class AlertView : public Backdrop {
public:
    AlertView(Display& display, Node& sink, Scheduler& scheduler, Assets& assets, const Alert& alert,
              const std::function<void(std::size_t)>& onChosen)
        : Backdrop(display, sink) {
        auto& frame = middle.add<Group>();
        addLines(assets.font("system-bold", 15), alert.title, WHITE, 2);
        addLines(assets.font("system", 13), alert.message, INK, 10);

        // An alert without buttons could never be closed.
        const std::vector<std::string> labels = alert.buttons.empty() ? std::vector<std::string>{"OK"} : alert.buttons;
        const auto count = static_cast<double>(labels.size());
        // No gap follows the last button, hence the extra GAP. One button: min(258, 130) = 130, so
        // it is 120 wide from -60. Three: 86 each, so 76 wide from -124.
        const double pitch = std::min((TEXT_WIDTH + GAP) / count, MAX_BUTTON_WIDTH + GAP);
        const double top = bottom_ + GAP / 2;
        double left = -(pitch * count - GAP) / 2;
        for (std::size_t i = 0; i < labels.size(); ++i, left += pitch) {
            middle.add<KeyButton>(display, assets, labels[i], Box{left, top, left + pitch - GAP, top + BUTTON_HEIGHT},
                                  [onChosen, i] { onChosen(i); });
        }
        addFrame(assets, frame, {-WIDTH / 2, 0, WIDTH / 2, top + BUTTON_HEIGHT + MARGIN});

        middle.setReferencePoint(ReferencePoint::Center);
        middle.setScale(0.92);
        alpha = 0.3;
        growing_ = scheduler.tween(middle, {.time = OPENING_TIME, .easing = Easing::OutQuad, .scale = 1});
        fading_ = scheduler.tween(*this, {.time = OPENING_TIME, .alpha = 1});
    }

private:
    static constexpr double WIDTH = 280;
    static constexpr double MARGIN = 16;
    static constexpr double GAP = 10;
    static constexpr double TEXT_WIDTH = WIDTH - 2 * MARGIN;
    static constexpr double BUTTON_HEIGHT = 30;
    static constexpr double MAX_BUTTON_WIDTH = 120;
    static constexpr double OPENING_TIME = 120;

    // Works down from bottom_, so the calls must come in reading order and before the buttons are
    // placed.
    void addLines(const Font& font, std::string_view text, Color color, std::size_t maxLines) {
        std::vector<std::string> lines = wrapText(font, text, TEXT_WIDTH);
        if (lines.size() > maxLines) {
            lines.resize(maxLines);
            lines.back() += "...";
        }
        for (const std::string& line : lines) {
            auto& node = middle.add<Text>(font, line);
            node.fillColor = color;
            node.setReferencePoint(ReferencePoint::TopCenter);
            node.y = bottom_;
            bottom_ += node.height();
        }
        if (!lines.empty()) bottom_ += GAP;
    }

    double bottom_ = MARGIN; // of what has been laid out
    Handle growing_;
    Handle fading_;
};

// A wheel of spokes with a light running round it.
class ActivityIndicator : public Backdrop {
public:
    ActivityIndicator(Display& display, Node& sink, Scheduler& scheduler, Assets& assets) : Backdrop(display, sink) {
        constexpr int SPOKES = 12;
        constexpr double SPOKE_ANGLE = 360.0 / SPOKES;
        addFrame(assets, middle, {-32, -32, 32, 32});
        auto& wheel = middle.add<Group>();
        for (int i = 1; i <= SPOKES; ++i) {
            // Nested strokes soften the slanted edges.
            for (const double width : {3.0, 2.5, 2.0}) {
                const double reach = width / 2;
                auto& spoke = wheel.add<Line>(std::vector<Point>{{0, -11 + reach}, {0, -17 - reach}}, INK, width);
                spoke.rotation = i * SPOKE_ANGLE;
                // Grows with the square of i, from about 0.054 through 0.19 at the sixth spoke to
                // 0.6 at the last, so the light trails off. Multiplying by 0.55 first keeps the
                // division out of integers.
                spoke.alpha = 0.05 + 0.55 * i * i / (SPOKES * SPOKES);
            }
        }
        // A step of exactly one spoke puts each in its neighbour's place, so only the light seems
        // to move; twelve steps make a turn.
        turning_ = scheduler.every(1000.0 / SPOKES, [&wheel] { wheel.rotation += SPOKE_ANGLE; });
    }

private:
    Handle turning_;
};

// The inherited live flag holds until the request is answered or withdrawn; refresh removes a dead
// one once it is at the front.
struct Request : Registration {
    Alert alert;
    std::function<void(std::size_t)> onClose;
};

} // namespace

struct Dialogs::State {
    State(Display& display, Scheduler& scheduler, Assets& assets)
        : display(display), scheduler(scheduler), assets(assets) {
        sink.swallowTouches();
    }

    Display& display;
    Scheduler& scheduler;
    Assets& assets;
    Group sink;
    std::deque<std::shared_ptr<Request>> requests; // the first is the one in view
    std::unique_ptr<AlertView> view;
    std::unique_ptr<ActivityIndicator> indicator;
    Handle watching; // for a request withdrawn while it shows

    std::weak_ptr<Request> enqueue(Alert alert, std::function<void(std::size_t)> onClose) {
        const auto request = std::make_shared<Request>();
        request->alert = std::move(alert);
        request->onClose = std::move(onClose);
        requests.push_back(request);
        refresh();
        return request;
    }

    void refresh() {
        // Only the front is examined: a request that dies further back waits there until its turn.
        // A view, if there is one, belongs to the first request removed, so it goes too.
        while (!requests.empty() && !requests.front()->live) {
            requests.pop_front();
            view.reset();
        }
        if (requests.empty()) watching.cancel();
        if (requests.empty() || view) return;
        view = std::make_unique<AlertView>(display, sink, scheduler, assets, requests.front()->alert,
                                           [this](std::size_t button) { close(button); });
        watching = scheduler.enterFrame.listen([this] { refresh(); });
    }

    void close(std::size_t button) {
        // Shares ownership, since refresh takes the request out of the queue and onClose is still
        // needed afterwards.
        const auto request = requests.front();
        // False if the request was withdrawn since the last refresh: the alert still closes, but
        // without a callback.
        const bool isWanted = std::exchange(request->live, false);
        // Comes before the callback, which then finds the next alert already in view; one that it
        // raises itself joins the back of the queue.
        refresh();
        if (isWanted && request->onClose) request->onClose(button);
    }
};

Dialogs::Dialogs(Display& display, Scheduler& scheduler, Assets& assets)
    : state_(std::make_unique<State>(display, scheduler, assets)) {}

Dialogs::~Dialogs() = default;

void Dialogs::showAlert(Alert alert) {
    state_->enqueue(std::move(alert), {});
}

Handle Dialogs::ask(Alert alert, std::function<void(std::size_t)> onClose) {
    return Handle(state_->enqueue(std::move(alert), std::move(onClose)));
}

const Alert* Dialogs::currentAlert() const {
    // A withdrawn request can stay at the front until the next frame, so the first live one
    // counts.
    const auto found = std::ranges::find_if(state_->requests, [](const auto& request) { return request->live; });
    return found == state_->requests.end() ? nullptr : &(*found)->alert;
}

void Dialogs::setActivityIndicator(bool isShown) {
    if (isShown == isActivityIndicatorShown()) return;
    state_->indicator =
        isShown ? std::make_unique<ActivityIndicator>(state_->display, state_->sink, state_->scheduler, state_->assets)
                : nullptr;
    // A new indicator is made after the alert, so the alert is inserted again to follow it in the
    // overlay.
    if (state_->view) state_->display.overlay.insert(*state_->view);
}

bool Dialogs::isActivityIndicatorShown() const {
    return state_->indicator != nullptr;
}

} // namespace platform
