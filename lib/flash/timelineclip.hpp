// Plays a motion table. Its owner steps it, so a paused game freezes its clips.
#pragma once

#include "lib/flash/motiontable.hpp"
#include "lib/util/toolkit.hpp"

namespace ombrax {

// A frame number from 1, or a label.
class FrameRef {
public:
    FrameRef(int number) : number_(number) {}
    FrameRef(const char* label) : label_(label) {}
    FrameRef(std::string_view label) : label_(label) {}

    [[nodiscard]] int in(const MotionTable& table) const { return label_.empty() ? number_ : table.frameOf(label_); }

private:
    int number_ = 0;
    std::string_view label_;
};

class TimelineClip;

struct ClipEvent {
    enum Name : std::uint8_t { COMPLETE, TAP };
    static constexpr platform::EventClass eventClass{"TimelineClip", "COMPLETE, TAP"};
    friend ClipEvent eventOf(Name);

    Name name;
    TimelineClip* target = nullptr;
};

// Placed by the origin of its table.
class TimelineClip final : public Group {
public:
    // Shows frame 1, halted.
    TimelineClip(const Toolkit& toolkit, const MotionTable& table);

    const int id;

    // Shows the frame at the play position, then moves the position on by frameRate / 60.
    void render();

    void play() { start("play", +1); }
    void reverse() { start("reverse", -1); }
    void stop();
    void gotoAndStop(FrameRef frame);
    void gotoAndPlay(FrameRef frame);
    void gotoAndReverse(FrameRef frame);
    // Plays forward or backward to `stopAt` and halts there.
    void move(FrameRef stopAt, std::optional<FrameRef> startAt = {});
    // Loops; the position jumps back as it meets the end frame.
    void roopSetup(FrameRef first, FrameRef end);
    void roopCancel() { roopStart_ = roopEnd_ = NONE; }

    [[nodiscard]] int currentFrame() const { return currentFrame_; }
    [[nodiscard]] bool isFrame(FrameRef frame) const { return currentFrame_ == frame.in(table_); }
    // A part by its name in the table, as the last render left it.
    [[nodiscard]] Image& part(std::string_view mc) const { return *items_[table_.partOf(mc)]; }

    void setFillColor(int r, int g, int b) { fillColor = {r, g, b}; }

private:
    static constexpr int NONE = -1;

    void start(std::string_view operation, int speed);
    void show();
    void complete();
    void trace(std::string_view operation) const;

    const Toolkit& toolkit_;
    const MotionTable& table_;
    Group animations_;
    std::vector<Image*> items_;
    int currentFrame_ = 1;
    double currentFrameDec_ = 1;
    int speed_ = 0;
    int stopFrame_ = NONE;
    int roopStart_ = NONE;
    int roopEnd_ = NONE;
    int latestDispatchFrame_ = NONE;
    Handle stepping_;
};

} // namespace ombrax
