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

// Reading `.value()` throws when the recording is missing, so a wrong name fails the test at once.
std::string recorded(const std::string& name) {
    return platform::readFile(OMBRAX_SOURCE_DIR "/tests/replays/" + name + ".json").value();
}

// What a game's own upload says of it.
services::Claim claimOf(const json& replay, const std::string& data) {
    const json& header = replay["header"];
    // `get_ref` gives references to the strings inside `replay`, and the claim may go on pointing
    // at them. Keep both `replay` and `data` alive and unchanged for as long as the claim is used.
    return {.revision = header["revision"].get_ref<const std::string&>(),
            .name = header["userName"].get_ref<const std::string&>(),
            .score = header["score"],
            .difficulty = header["difficulty"],
            .data = data};
}

// As the game uploads it: what the pilot added beside the game is left out.
std::string uploaded(const json& replay) {
    // The copy leaves the caller's `proof` in place. `dump` writes compact text with sorted keys,
    // so equal games give equal bytes, which the checks on length rely on.
    json game = replay;
    game.erase("proof");
    return game.dump();
}

class JudgedGame : public testing::TestWithParam<std::string> {};

TEST_P(JudgedGame, PlaysBackToItsScore) {
    const std::string text = recorded(GetParam());
    const json replay = json::parse(text);
    // The full recording goes in here, `proof` included, unlike the uploads below.
    const std::optional<Playback> playback = playBack(text, 1'000'000);
    ASSERT_TRUE(playback);
    EXPECT_FALSE(playback->isDrifting);
    EXPECT_TRUE(playback->hasEnded);
    EXPECT_TRUE(playback->hasReadAll);
    // Both sides go through `numberText`, so a score counts as equal when it is written the same.
    EXPECT_EQ(numberText(playback->score), numberText(replay["header"]["score"]));
}

INSTANTIATE_TEST_SUITE_P(, JudgedGame,
                         testing::Values("easy", "normal", "hard", "veryhard", "insane", "trial", "lost", "hold"));

// The pilot gave most of its games more ships than their difficulty gives (EASY 5, every other 2).
TEST(RecordedUpload, IsTakenOnlyWithTheShipsThatItsDifficultyGives) {
    // `nullopt` marks a game that is taken. Besides "easy", "trial" also has the difficulty that
    // gives 5 ships, as the refusal of its forged `remain` below shows.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"easy", std::nullopt},
        {"trial", std::nullopt},
        {"hold", std::nullopt},
        {"normal", "the replay's ships in reserve are not the 2 that its difficulty gives"},
        {"insane", "the replay's ships in reserve are not the 2 that its difficulty gives"},
        {"lost", "the replay's ships in reserve are not the 2 that its difficulty gives"},
    };
    for (const auto& [name, reason] : cases) {
        const json replay = json::parse(recorded(name));
        const std::string data = uploaded(replay);
        const services::Verdict verdict = judgeUpload(claimOf(replay, data));
        EXPECT_EQ(verdict.refusal, reason) << name;
        // A verdict names a game exactly when it carries no refusal, so callers must not take
        // `game` for a key before looking at `refusal`.
        EXPECT_EQ(verdict.game.empty(), reason.has_value()) << name;
    }
}

TEST(RecordedUpload, IsKnownByWhatPlaysNotByItsNameOrScore) {
    const json replay = json::parse(recorded("trial"));
    json renamed = replay;
    renamed["header"]["userName"] = "Thief";
    // This change never reaches the judge, because `uploaded` drops `proof`. Only the name differs
    // between the two uploads.
    renamed["proof"] = "moved";
    const std::string data = uploaded(replay);
    const std::string renamedData = uploaded(renamed);
    const services::Verdict first = judgeUpload(claimOf(replay, data));
    const services::Verdict second = judgeUpload(claimOf(renamed, renamedData));
    // Refused uploads both have an empty `game`, so without these two assertions the comparison
    // below could pass on two refusals.
    ASSERT_FALSE(first.refusal);
    ASSERT_FALSE(second.refusal);
    EXPECT_EQ(first.game, second.game);
    // A judge that gave every replay the same `game` would pass the check above, so another
    // recording has to differ. The temporaries behind this claim live until the whole expression
    // ends, which is long enough for the judgement.
    EXPECT_NE(first.game,
              judgeUpload(claimOf(json::parse(recorded("easy")), uploaded(json::parse(recorded("easy"))))).game);
}

