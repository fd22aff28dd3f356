// A data folder damaged, shut or missing, as the game meets it at start: what it says, what it keeps, and that it
// plays.
#include "platform/files.hpp"
#include "services/replaystore.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::readFile;
using platform::TemporaryFolder;
using platform::writeFile;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Used as both user and group ID when the tests run as root and a case needs a player without
// root's rights.
constexpr uid_t NOBODY = 65534;
constexpr auto MOST_TIME = std::chrono::seconds(180);
const std::string UNREADABLE = "Saved Data Cannot Be Read";

// What one run of the driver left behind. Answers are read by position: the driver writes one line
// of JSON for a command, so answer 1 belongs to the second command.
struct Outcome {
    int exitCode = -1; // -1 when it did not end by itself in time
    std::vector<json> answers;
    std::string errors;

    [[nodiscard]] const json& last() const {
        // The result is a reference, so the case without answers needs an object that outlives the
        // call.
        static const json none;
        return answers.empty() ? none : answers.back();
    }
    [[nodiscard]] std::string alertMessage() const {
        const json& alert = last()["alert"];
        return alert.is_object() ? alert.value("title", "") + ": " + alert.value("message", "") : "";
    }
};

// Root may read and write anything; the cases that need a user who may not run as this one, from an account that
// owns nothing here. A user who is not root stays the same, and the cases shut themselves with permissions.
bool isRoot() {
    return ::geteuid() == 0;
}

