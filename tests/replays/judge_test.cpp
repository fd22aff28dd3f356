// The replay server's judge, on the recorded games and on forgeries of them.
#include "lib/tarvel/base/replayrecord.hpp"
#include "lib/util/env.hpp"
#include "lib/util/stringutil.hpp"
#include "platform/files.hpp"
#include "playback.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <deque>

namespace ombrax {
namespace {

using nlohmann::json;
using testing::Optional;

std::string recorded(const std::string& name) {
    return platform::readFile(OMBRAX_SOURCE_DIR "/tests/replays/" + name + ".json").value();
}

// What a game's own upload says of it.
services::Claim claimOf(const json& replay, const std::string& data) {
    const json& header = replay["header"];
    return {.revision = header["revision"].get_ref<const std::string&>(),
            .name = header["userName"].get_ref<const std::string&>(),
            .score = header["score"],
            .difficulty = header["difficulty"],
            .data = data};
}

class RecordedUpload : public testing::TestWithParam<std::string> {};

TEST_P(RecordedUpload, PlaysBackToItsScoreAndIsTaken) {
    const std::string text = recorded(GetParam());
    const json replay = json::parse(text);
    const std::optional<Playback> playback = playBack(text, 1'000'000);
    ASSERT_TRUE(playback);
    EXPECT_FALSE(playback->isDrifting);
    EXPECT_TRUE(playback->hasEnded);
    EXPECT_EQ(numberText(playback->score), numberText(replay["header"]["score"]));
    EXPECT_EQ(judgeUpload(claimOf(replay, text)), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, RecordedUpload,
                         testing::Values("easy", "normal", "hard", "veryhard", "insane", "trial", "lost"));

TEST(ForgedUpload, IsRefusedWithItsReason) {
    const std::string text = recorded("lost");
    const json replay = json::parse(text);

    json inflated = replay;
    inflated["header"]["score"] = 999999999;
    const std::string inflatedText = inflated.dump();

    json steered = replay; // the same game, but the player stays still from the middle of the first stage on
    json& posx = steered["stage1"]["posx"];
    json& posy = steered["stage1"]["posy"];
    for (std::size_t i = posx.size() / 2; i < posx.size(); ++i) posx[i] = posy[i] = "N";
    const std::string steeredText = steered.dump();

    json otherRules = replay;
    otherRules["header"]["revision"] = "0.99";
    const std::string otherRulesText = otherRules.dump();
    const std::string empty = R"({"header":{}})";
    const std::string trialRevision = std::string(Env::base_revision) + "-trial";

    std::deque<json> parsed; // what the claims point into
    const auto claim = [&](const std::string& data) { return claimOf(parsed.emplace_back(json::parse(data)), data); };
    const auto with = [](services::Claim claim, auto change) {
        change(claim);
        return claim;
    };
    const std::pair<services::Claim, std::string> cases[] = {
        {{.revision = Env::base_revision, .name = "n", .score = 999999999, .difficulty = 1, .data = empty},
         "the replay cannot be read"},
        {with(claim(text), [](auto& c) { c.difficulty = 1; }), "the form's difficulty is not the replay's"},
        {with(claim(text), [](auto& c) { c.score += 1; }), "the form's score is not the replay's"},
        {with(claim(text), [](auto& c) { c.name = "Someone Else"; }), "the form's name is not the replay's"},
        {with(claim(text), [&trialRevision](auto& c) { c.revision = trialRevision; }),
         "the form's revision is not the replay's"},
        {claim(otherRulesText), "this server plays back only revision " + std::string(Env::base_revision)},
        {claim(inflatedText), "the replay ends on a score of 1154230, not 999999999"},
        {claim(steeredText), "the replay drifts from its recording"},
    };
    for (const auto& [forged, reason] : cases) EXPECT_THAT(judgeUpload(forged), Optional(reason));
}

} // namespace
} // namespace ombrax
