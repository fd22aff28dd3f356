// ombrax-fuzz --target=NAME [libFuzzer's options] [corpus folders]: everything that reads bytes from outside.

#include "lib/tarvel/base/replayrecord.hpp"
#include "lib/tarvel/content/replaylisting.hpp"
#include "lib/util/userdata.hpp"
#include "platform/desktop/assetfolder.hpp"
#include "platform/files.hpp"
#include "platform/htmllayout.hpp"
#include "platform/jsonread.hpp"
#include "playback.hpp"
#include "services/site.hpp"

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace {

using namespace ombrax;

// Unlike assert, this still checks when NDEBUG is defined. libFuzzer counts the abort as a crash
// and keeps the input that led to it.
void require(bool holds) {
    if (!holds) std::abort();
}

// What is accepted can be played, and comes back the same from its own text.
void replay(std::string_view input) {
    const auto record = readReplayText(input);
    if (!record) return;
    for (const auto& entry : record->stages) {
        for (const FrameInput& frame : entry.second.inputs) {
            require(!frame.hasTarget() || platform::Box{10, 10, 390, 230}.contains(frame.target()));
        }
    }
    // Only the stages are compared, so a change to the record's other fields passes unnoticed
    // here.
    const auto again = readReplayText(writeReplayText(*record));
    require(again && again->stages == record->stages);
}

void saved(std::string_view input) {
    UserData user;
    user.merge(platform::readJson(input)); // as the storage reads a box
    require(std::isfinite(user.gameScreen_ajust()) && user.gameUI_alpha > 0 && !user.userIDText().empty());
    UserData again;
    // The input itself may be altered by the first merge. What toJson then writes has to survive a
    // second merge unchanged.
    again.merge(user.toJson());
    require(again.toJson() == user.toJson());
}

void list(std::string_view input) {
    // Text that cannot be parsed counts as an empty list and passes.
    for (const ReplayListEntry& entry : parseReplayList(input).value_or(std::vector<ReplayListEntry>{})) {
        require(!entry.id.empty() && entry.name.find('\n') == std::string::npos);
        (void)nlohmann::json(entry.name).dump(); // throws on invalid UTF-8
    }
}

void userid(std::string_view input) {
    UserData user;
    // A reply that gives no id leaves the default one, whose text must not be empty either.
    user.userID = parseUserIDReply(input).value_or(user.userID);
    require(!user.userIDText().empty());
}

void page(std::string_view input) {
    // Opened on the first input and kept for the whole process, while the group below is new for
    // each input.
    static platform::AssetFolder assets(platform::assetFolder());
    platform::Group group;
    const auto pictureAt = [](const std::string& reference) {
        // The reference's length decides, so the input can reach both outcomes: "ab.png" has 6
        // characters and gets the icon, "a.png" has 5 and gets no picture.
        return reference.size() % 2 == 0 ? &assets.picture("Icon.png") : nullptr;
    };
    const auto layout = platform::html::layOut(platform::html::parse(input), group, 440, assets, pictureAt);
    require(std::isfinite(layout.height));
    for (const auto& link : layout.links)
        (void)platform::html::resolveAddress("http://a.example/b/c?d", link.reference);
}

// The first line is the method and the target; the rest is the body.
void request(std::string_view input) {
    // One site serves all inputs of the process, so an answer may depend on the requests before
    // it.
    static services::Site site(":memory:", platform::assetFolder(), ombrax::judgeUpload, 1);
    const std::string_view line = input.substr(0, input.find('\n'));
    const std::string_view method = line.substr(0, line.find(' '));
    // Skips the head and the one separator behind it: "GET /a\nxyz" gives the target "/a" and the
    // body "xyz". Without a separator the min stops at the text's end, where substr gives an empty
    // view instead of throwing.
    const auto after = [](std::string_view text, std::string_view head) {
        return text.substr(std::min(text.size(), head.size() + 1));
    };
    require(site.answer({method, after(line, method), after(input, line)}).status < services::SERVER_FAULT);
}

struct Target {
    std::string_view name;
    void (*run)(std::string_view);
};
// The usage text in LLVMFuzzerInitialize spells these names out again, so a new target belongs in
// both places.
constexpr Target TARGETS[] = {{"replay", replay}, {"saved", saved}, {"list", list},
                              {"userid", userid}, {"page", page},   {"request", request}};

// libFuzzer's entry points share no argument through which to hand this on.
const Target* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    for (const Target& target : TARGETS) {
        // Only the first argument is looked at. It can stay in argv, since libFuzzer ignores
        // options that begin with two dashes.
        if (*argc > 1 && (*argv)[1] == "--target=" + std::string(target.name)) chosen = &target;
    }
    if (chosen != nullptr) return 0;
    std::cerr << "usage: ombrax-fuzz --target=replay|saved|list|userid|page|request [options] [corpus folders]\n";
    // Leaving here is what lets LLVMFuzzerTestOneInput use the chosen target without a null check.
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    chosen->run({data, size});
    return 0;
}