TEST(ForgedUpload, IsRefusedWithItsReason) {
    const json replay = json::parse(recorded("trial"));
    const std::string text = uploaded(replay);
    // Each forgery edits a fresh copy of the honest game, so changes don't add up and each case
    // has one cause.
    const auto changed = [&replay](auto change) {
        json forged = replay;
        change(forged);
        return uploaded(forged);
    };
    const std::string revision(replay["header"]["revision"]);
    // The claim is later built from this forged text, so form and replay agree on 999999999. Only
    // playing the game back shows that it ends on 2637470.
    const std::string inflatedText = changed([](json& r) { r["header"]["score"] = 999999999; });
    // The same game, but the player stays still from the middle of the first stage on, written as the game writes it.
    const std::string stillText = changed([](json& r) {
        json& posx = r["stage1"]["posx"];
        json& posy = r["stage1"]["posy"];
        // With 10 entries this overwrites 5 to 9 in both lists. The lists keep their length, so
        // the replay is still well formed.
        for (std::size_t i = posx.size() / 2; i < posx.size(); ++i) posx[i] = posy[i] = "N";
    });
    // Reading and writing the text again gives it the game's own form. Left as single "N" entries
    // it could be refused for its length, as `longRunText` is, before the drift is noticed.
    const std::string steeredText = writeReplayText(readReplayText(stillText).value());
    const std::string otherRulesText = changed([](json& r) { r["header"]["revision"] = "0.99"; });
    const std::string moreShipsText = changed([](json& r) { r["header"]["remain"] = 99; });
    // The fraction is so small that a comparison after rounding would take it for the real
    // 2637470.
    const std::string fractionText = changed([](json& r) { r["header"]["score"] = 2637470.00000004; });
    // One unknown key of 1,048,576 bytes. `paddedStageText` shows that a tiny one, deeper in the
    // replay, is refused for the same reason.
    const std::string paddedText = changed([](json& r) { r["padding"] = std::string(1 << 20, 'x'); });
    const std::string paddedStageText = changed([](json& r) { r["stage1"]["padding"] = 1; });
    const std::string otherSeedText = changed([](json& r) { r["header"]["seed"] = 4321; });
    const std::string longerText = changed([](json& r) {
        // All three lists grow by the same entry, so they stay in step and the only thing wrong is
        // that input remains after the end.
        for (const char* list : {"posx", "posy", "button1"}) r["stage1"][list].push_back("100N");
    });
    const std::string extraStageText = changed([](json& r) { r["stage2"] = r["stage1"]; });
    // The same game, written otherwise than the game writes it.
    const std::string spacedText = "{ " + text.substr(1);
    const std::string longRunText = changed([](json& r) {
        json& posx = r["stage1"]["posx"];
        const auto run = std::ranges::find(posx, json("100N"));
        // A failed assertion leaves only this lambda, not the test.
        ASSERT_NE(run, posx.end());
        *run = "N";
        // "100N" becomes one "N" in its place and 99 before it, 100 in all: the same play in
        // longer text. The assignment has to come first, because the insertion invalidates `run`.
        posx.insert(run, 99, "N");
    });
    const std::string empty = R"({"header":{}})";

    // A deque doesn't move its elements when it grows at the end. In a vector, a later
    // `emplace_back` could move the documents that earlier claims point into.
    std::deque<json> parsed; // what the claims point into
    // `data` must be a named string that outlives `cases`, since the claim may point into it too.
    const auto claim = [&](const std::string& data) { return claimOf(parsed.emplace_back(json::parse(data)), data); };
    // Changes one field of the form while the replay text stays honest, so the two disagree in
    // just that field.
    const auto with = [](services::Claim claim, auto change) {
        change(claim);
        return claim;
    };
    const std::string unreadable = "the replay cannot be read, or holds what the game never writes";
    const std::string goesOn = "the replay goes on after the game's end";
    const std::pair<services::Claim, std::string> cases[] = {
        {{.revision = Env::base_revision, .name = "n", .score = 999999999, .difficulty = 1, .data = empty}, unreadable},
        {with(claim(text), [](auto& c) { c.difficulty = 2; }), "the form's difficulty is not the replay's"},
        {with(claim(text), [](auto& c) { c.score += 1; }), "the form's score is not the replay's"},
        {with(claim(text), [](auto& c) { c.name = "Someone Else"; }), "the form's name is not the replay's"},
        {with(claim(text), [&revision](auto& c) { c.revision = revision.substr(0, 4); }),
         "the form's revision is not the replay's"},
        {claim(otherRulesText), "this server plays back only revision " + std::string(Env::base_revision)},
        {claim(inflatedText), "the replay ends on a score of 2637470, not 999999999"},
        {claim(steeredText), "the replay drifts from its recording"},
        {claim(moreShipsText), "the replay's ships in reserve are not the 5 that its difficulty gives"},
        {claim(fractionText), "the replay's score is no whole number"},
        {claim(otherSeedText), "the replay's seed is not the game's"},
        {claim(paddedText), unreadable},
        {claim(paddedStageText), unreadable},
        {claim(longerText), goesOn},
        {claim(extraStageText), goesOn},
        {claim(spacedText), "the replay is longer than the game writes it"},
        {claim(longRunText), "the replay is longer than the game writes it"},
    };
    // `Optional` fails on an empty refusal too, so a forgery that is taken is reported as well as
    // one refused for another reason.
    for (const auto& forged : cases)
        EXPECT_THAT(judgeUpload(forged.first).refusal, Optional(forged.second)) << forged.second;
}

} // namespace
} // namespace ombrax
