#include "platform/crypto.hpp"
#include "platform/desktop/storage.hpp"
#include "platform/files.hpp"
#include "platform/headless/storage.hpp"
#include "platform/jsonread.hpp"
#include "platform/options.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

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

TEST(DeviceId, IsWorkedOutFromTheMachineAndTheUserWhenItCannotBeKept) {
    const TemporaryFolder folder;
    const std::string machine = folder.path() + "/machine-id", other = folder.path() + "/other-id";
    writeFile(machine, "0123456789abcdef0123456789abcdef\n");
    writeFile(other, "fedcba9876543210fedcba9876543210\n");
    const std::string missing = folder.path() + "/none";
    MemoryStorage full;
    full.isFull = true;
    const std::string id = stableDeviceID(full, std::vector{missing, machine});
    EXPECT_EQ(stableDeviceID(full, std::vector{machine}), id);
    EXPECT_EQ(id.size(), 32U);
    EXPECT_THAT(id, Not(HasSubstr("0123456789abcdef")));
    EXPECT_NE(stableDeviceID(full, std::vector{other}), id);
    // With nothing that lasts, it is new each time, as it was.
    EXPECT_NE(stableDeviceID(full, std::vector{missing}), stableDeviceID(full, std::vector{missing}));
    MemoryStorage kept;
    EXPECT_NE(stableDeviceID(kept, std::vector{machine}), id);
}

TEST_F(DataFolder, EveryUnreadableBoxIsSetAside) {
    const std::string broken[] = {"{\"cut", "[1]", "",
                                  "{\"a\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}"};
    int number = 0;
    for (const std::string& text : broken) {
        ASSERT_TRUE(writeFile(folder.path() + "/box.json", text));
        EXPECT_EQ(storage.load("box"), json::object());
        EXPECT_EQ(readFile(folder.path() + "/box.json.broken-" + std::to_string(++number)), text);
        ASSERT_EQ(storage.unreadable().size(), static_cast<std::size_t>(number));
        EXPECT_EQ(storage.unreadable().back().name, "box.json");
        EXPECT_EQ(storage.unreadable().back().keptAs, "box.json.broken-" + std::to_string(number));
    }
}

TEST_F(DataFolder, AFileIsSetAsideWithItsCompanionsUnderANumberThatNoneOfThemHas) {
    const std::string file = folder.path() + "/store";
    const std::pair<std::string, std::string> before[] = {{"store", "damaged"},
                                                          {"store-journal", "its journal"},
                                                          {"store.broken-1", "earlier"},
                                                          {"store.broken-2-journal", "an earlier journal"}};
    for (const auto& [name, text] : before) ASSERT_TRUE(writeFile(folder.path() + '/' + name, text));
    std::filesystem::create_symlink("nowhere", file + ".broken-3");
    constexpr std::string_view JOURNALS[] = {"-journal", "-wal"};
    std::error_code error;
    EXPECT_EQ(setAside(file, error, JOURNALS), file + ".broken-4");
    EXPECT_FALSE(error);
    const std::pair<std::string, std::string> after[] = {{"store.broken-4", "damaged"},
                                                         {"store.broken-4-journal", "its journal"},
                                                         {"store.broken-1", "earlier"},
                                                         {"store.broken-2-journal", "an earlier journal"}};
    for (const auto& [name, text] : after) EXPECT_EQ(readFile(folder.path() + '/' + name), text) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(file + ".broken-3"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), std::ssize(after) + 1);

    EXPECT_EQ(setAside(folder.path() + "/none", error), "");
    EXPECT_TRUE(error);
}

