#include "platform/files.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform {
namespace {

// A file is read whole within its bound, and one byte past it beyond; the loop reads in pieces of 64 KiB.
TEST(ReadFile, ReadsUpToOneBytePastItsBound) {
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/file";
    std::string contents;
    for (int i = 0; i < 200'000; ++i) contents += static_cast<char>('a' + i % 26);
    ASSERT_TRUE(writeFile(file, contents));
    struct Case {
        std::size_t bound;
        std::size_t read;
    };
    const Case cases[]{
        {0, 1},
        {65'535, 65'536},
        {65'536, 65'537},
        {150'000, 150'001},
        {199'999, 200'000},
        {200'000, 200'000},
        {SIZE_MAX - 1, 200'000},
        {SIZE_MAX, 200'000},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> read = readFile(file, c.bound);
        ASSERT_TRUE(read.has_value()) << c.bound;
        EXPECT_EQ(read->size(), c.read) << c.bound;
        EXPECT_TRUE(contents.starts_with(*read)) << c.bound;
    }
    EXPECT_TRUE(readFile(file) == contents);
    EXPECT_EQ(readFile(folder.path() + "/missing"), std::nullopt);
}

} // namespace
} // namespace platform
