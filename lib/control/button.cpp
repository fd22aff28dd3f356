/*
 * Turns touches into a button's callbacks, highlight and sound. A touch enters through
 * touchBackDoor, which sends its beginning to press, its lift to release and, in drag mode, what
 * lies between to onDrag. Since a callback may destroy the button, they all run through call, and
 * the code after one goes on only if it returned true or uses no member. Radio buttons of a group
 * know each other only by a shared id, sent through the dispatcher.
 */
#include "lib/control/button.hpp"

#include "lib/tarvel/sound/seplayer.hpp"
#include "lib/tarvel/type/fonttype.hpp"
#include "lib/util/uniqueid.hpp"
#include "platform/display.hpp"
#include "platform/scheduler.hpp"

#include <algorithm>

namespace ombrax {
namespace {

// "asset_ui/button_game_start.png" reads "GAME START".
std::string nameOf(std::string_view image) {
    std::string name(image.substr(image.rfind('/') + 1));
    name = name.substr(0, name.find('.'));
    if (name.starts_with("button_")) name.erase(0, std::string_view("button_").size());
    for (char& c : name) {
        if (c == '_') c = ' ';
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

// In place of a picture that cannot be drawn: a plain panel that the caption fits. Returns its highlight, which lies
// under the caption.
Node& addStandIn(const Toolkit& toolkit, Group& button, std::string_view caption) {
    constexpr double MARGIN = 24;
    constexpr double HEIGHT = 72;
    // The constructor draws the caption in this same font and size, so they must change together.
    // A caption 100 wide gives a panel of 148; one 10 wide gives 58, raised to 72.
    const double width = toolkit.assets.font(fontName(toolkit.env, FontType::GRA1_FONT), 28).measure(caption);
    auto& panel = button.add<Rect>(std::max(width + 2 * MARGIN, HEIGHT), HEIGHT, colorset::DEEP_BLUE);
    panel.alpha = 0.8;
    return button.add<Rect>(panel.width(), HEIGHT, colorset::LIGHT_BLUE);
}

} // namespace

// Keeps a reference to the toolkit and the pointer to the rejected ids, so both must outlive the
// button.
Button::Button(const Toolkit& toolkit, std::string_view image, const ButtonOptions& options)
    : id(toolkit.ids.getUniqueID()), value(options.value), isDragMode(options.isDragMode), toolkit_(toolkit),
      isOnePush_(options.isOnePush), tapSound_(options.tapSound), rejectIDs_(options.rejectIDs),
      radioButtonID_(options.radioButtonID) {
    const std::string_view overImage = options.overImage.empty() ? image : options.overImage;
    const bool isDrawable = toolkit.assets.picture(image).width > 0;
    const std::string text = isDrawable || !options.text.empty() ? std::string(options.text) : nameOf(image);
    if (isDrawable) {
        toolkit.addImage(*this, image);
    } else {
        over_ = &addStandIn(toolkit, *this, text);
    }
    if (!text.empty()) {
        toolkit.addText(*this, text, FontType::GRA1_FONT, 28, colorset::DEEP_BLUE, {2, 2});
        toolkit.addText(*this, text, FontType::GRA1_FONT, 28, colorset::LIGHT_BLUE);
    }
    if (radioButtonID_) {
        radio_on_ = &toolkit.addImage(*this, options.radioButtonImage.empty() ? overImage : options.radioButtonImage);
        radio_on_->alpha = 0;
        onRadioButtonSelected_ = toolkit.dispatcher.listen(ButtonEvent::RADIO_SELECTED, [this](const ButtonEvent& e) {
            if (e.radioButtonID == radioButtonID_ && e.target != this) offRadioAnimation();
        });
    }
    if (!over_) over_ = &toolkit.addImage(*this, overImage);
    over_->alpha = 0;
    over_->blendMode = options.overBlend;
    onTouch = [this](const TouchEvent& event) { return touchBackDoor(event); };
}

bool Button::touchBackDoor(const TouchEvent& event) {
    // Tested before actived, so a rejected touch is passed on even by a button that is switched
    // off.
    if (rejectIDs_ != nullptr && std::ranges::count(*rejectIDs_, event.id) > 0) return false;
    if (!actived) return true;
    if (event.phase == TouchPhase::Began) {
        press(event);
    } else if (isFocus_ && event.isLift()) {
        release(event);
    } else if (isFocus_ && isDragMode && call(onDrag, event)) {
        // Keeps the grabbed spot under the finger: a touch at 105 with a grab of 5 puts the button
        // at 100.
        setPosition(Point{event.x, event.y} - grab_);
    }
    return true;
}

void Button::press(const TouchEvent& event) {
    toolkit_.display.setFocus(*this, event.id);
    isFocus_ = true;
    over_->alpha = 1;
    overTween_ = toolkit_.scheduler.tween(*over_, {.time = 500, .alpha = 0.6});
    if (!call(onPress, event) || !isDragMode || !call(onDragStart, event)) return;
    // Taken after both callbacks, so a move they make is counted.
    grab_ = Point{event.x, event.y} - position();
}

void Button::release(const TouchEvent& event) {
    toolkit_.display.releaseFocus(event.id);
    isFocus_ = false;
    if (isDragMode && !call(onDragEnd, event)) return;
    overTween_ = toolkit_.scheduler.tween(*over_, {.time = 500, .alpha = 0});
    if (!contentBounds().contains({event.x, event.y})) {
        call(onReleaseOutside, event);
        return;
    }
    // Fetched first, because the callbacks below may destroy the button and the sound is still
    // played after that.
    SEPlayer& se = toolkit_.se;
    const std::optional<SEType> sound = tapSound_;
    if (isOnePush_) {
        // Set before the callback, so no second push gets in during the blinking. The button stays
        // off until actived is set again from outside.
        actived = false;
        if (call(onePushed, event)) onePushAnimation(event, 4);
    } else if (call(onRelease, event) && radioButtonID_) {
        onRadioAnimation();
    }
    if (sound) se.playSE(*sound);
}

// Each round fades out and back in 100 ms each, then calls itself with one blink fewer, so 4
// blinks pass before onRelease runs. The tweens capture the event by copy, as the caller's may be
// gone by then.
void Button::onePushAnimation(const TouchEvent& event, int blinksLeft) {
    over_->alpha = 1;
    if (blinksLeft == 0) {
        call(onRelease, event);
        return;
    }
    overTween_ = toolkit_.scheduler.tween(*over_, {.time = 100, .alpha = 0}, [this, event, blinksLeft] {
        overTween_ = toolkit_.scheduler.tween(*over_, {.time = 100, .alpha = 1},
                                              [this, event, blinksLeft] { onePushAnimation(event, blinksLeft - 1); });
    });
}

void Button::onRadioAnimation() {
    if (!radioButtonID_) return;
    radioTween_ = toolkit_.scheduler.tween(*radio_on_, {.time = 200, .alpha = 1});
    // Set before the event goes out, so a listener that asks selected() gets the new answer.
    selected_ = true;
    toolkit_.dispatcher.send(ButtonEvent{ButtonEvent::RADIO_SELECTED, this, *radioButtonID_, id, value});
}

void Button::offRadioAnimation() {
    if (!radioButtonID_) return;
    radioTween_ = toolkit_.scheduler.tween(*radio_on_, {.time = 200, .alpha = 0});
    selected_ = false;
}

// Takes a copy of the callback, which must not die with the button while it runs.
bool Button::call(Callback callback, const TouchEvent& event) { // NOLINT(performance-unnecessary-value-param)
    // Turns false if the callback destroys the button. An empty callback counts as survived.
    const Weak<Button> self = *this;
    if (callback) callback(event);
    return static_cast<bool>(self);
}

Button& addButton(const Toolkit& toolkit, Group& group, std::string_view image, Point at,
                  const ButtonOptions& options) {
    Button& button = group.add<Button>(toolkit, image, options);
    button.setPosition(at);
    button.setScale(0.5);
    return button;
}

} // namespace ombrax