TEST_F(DataFolder, ABoxFarLargerThanAnySaveIsSetAsideWhole) {
    const std::string box = folder.path() + "/box.json";
    std::string values = "{\"a\": [0";
    for (int i = 0; i < 600'000; ++i) values += ",0";
    values += "]}";
    ASSERT_TRUE(writeFile(box, values));
    EXPECT_EQ(storage.load("box"), json::object());
    EXPECT_EQ(readFile(box + ".broken-1"), values);

    // Sparse, so that it takes no room; only its first megabytes are read.
    constexpr std::uintmax_t HUNDRED_MEGABYTES = 100'000'000;
    ASSERT_TRUE(writeFile(box, R"({"a": ")"));
    std::filesystem::resize_file(box, HUNDRED_MEGABYTES);
    EXPECT_EQ(storage.load("box"), json::object());
    EXPECT_EQ(std::filesystem::file_size(box + ".broken-2"), HUNDRED_MEGABYTES);
}

// As a process is killed that writes past the limit on its file size.
void killWhileWriting(const std::string& file) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        const rlimit tiny{4, 4};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        setrlimit(RLIMIT_FSIZE, &tiny);
        writeFile(file, R"({"cut": "short"})");
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST_F(DataFolder, ABoxThatCouldNotBeReadAgainIsNotWritten) {
    ASSERT_TRUE(storage.save("box", record));
    // Within the bounds as it is written here, but deep enough to pass them once it is indented.
    std::string deep = "{\"a\": " + std::string(20, '[') + '0';
    for (int i = 0; i < 400'000; ++i) deep += ",0";
    deep += std::string(20, ']') + '}';
    ASSERT_TRUE(writeFile(folder.path() + "/other.json", deep));
    const json read = storage.load("other");
    ASSERT_NE(read, json::object());

    const json tooLarge[] = {read, {{"a", std::string(std::size_t{9} << 20, 'x')}}, {{"a", std::vector<int>(500'000)}}};
    for (const json& contents : tooLarge) EXPECT_FALSE(storage.save("box", contents));
    EXPECT_FALSE(storage.save("other", read));
    EXPECT_EQ(storage.load("box"), record);
    EXPECT_EQ(readFile(folder.path() + "/other.json"), deep);
}

TEST_F(DataFolder, TheFirstLoadOfABoxDeletesOnlyItsOwnDrafts) {
    const std::string kept[] = {"box.json.broken-1",      "box.json.bak",
                                "box.json.backup",        "box.json.draft-ABCDEFG",
                                "box.json.draft-ABC-EF",  "other.json.draft-AbC123",
                                "xbox.json.draft-AbC123", "box.json"};
    for (const std::string& name : kept) ASSERT_TRUE(writeFile(folder.path() + '/' + name, "{}"));
    std::filesystem::create_directory(folder.path() + "/box.json.draft-Folder");
    writeFile(folder.path() + "/box.json.draft-zzzzzz", "{\"cut");
    killWhileWriting(folder.path() + "/box.json");
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), std::ssize(kept) + 3);

    storage.load("box");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) names.insert(entry.path().filename());
    std::set<std::string> expected(std::begin(kept), std::end(kept));
    expected.insert("box.json.draft-Folder");
    EXPECT_EQ(names, expected);
}

// An array that counts the walks to its end, as a parse that rescans what it has read makes them.
std::size_t walksToTheEnd = 0;

template <class T, class Allocator = std::allocator<T>>
struct CountedArray : std::vector<T, Allocator> {
    using std::vector<T, Allocator>::vector;
    auto end() noexcept {
        ++walksToTheEnd;
        return std::vector<T, Allocator>::end();
    }
    auto end() const noexcept {
        ++walksToTheEnd;
        return std::vector<T, Allocator>::end();
    }
};

TEST(JsonReading, TakesWorkInProportionToTheText) {
    using CountedJson = nlohmann::basic_json<std::map, CountedArray>;
    constexpr std::size_t OBJECTS = 20'000;
    std::string text = "{\"list\": [{}";
    for (std::size_t i = 1; i < OBJECTS; ++i) text += ",{}";
    text += "]}";

    walksToTheEnd = 0;
    const auto value = readJson<CountedJson>(text);
    ASSERT_EQ(value["list"].size(), OBJECTS);
    EXPECT_LT(walksToTheEnd, 10 * OBJECTS);
}

TEST(JsonReading, RefusesWhatGoesPastABound) {
    const JsonBounds bounds{.maxBytes = 20, .maxValues = 5, .maxDepth = 3};
    const std::pair<std::string, bool> cases[] = {
        {R"({"a": [[1]]})", true},     {R"({"a": [[[1]]]})", false},    {R"([1, 2, 3, 4])", true},
        {R"([1, 2, 3, 4, 5])", false}, {R"("0123456789012345")", true}, {R"("01234567890123456789")", false},
        {R"({"a": 1, "a": 2})", true}, {R"({"a": 1} x)", false},        {R"({"a": )", false},
    };
    for (const auto& [text, isRead] : cases) EXPECT_EQ(!readJson(text, bounds).is_discarded(), isRead) << text;
    EXPECT_EQ(readJson(R"({"a": 1, "a": 2})"), json({{"a", 2}}));
}

// While it lives, this process writes no file beyond that many bytes: a full disk, for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tight{bytes, usual_.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

TEST_F(DataFolder, AWriteThatFailsHalfwayLeavesThePreviousSave) {
    ASSERT_TRUE(storage.save("box", record));
    const bool isSaved = [&] {
        const FileSizeLimit tight(1000);
        return storage.save("box", {{"long", std::string(5000, 'x')}});
    }();

    EXPECT_FALSE(isSaved);
    EXPECT_EQ(storage.load("box"), record);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Tests run as root, whom permissions do not stop: a folder under a file, and a limit on the file size, stand in
// for a read-only disk and a full one.
TEST_F(DataFolder, ASaveThatCannotBeMadeIsForeseenAndHeard) {
    int failures = 0;
    const Handle listening = storage.onSaveFailed.listen([&] { ++failures; });
    EXPECT_TRUE(storage.canSave());
    ASSERT_TRUE(storage.save("box", record));

    bool canSaveWhenFull = true;
    bool isSavedWhenFull = true;
    {
        const FileSizeLimit none(0);
        canSaveWhenFull = storage.canSave();
        isSavedWhenFull = storage.save("box", {});
    }
    EXPECT_FALSE(canSaveWhenFull);
    EXPECT_FALSE(isSavedWhenFull);

    FileStorage underAFile(folder.path() + "/box.json/data");
    const Handle alsoListening = underAFile.onSaveFailed.listen([&] { ++failures; });
    EXPECT_FALSE(underAFile.canSave());
    EXPECT_FALSE(underAFile.save("box", {}));
    EXPECT_EQ(failures, 2);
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
    EXPECT_EQ(complaintAt({"--data", "/dev/null/x"}), "none"); // the game plays on, unable to save
    EXPECT_THAT(complaintAt({"--server", "ftp://host"}), HasSubstr("http://"));
    for (const char* address : {"http://127.0.0.1:65535/x/", "https://[::1]:1", "HTTP://a.example", "http://h:/",
                                "http://user:pass@host:8080?q", "http://[fe80::1%25eth0]:80/"}) {
        EXPECT_EQ(complaintAt({"--server", address}), "none") << address;
    }
    for (const char* address :
         {"http://h:0", "http://h:8o", "http://h:65536", "http://[::1", "http://[]", "http://h x"}) {
        EXPECT_NE(complaintAt({"--server", address}), "none") << address;
    }
    // A password that holds a "/", "?" or "#" ends at an "@" past them.
    for (const char* address :
         {"http://user:Ab3@:80", "http://user:Ab3/x9@host", "http://user:Ab3#x9@h:1", "http://a user:Ab3?x9@host"}) {
        EXPECT_THAT(complaintAt({"--server", address}), AllOf(HasSubstr("server's"), Not(HasSubstr("Ab3")))) << address;
    }
    EXPECT_THAT(complaintAt({"--settings", "/no/such.json"}), HasSubstr("cannot read"));

    const std::pair<const char*, const char*> files[] = {{R"({"key": "secret)", "not a JSON object"},
                                                         {R"({"kye": "secret"})", "\"kye\""},
                                                         {R"({"key": ["secret"]})", "must be text"}};
    const std::string huge = R"({"key": "secret)" + std::string(2'000'000, ' ') + "\"}";
    for (const auto& [text, complaint] : files) {
        writeFile(folder.path() + "/settings.json", text);
        EXPECT_THAT(complaintAt({}), AllOf(HasSubstr(complaint), Not(HasSubstr("secret"))));
    }
    writeFile(folder.path() + "/settings.json", huge);
    EXPECT_THAT(complaintAt({}), HasSubstr("longer than a megabyte"));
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
