/*
 * Times two fixed loads, one of arithmetic and one of image making, by the processor seconds they
 * use, and shows both results in one alert.
 */
#include "lib/util/benchmark.hpp"

#include "lib/util/stringutil.hpp"
#include "lib/util/toolkit.hpp"
#include "lib/util/uniqueid.hpp"
#include "platform/dialogs.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"

#include <cmath>

namespace ombrax::benchmark {
namespace {

void processorTest(const Toolkit& toolkit) {
    volatile double value = 0; // or the compiler drops the arithmetic
    for (int i = 0; i < 6'850'000; ++i) value = (value + toolkit.visual.between(1, 10000)) / 10000;
}

void graphicsTest(const Toolkit& toolkit) {
    // Local to the test, so the time of destroying the group is measured as well.
    Group displayObject;
    for (int i = 0; i < 7800; ++i) {
        Image& image = toolkit.addImage(displayObject, "asset/st2bg/wall1.jpg");
        image.x = toolkit.visual.between(1, 400);
        image.y = toolkit.visual.between(1, 240);
        image.xScale = toolkit.visual.between(1, 200) / 100;
        image.yScale = toolkit.visual.between(1, 200) / 100;
    }
}

} // namespace

void start(const platform::Platform& platform, const Toolkit& toolkit) {
    // Takes the clock before and after the test and rounds the difference to a millionth of a
    // second, so 1.23456789 becomes 1.234568.
    const auto secondsOf = [&](void (*test)(const Toolkit&)) {
        const double before = platform.system.processorSeconds();
        test(toolkit);
        return numberText(std::round((platform.system.processorSeconds() - before) * 1e6) / 1e6);
    };
    // Separate statements fix the order, so that the two tests can't run inside one expression in
    // an unspecified order.
    const std::string processor = secondsOf(processorTest);
    const std::string graphics = secondsOf(graphicsTest);
    platform.dialogs.showAlert({"BENCHMARK.", "CPU -> " + processor + "\nGraphic -> " + graphics, {"OK"}});
}

} // namespace ombrax::benchmark
