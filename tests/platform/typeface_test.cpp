#include "platform/desktop/typeface.hpp"
#include "platform/files.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace platform {
namespace {

// The replay server plays uploads back on several threads at once, and each game opens and closes its own typefaces.
TEST(Typeface, OpensMeasuresAndClosesOnManyThreadsAtOnce) {
    constexpr int THREADS = 8;
    constexpr int ROUNDS = 150;
    const std::string file = assetFolder() + "/fonts/system.ttf";
    std::atomic<int> unsound = 0;
    std::atomic<int> unmeasured = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < THREADS; ++i) {
            threads.emplace_back([&] {
                for (int round = 0; round < ROUNDS; ++round) {
                    Typeface typeface(file);
                    unsound += typeface.isSound() ? 0 : 1;
                    unmeasured += typeface.advance(U'W', U'A') > 0 ? 0 : 1;
                }
            });
        }
    }
    EXPECT_EQ(unsound, 0);
    EXPECT_EQ(unmeasured, 0);
}

} // namespace
} // namespace platform
