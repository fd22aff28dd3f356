// A rough measure of the device, for the developer screen.
#pragma once

namespace platform {
struct Platform;
}

namespace ombrax {

struct Toolkit;

namespace benchmark {

// Holds the thread while it times arithmetic and the making of images, then shows both times in an alert.
void start(const platform::Platform& platform, const Toolkit& toolkit);

} // namespace benchmark
} // namespace ombrax