// ombrax-drive in a process of its own. Only async-signal-safe calls stand between the fork and the exec.
Outcome drive(std::vector<std::string> arguments, const std::vector<std::string>& commands,
              bool isUnprivileged = false) {
    // Input and output go through files instead of pipes. The parent does nothing but wait, so a
    // child with much to say would block on a full pipe.
    const TemporaryFolder io;
    std::string script;
    for (const std::string& command : commands) script += command + '\n';
    const std::string in = io.path() + "/in", out = io.path() + "/out", err = io.path() + "/err";
    EXPECT_TRUE(writeFile(in, script));
    arguments.insert(arguments.begin(), OMBRAX_DRIVE);
    std::vector<char*> argv;
    // argv points into the strings themselves, so arguments must not change from here until the
    // exec. It is taken by value because the program's path is put in front.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Worked out before the fork, which leaves the child nothing but system calls to make.
    const bool dropsPrivileges = isUnprivileged && isRoot();

    const pid_t child = ::fork();
    if (child == 0) {
        // The files are opened before the privileges are dropped: they belong to the user running
        // the test with mode 0600, and descriptors already open go on working after the change of
        // user.
        const int input = ::open(in.c_str(), O_RDONLY);
        const int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errors = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // 126 tells a failed set-up from 127, a failed exec. _exit skips the exit handlers and
        // buffered output copied from the test process, which would otherwise run or appear twice.
        if (input < 0 || output < 0 || errors < 0 || ::dup2(input, 0) < 0 || ::dup2(output, 1) < 0 ||
            ::dup2(errors, 2) < 0) {
            ::_exit(126);
        }
        // The order matters: once the user ID is changed, the process has no right left to change
        // its groups.
        if (dropsPrivileges && (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) {
            ::_exit(126);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Outcome outcome;
    if (child < 0) {
        ADD_FAILURE() << "cannot fork";
        return outcome;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + MOST_TIME;
    // WNOHANG returns 0 while the child still runs, so the deadline is looked at about every 20
    // ms. After a kill, the second waitpid collects the child so that no zombie remains.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the driver did not end in time";
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal has no exit status and keeps -1, which no normal exit can give.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream answers(out);
    // Each output line must be JSON by itself; parse throws on anything else, so stray text on
    // standard output fails the test.
    for (std::string line; std::getline(answers, line);) outcome.answers.push_back(json::parse(line));
    outcome.errors = readFile(err).value_or("");
    return outcome;
}

// Until the first screen is up and the alert, if any, has had a frame to show.
const std::vector<std::string> START{"until CORPORATE 300", "step 2"};

// Then, after the alert: no other, the title, and a game that runs.
const std::vector<std::string> PLAY_ON{"press OK", "until TITLE 900", "show GAMEPLAY", "pilot on", "step 120"};

// Makes seven commands. The alert of the start is in answer START.size() - 1, which is 1; the last
// answer belongs to step 120.
std::vector<std::string> startAndPlayOn() {
    std::vector<std::string> commands = START;
    commands.insert(commands.end(), PLAY_ON.begin(), PLAY_ON.end());
    return commands;
}

// Needs a run whose last command is step 120, since it reads the last answer. The null alert shows
// that the OK pressed earlier was not followed by another message.
void expectToHavePlayedOn(const Outcome& outcome) {
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(outcome.last()["content"], "GAMEPLAY");
    EXPECT_EQ(outcome.last()["frames"], 120);
    EXPECT_TRUE(outcome.last()["alert"].is_null()) << outcome.last()["alert"];
}

struct Damage {
    std::string name;
    // Puts the damaged thing at the given path. It must not count on a file being there already.
    std::function<void(const std::string& file)> make;
};

// The fixed seed gives the same bytes on each call, so a test can make the noise again to compare.
// The state wraps at 32 bits and its top byte is used, as the low bits of such a generator repeat
// quickly. From 12345 the first state is 3554416254 and the first byte 211.
std::string noise(std::size_t bytes) {
    std::string text(bytes, '\0');
    std::uint32_t state = 12345;
    for (char& c : text) c = static_cast<char>((state = state * 1103515245 + 12345) >> 24);
    return text;
}

// Sparse, so that it takes no room.
void hundredsOfMegabytes(const std::string& file) {
    ASSERT_TRUE(writeFile(file, noise(4096)));
    // The noise stays at the front and the file is extended with zeros up to 200,000,000 bytes.
    fs::resize_file(file, 200'000'000);
}

// Compares what was set aside with a copy made beforehand. A folder is judged by its one file,
// inside. Files of 10 MB or more are compared by size alone, so the 200 MB case is not read into
// memory twice.
void expectKeptWhole(const std::string& aside, const std::string& original) {
    if (fs::is_directory(original)) {
        EXPECT_EQ(readFile(aside + "/inside"), readFile(original + "/inside"));
    } else {
        EXPECT_EQ(fs::file_size(aside), fs::file_size(original));
        if (fs::file_size(original) < 10'000'000) {
            EXPECT_EQ(readFile(aside), readFile(original));
        }
    }
}

TEST(DataFolder, EveryDamagedRecordIsSetAsideAndToldOnScreenOnce) {
    const Damage damages[] = {
        {"cut short", [](const std::string& file) { writeFile(file, R"({"userData": {"userID": "ab)"); }},
        {"noise", [](const std::string& file) { writeFile(file, noise(3000)); }},
        {"empty", [](const std::string& file) { writeFile(file, ""); }},
        {"200 MB", hundredsOfMegabytes},
        {"a million deep", [](const std::string& file) { writeFile(file, std::string(1'000'000, '[')); }},
    };
    for (const std::string box : {"savedData.json", "gameNetwork.json"}) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(box + ", " + damage.name);
            const TemporaryFolder data, original;
            damage.make(data.path() + '/' + box);
            // The game will rename the first file, so the same damage is made a second time
            // elsewhere to compare with. This works because each of these cases writes the same
            // bytes every time.
            damage.make(original.path() + "/copy");
            const Outcome outcome = drive({"--data", data.path()}, startAndPlayOn());
            // Checked before at() is used, so a driver that stopped early fails with its error
            // output and not with an exception.
            ASSERT_GE(outcome.answers.size(), START.size()) << outcome.errors;
            const json& started = outcome.answers.at(START.size() - 1);
            EXPECT_EQ(started["alert"]["title"], UNREADABLE);
            EXPECT_THAT(started["alert"]["message"].get<std::string>(),
                        HasSubstr(box + " is damaged; it is kept beside as " + box + ".broken-1."));
            expectKeptWhole(data.path() + '/' + box + ".broken-1", original.path() + "/copy");
            expectToHavePlayedOn(outcome);
        }
    }

    // Two together in one alert, which shows them whole also where the folder's name takes two lines, and the others
    // in the next.
    const TemporaryFolder around;
    const std::string folder = around.path() + "/home/alexandra/.local/share/ombrax";
    fs::create_directories(folder);
    const std::string files[] = {"device.json", "savedData.json", "gameNetwork.json", "replays.db"};
    // Four damaged files at once: more than one alert holds.
    for (const std::string& file : files) writeFile(folder + '/' + file, noise(3000));
    const Outcome outcome =
        drive({"--data", folder}, {"until CORPORATE 300", "step 2", "press OK", "step 2", "press OK", "step 2"});
    ASSERT_EQ(outcome.answers.size(), 6U) << outcome.errors;
    std::string told;
    // Of the six answers, 1 and 3 follow a step 2 with an alert up, each reached after the
    // commands before it. Answer 5, after the second OK, must have none.
    for (const std::size_t answer : {1, 3}) {
        const json& alert = outcome.answers.at(answer)["alert"];
        ASSERT_TRUE(alert.is_object()) << answer;
        EXPECT_EQ(alert["title"], UNREADABLE);
        const std::string message = alert["message"];
        EXPECT_THAT(message, AllOf(StartsWith("In " + folder + ":\n"), EndsWith("\nThe game goes on without them.")));
        told += message;
    }
    for (const std::string& file : files) {
        // The line breaks on both sides make the match a whole line, so neither a cut line nor one
        // run into the next would pass. Which of the two alerts holds the file is left open.
        EXPECT_THAT(told, HasSubstr('\n' + file + " is damaged; it is kept beside as " + file + ".broken-1.\n"));
    }
    EXPECT_TRUE(outcome.last()["alert"].is_null());
}

std::int64_t upload(services::ReplayStore& store, int number) {
    // The letter depends on the number and repeats after 26: 1 and 27 both give b. The score, 100
    // times the number, still tells them apart.
    const std::string data = R"({"header":{}, "pad": ")" + std::string(3000, 'a' + number % 26) + "\"}";
    return store.save({.revision = "1.01"}, {.userId = "u", .name = "n", .score = 100.0 * number, .data = data}).id;
}

std::size_t listed(services::ReplayStore& store) {
    // The limit of 1000 lies far above the 40 that soundStore saves, so the size of the list is
    // the number of replays kept.
    return store.list({.revision = "1.01"}, {.limit = 1000}).size();
}

// Sound, and some pages long.
void soundStore(const std::string& file) {
    services::ReplayStore store(file);
    for (int i = 0; i < 40; ++i) upload(store, i);
}

void overwrite(const std::string& file, std::uintmax_t at, std::string_view bytes) {
    // Opening for reading as well as writing keeps the contents; with out alone the file would be
    // emptied before the bytes are written.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(at));
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(DataFolder, ADamagedReplayStoreIsSetAsideAndANewOneBegun) {
    constexpr std::uintmax_t PAGE = 4096;
    const Damage damages[] = {
        {"cut short",
         [](const std::string& file) {
             soundStore(file);
             // The extra 100 bytes put the cut inside a page. Half of a whole number of 4096-byte
             // pages is a multiple of 2048, and 100 more cannot end on a page border.
             fs::resize_file(file, fs::file_size(file) / 2 + 100);
         }},
        {"noise", [](const std::string& file) { writeFile(file, noise(50'000)); }},
        {"a folder",
         [](const std::string& file) {
             fs::create_directory(file);
             writeFile(file + "/inside", "kept");
         }},
        {"200 MB", hundredsOfMegabytes},
        {"a bad header",
         [](const std::string& file) {
             soundStore(file);
             // An SQLite file begins with "SQLite format 3", so of these 15 bytes just the last
             // one differs from what was there.
             overwrite(file, 0, "SQLite format 9");
         }},
        {"one damaged page",
         [](const std::string& file) {
             soundStore(file);
             // The whole-number divisions find the start of the middle page: with 41 pages, 41 / 2
             // * 4096 = 81920. The header is untouched, so the damage shows only when the pages
             // themselves are looked at.
             overwrite(file, fs::file_size(file) / PAGE / 2 * PAGE, noise(64));
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const TemporaryFolder data, original;
        const std::string store = data.path() + "/replays.db";
        damage.make(store);
        // Copied from the damaged store instead of built a second time; recursive is for the case
        // where a folder stands in its place.
        fs::copy(store, original.path() + "/copy", fs::copy_options::recursive);
        const Outcome outcome = drive({"--data", data.path()}, START);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
        EXPECT_THAT(outcome.alertMessage(),
                    AllOf(StartsWith(UNREADABLE),
                          HasSubstr("replays.db is damaged; it is kept beside as replays.db.broken-1.")));
        expectKeptWhole(store + ".broken-1", original.path() + "/copy");

        // Begun by the game, and sound.
        EXPECT_TRUE(fs::is_regular_file(store));
        // The new store is used from here without the game: it opens without complaint, gives back
        // what is saved, and lists that one replay and none of the old ones.
        services::ReplayStore fresh(store);
        EXPECT_EQ(fresh.open(), std::nullopt);
        const std::int64_t id = upload(fresh, 1);
        EXPECT_TRUE(fresh.load({.revision = "1.01"}, id).has_value());
        EXPECT_EQ(listed(fresh), 1U);
    }

    // The counterpart to the cases above: an undamaged store brings no alert, is not renamed and
    // still lists its 40 replays.
    const TemporaryFolder data;
    soundStore(data.path() + "/replays.db");
    const Outcome outcome = drive({"--data", data.path()}, START);
    EXPECT_EQ(outcome.alertMessage(), "");
    EXPECT_FALSE(fs::exists(data.path() + "/replays.db.broken-1"));
    services::ReplayStore kept(data.path() + "/replays.db");
    EXPECT_EQ(listed(kept), 40U);
}

// Nothing would ever be written to it: reading it would hold the start for ever.
TEST(DataFolder, APipeInThePlaceOfARecordOrOfTheStoreIsSetAside) {
    const TemporaryFolder data;
    for (const char* name : {"/savedData.json", "/replays.db"})
        ASSERT_EQ(::mkfifo((data.path() + name).c_str(), 0600), 0);
    const Outcome outcome = drive({"--data", data.path()}, startAndPlayOn());
    ASSERT_GE(outcome.answers.size(), START.size()) << outcome.errors;
    // The whole text is compared: both names share one alert, the record before the store.
    EXPECT_EQ(
        outcome.answers.at(START.size() - 1)["alert"]["message"],
        "In " + data.path() +
            ":\nsavedData.json is damaged; it is kept beside as savedData.json.broken-1.\nreplays.db is damaged; it "
            "is kept beside as replays.db.broken-1.\nThe game goes on without them.");
    expectToHavePlayedOn(outcome);
    for (const char* name : {"/savedData.json", "/replays.db"}) {
        // Renaming keeps the pipe a pipe. A regular file under the old name shows that the game
        // began a new one there.
        EXPECT_TRUE(fs::is_fifo(data.path() + name + ".broken-1")) << name;
        EXPECT_TRUE(fs::is_regular_file(data.path() + name)) << name;
    }
}

TEST(DataFolder, AFolderThatCannotBeMadeLeavesTheGameToPlayOnWithoutSaving) {
    const TemporaryFolder around;
    const std::string file = around.path() + "/file";
    const std::string loop = around.path() + "/loop";
    writeFile(file, "a file of the player's");
    // The link points to itself, so following it fails however often it is tried.
    fs::create_symlink(loop, loop);
    // Three paths that can be no folder: a file stands there, a link leads nowhere, or the parent
    // is a file.
    for (const std::string& folder : {file, loop, file + "/under"}) {
        SCOPED_TRACE(folder);
        const Outcome outcome = drive({"--data", folder}, startAndPlayOn());
        ASSERT_GE(outcome.answers.size(), START.size()) << outcome.errors;
        EXPECT_EQ(outcome.answers.at(START.size() - 1)["alert"]["title"], "Progress Cannot Be Saved");
        expectToHavePlayedOn(outcome);
    }
    EXPECT_EQ(readFile(file), "a file of the player's");
    // Just the file and the link remain, so the failed starts put nothing beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(around.path()), {}), 2);
}

// Who may use a file and whose it is, noted before the run so that a replacement with the same
// contents can still be told from the original.
struct Shut {
    fs::perms permissions;
    uid_t owner;
};

Shut shutOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return {fs::status(path).permissions(), status.st_uid};
}

TEST(DataFolder, ARecordOrAStoreThatCannotBeOpenedIsLeftUntouchedAndToldOnScreen) {
    const TemporaryFolder data, original;
    const std::string record = data.path() + "/savedData.json", store = data.path() + "/replays.db";
    const std::string contents = R"({"userData": {"userID": "another player's"}})";
    ASSERT_TRUE(writeFile(record, contents));
    soundStore(store);
    fs::copy(store, original.path() + "/copy");
    // The folder is the player's; the files, root's alone.
    const fs::perms shut = isRoot() ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none;
    // For root these permissions keep out the unprivileged player; for another user none are left,
    // because the player then runs as the owner itself.
    for (const std::string& file : {record, store}) fs::permissions(file, shut);
    if (isRoot()) {
        // The player must be able to write in the folder, so that leaving the two files alone is
        // the game's choice and not forced by the folder.
        ASSERT_EQ(::chown(data.path().c_str(), NOBODY, NOBODY), 0);
    }
    // Taken after the files are shut and before the run. The checks below open the permissions to
    // read the contents and then put these back.
    const Shut before = shutOf(record), storeBefore = shutOf(store);
    const Outcome outcome = drive({"--data", data.path()}, startAndPlayOn(), true);

    ASSERT_GE(outcome.answers.size(), START.size()) << outcome.errors;
    EXPECT_EQ(outcome.answers.at(START.size() - 1)["alert"]["title"], UNREADABLE);
    // Once, though the first id is saved before the alert shows.
    EXPECT_EQ(outcome.answers.at(START.size() - 1)["alert"]["message"],
              "In " + data.path() +
                  ":\nsavedData.json cannot be read (Permission denied); it is left as it is.\nreplays.db cannot be "
                  "read (Permission denied); it is left as it is.\nThe game goes on without them.");
    expectToHavePlayedOn(outcome);
    // The player's first id came meanwhile, and was not saved over the record.
    fs::permissions(record, fs::perms::owner_read);
    EXPECT_EQ(readFile(record), contents);
    fs::permissions(record, before.permissions);
    // A file saved anew by the unprivileged player would belong to that user, so the owner gives
    // away a replacement.
    EXPECT_EQ(shutOf(record).owner, before.owner);
    fs::permissions(store, fs::perms::owner_read);
    EXPECT_EQ(readFile(store), readFile(original.path() + "/copy"));
    fs::permissions(store, storeBefore.permissions);
    EXPECT_EQ(shutOf(store).owner, storeBefore.owner);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(data.path())) names.insert(entry.path().filename());
    // The set sorts the names, which gives ElementsAre a fixed order. The two new records show
    // that the folder could be written, and no .broken-1 stands beside the shut files.
    EXPECT_THAT(names, ElementsAre("device.json", "gameNetwork.json", "replays.db", "savedData.json"));
}

TEST(DataFolder, WhatIsDamagedInAFolderThatCannotBeWrittenIsLeftAsItIsAndToldOnScreen) {
    const TemporaryFolder data;
    const std::string record = data.path() + "/savedData.json", store = data.path() + "/replays.db";
    ASSERT_TRUE(writeFile(record, "{\"userData\": {"));
    ASSERT_TRUE(writeFile(store, noise(50'000)));
    for (const std::string& file : {record, store}) {
        // The player must be able to read both files; otherwise the start would stop at the
        // refused permission and not discover the damage.
        fs::permissions(file, fs::perms::owner_read | fs::perms::others_read, fs::perm_options::add);
    }
    // Root's, and only to be read: the unprivileged player can rename nothing in it.
    if (!isRoot()) fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(data.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    std::vector<std::string> commands = START;
    // Two alerts come here, the first about saving. The commands become until, press OK, step 2,
    // so the message about the damage is in answer 2, which is START.size().
    commands.insert(commands.begin() + 1, "press OK");
    commands.insert(commands.end(), PLAY_ON.begin(), PLAY_ON.end());
    const Outcome outcome = drive({"--data", data.path()}, commands, true);

    ASSERT_GE(outcome.answers.size(), START.size() + 1) << outcome.errors;
    EXPECT_EQ(outcome.answers.at(0)["alert"]["title"], "Progress Cannot Be Saved");
    const std::string why =
        "cannot be read (it is damaged, and cannot be renamed: Permission denied); it is left as it is.";
    EXPECT_EQ(outcome.answers.at(START.size())["alert"]["message"], "In " + data.path() + ":\nsavedData.json " + why +
                                                                        "\nreplays.db " + why +
                                                                        "\nThe game goes on without them.");
    expectToHavePlayedOn(outcome);
    // Gives the owner full rights again: the checks below read the folder, and removing it later
    // needs the right to write in it.
    fs::permissions(data.path(), fs::perms::owner_all);
    EXPECT_EQ(readFile(record), "{\"userData\": {");
    EXPECT_EQ(readFile(store), noise(50'000));
    // Still just the two files: nothing was renamed, begun or left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), {}), 2);
}

TEST(DataFolder, TheNameHoldsOverStartsWhenTheDeviceIdCannotBeKept) {
    const TemporaryFolder data;
    // Root's, and only to be read: the unprivileged player can keep nothing in it.
    if (!isRoot()) fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(data.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    std::vector<std::string> names;
    // Both starts use the same folder, in which nothing can be stored, so an equal name cannot
    // come from a file left by the first.
    for (int start = 0; start < 2; ++start) {
        const Outcome outcome = drive({"--data", data.path()}, START, true);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
        EXPECT_EQ(outcome.last()["alert"]["title"], "Progress Cannot Be Saved");
        names.push_back(outcome.last()["userData"]["userName"]);
    }
    EXPECT_THAT(names[0], StartsWith("Player "));
    EXPECT_EQ(names[1], names[0]);
    fs::permissions(data.path(), fs::perms::owner_all);
    // An empty folder confirms that the name was not carried over by something written after all.
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), {}), 0);
}

TEST(DataFolder, AServerAddressThatCannotWorkEndsTheStartWithOneLine) {
    const std::pair<std::string, std::string> addresses[] = {
        {"http://127.0.0.1:99999", "port must be a number from 1 to 65535, not \"99999\""},
        {"http://127.0.0.1:-1", "port must be a number from 1 to 65535, not \"-1\""},
        {"http://", "address names no host"},
        {"http://%%%", "address has no host that can be: \"%%%\""},
    };
    for (const auto& [address, complaint] : addresses) {
        // The state command would bring an answer from a driver that had started, so the empty
        // list below shows that it ended before taking commands.
        const Outcome outcome = drive({"--server", address}, {"state"});
        EXPECT_EQ(outcome.exitCode, 1) << address;
        EXPECT_TRUE(outcome.answers.empty()) << address;
        // The whole of standard error is compared, so a second line or another prefix fails too.
        // For the first address, the table's text follows "the server's " and says which port was
        // refused.
        EXPECT_EQ(outcome.errors, "ombrax-drive: the server's " + complaint + "\n");
    }
}

} // namespace
