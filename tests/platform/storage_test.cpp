#include "platform/crypto.hpp"
#include "platform/desktop/storage.hpp"
#include "platform/files.hpp"
#include "platform/options.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace platform {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class DataFolder : public testing::Test {
protected:
    Options read(std::vector<const char*> arguments) const {
        constexpr KnownSetting KNOWN[] = {{"server", ""}, {"key", ""}};
        return readOptions(arguments, KNOWN, folder.path());
    }

    std::string complaintAt(std::vector<const char*> arguments) const {
        try {
            read(std::move(arguments));
        } catch (const OptionError& error) {
            return error.what();
        }
        return "none";
    }

    TemporaryFolder folder;
    FileStorage storage{folder.path()};
    const json record{{"userData", {{"name", "龍"}, {"friends", {1, 2}}, {"scale", 1.1}}}};
};

TEST_F(DataFolder, BoxesAndTheDeviceIdOutlastTheRun) {
    EXPECT_EQ(storage.load("box"), json::object());
    ASSERT_TRUE(storage.save("box", record));
    const std::string id = stableDeviceID(storage);

    FileStorage nextRun(folder.path());
    EXPECT_EQ(nextRun.load("box"), record);
    EXPECT_EQ(stableDeviceID(nextRun), id);
    FileStorage elsewhere(folder.path() + "/other");
    EXPECT_NE(stableDeviceID(elsewhere), id);
}

TEST_F(DataFolder, EveryUnreadableBoxIsSetAside) {
    const std::string broken[] = {"{\"cut", "[1]", "",
                                  "{\"a\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}"};
    int number = 0;
    for (const std::string& text : broken) {
        ASSERT_TRUE(writeFile(folder.path() + "/box.json", text));
        EXPECT_EQ(storage.load("box"), json::object());
        EXPECT_EQ(readFile(folder.path() + "/box.json.broken-" + std::to_string(++number)), text);
    }
}

TEST_F(DataFolder, AWriteThatFailsHalfwayLeavesThePreviousSave) {
    ASSERT_TRUE(storage.save("box", record));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool isSaved = storage.save("box", {{"long", std::string(5000, 'x')}});
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(isSaved);
    EXPECT_EQ(storage.load("box"), record);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(DataFolder, OptionsWinOverTheSettingsFile) {
    writeFile(folder.path() + "/settings.json", R"({"server": "http://file/", "key": "k"})");
    const Options options = read({"--device", "android", "--server", "https://option/"});
    EXPECT_EQ(options.device, Device::Android);
    EXPECT_THAT(options.settings, ElementsAre(Pair("key", "k"), Pair("server", "https://option/")));

    const std::string fresh = folder.path() + "/a/b";
    EXPECT_TRUE(read({"--data", fresh.c_str()}).settings.empty());
    EXPECT_TRUE(std::filesystem::is_directory(fresh));
}

TEST_F(DataFolder, ABadOptionOrFileIsNamedInOneLine) {
    EXPECT_THAT(complaintAt({"--fast\n"}), HasSubstr(R"(unknown option "--fast\n")"));
    EXPECT_THAT(complaintAt({"--device", "toaster"}), HasSubstr("toaster"));
    EXPECT_THAT(complaintAt({"--data"}), HasSubstr("--data needs a value"));
    EXPECT_THAT(complaintAt({"--data", "/dev/null/x"}), HasSubstr("cannot make"));
    EXPECT_THAT(complaintAt({"--server", "ftp://host"}), HasSubstr("http://"));
    EXPECT_THAT(complaintAt({"--settings", "/no/such.json"}), HasSubstr("cannot read"));

    const std::pair<const char*, const char*> files[] = {{R"({"key": "secret)", "not a JSON object"},
                                                         {R"({"kye": "secret"})", "\"kye\""},
                                                         {R"({"key": ["secret"]})", "must be text"}};
    for (const auto& [text, complaint] : files) {
        writeFile(folder.path() + "/settings.json", text);
        EXPECT_THAT(complaintAt({}), AllOf(HasSubstr(complaint), Not(HasSubstr("secret"))));
    }
    EXPECT_TRUE(read({"--help"}).wantsHelp);
}

TEST(TemporaryFolder, IsPrivateAndGoesWithItsOwner) {
    std::optional<TemporaryFolder> folder(std::in_place);
    const std::string path = folder->path();
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_all);
    writeFile(path + "/file", "x");
    folder.reset();
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The vectors of RFC 2202 and RFC 4648.
TEST(Crypto, MatchesThePublishedVectors) {
    EXPECT_EQ(hexadecimal(hmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(base64(""), "");
    EXPECT_EQ(base64("foob"), "Zm9vYg==");
    EXPECT_EQ(base64("foobar"), "Zm9vYmFy");
}

} // namespace
} // namespace platform
