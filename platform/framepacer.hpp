// When to run the next display frame, so that there are 60 a second on any display.
#pragma once

namespace platform {

// Frames are due on a fixed grid of the clock. A display that refreshes at about 60 Hz, or at a multiple, may pull the
// grid along by a hair each frame: held to the clock, it would show one frame twice or never every few seconds.
// Times are in seconds.
class FramePacer {
public:
    // When to wake for the next frame.
    [[nodiscard]] double dueTime() const { return due_; }

    // How many frames to run before drawing: one, or a few when drawing cannot keep up. A stall is not made up for.
    [[nodiscard]] int takeFrames(double now);

    // Tells that presenting the frame has returned; `refreshRate` is in whole hertz, 0 when unknown.
    void presented(double now, int refreshRate);

private:
    double due_ = 0;
};

} // namespace platform
