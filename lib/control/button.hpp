// The one touch button of the game: a picture with a highlight over it, plain, one-push, radio or draggable.
#pragma once

#include "lib/tarvel/event/buttonevent.hpp"
#include "lib/tarvel/type/setype.hpp"
#include "lib/util/toolkit.hpp"

namespace ombrax {

struct ButtonOptions {
    std::string_view overImage; // the highlight; the base picture when empty
    std::string_view text;
    BlendMode overBlend = BlendMode::Add;
    ButtonValue value;
    bool isOnePush = false; // acts once, after blinking for 800 ms
    bool isDragMode = false;
    std::optional<SEType> tapSound = SEType::SELECTED;
    const std::vector<int>* rejectIDs = nullptr; // touches to pass on; the owner may keep changing the list
    std::optional<int> radioButtonID;
    std::string_view radioButtonImage; // shown while selected; the highlight when empty
};

// Placed by its centre. Any callback may destroy the button. One whose picture cannot be drawn shows a plain panel with
// its caption, or else its picture's name, and works all the same.
class Button final : public Group {
public:
    using Callback = std::function<void(const TouchEvent&)>;

    Button(const Toolkit& toolkit, std::string_view image, const ButtonOptions& options = {});

    const int id;
    const ButtonValue value;
    bool actived = true; // false: swallows touches and does nothing
    bool isDragMode;

    Callback onPress;
    Callback onRelease;
    Callback onReleaseOutside;
    Callback onePushed;
    Callback onDragStart;
    Callback onDrag;
    Callback onDragEnd;

    // Selects a radio button, which deselects the others of its group.
    void onRadioAnimation();
    void offRadioAnimation();
    [[nodiscard]] bool selected() const { return selected_; }

    // Handles a touch as if it had landed on the button.
    bool touchBackDoor(const TouchEvent& event);

private:
    void press(const TouchEvent& event);
    void release(const TouchEvent& event);
    void onePushAnimation(const TouchEvent& event, int blinksLeft);
    // False when the callback destroyed the button.
    bool call(Callback callback, const TouchEvent& event);

    const Toolkit& toolkit_;
    const bool isOnePush_;
    const std::optional<SEType> tapSound_;
    const std::vector<int>* rejectIDs_;
    const std::optional<int> radioButtonID_;
    Node* over_ = nullptr; // a picture, or the stand-in's own highlight
    Image* radio_on_ = nullptr;
    bool selected_ = false;
    bool isFocus_ = false;
    Point grab_;
    Handle overTween_;
    Handle radioTween_;
    Handle onRadioButtonSelected_;
};

// Adds a button to the top of the group at half scale, as the interface's pictures are drawn.
Button& addButton(const Toolkit& toolkit, Group& group, std::string_view image, Point at,
                  const ButtonOptions& options = {});

} // namespace ombrax
