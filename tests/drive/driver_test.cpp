/*
 * Plays the game through lines of text and checks the JSON that comes back. Every test builds its
 * own Script, so nothing carries over from one test to another, while the lines within a test
 * build on each other. A list given to the script's run leaves the tests with one answer to index;
 * driver.run takes a single line and is used where an error is the expected answer. Drawing is
 * checked through picture files in a temporary folder that is declared first and so outlives the
 * scripts.
 */
#include "tests/drive/script.hpp"

#include "platform/desktop/bitmap.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace ombrax::drive {
namespace {

TEST(Driver, StartsWithAUserIdFromTheBuiltInServerAndReachesTheFirstScreen) {
    Script script;
    const Json start = script.run({"state"});
    // No screen is up before the first frame has been played, so content is null and not a name.
    EXPECT_EQ(start["content"], nullptr);
    EXPECT_NE(start["userData"]["userID"], "UnknownUserID");
    // 1500 ms at 60 frames a second are 90 frames. A wait that runs out answers an error but has
    // still played its 89 frames, so the next line needs just one more.
    EXPECT_TRUE(script.driver.run("until CORPORATE 89").contains("error")); // 500 ms of black, 1000 ms of fading in
    EXPECT_EQ(script.run({"until CORPORATE 1"})["content"], "CORPORATE");
}

TEST(Driver, SpawnsHitsSteersAndCountsEvents) {
    Script script;
    EXPECT_EQ(script.run({"set difficulty 2", "set userData.gameScreen_scale 1", "arena"})["frames"], 0);
    Json state = script.run({R"(spawn ADD_TO_ENEMY ZAKO_STRAIGHT_1 300 20.5 {"speed": 1})"});
    EXPECT_EQ(state["difficulty"], 2);
    EXPECT_EQ(state["sent"], (Json{{"ObjectAddEvent.ADD_TO_ENEMY", 1}}));
    const Json enemy = state["objects"]["ins_enemy"].at(0);
    EXPECT_EQ(enemy["type"], "ZAKO_STRAIGHT_1");
    EXPECT_EQ(enemy["y"], 20.5);

    // The id comes from the spawn's answer; dump turns the JSON number back into text for the
    // command line.
    state = script.run({"hit " + enemy["id"].dump() + " 1000", "step 200"});
    EXPECT_EQ(state["objects"]["ins_enemy"].size(), 0U);
    EXPECT_GT(state["score"], 0);
    // The ship follows the finger's movement, not its place: from (50, 50) to (90, 80) is (40,
    // 30), which takes it from (100, 120) to (140, 150). The 300 frames give it time to get there.
    state = script.run({"touch 1 began 50 50", "step 1", "touch 1 moved 90 80", "step 300"});
    EXPECT_NEAR(state["ship"]["x"].get<double>(), 140, 0.5);
    EXPECT_NEAR(state["ship"]["y"].get<double>(), 150, 0.5);
}

TEST(Driver, TheHashFollowsPlayButNeitherQualityNorDrawing) {
    const platform::TemporaryFolder folder;
    // Each call plays a fresh Script, so two hashes can differ only through the setting and the
    // midway command. That command must use up as many frames as the one it is compared with.
    const auto hashAfter = [](const std::string& setting, const std::string& midway) {
        return Script().run({setting, "show GAMEPLAY", "step 400", midway, "step 200"})["hash"];
    };
    const Json plain = hashAfter("state", "step 2");
    // The montage has to advance play by the same two frames as the plain run's "step 2", or the
    // hashes would part for that reason alone.
    EXPECT_EQ(hashAfter("set isHigh false", "montage " + folder.path() + "/sheet.png 2 3 1"), plain);
    EXPECT_EQ(hashAfter("state", "shot-without shots " + folder.path() + "/bare.png"), hashAfter("state", "state"));
    // Shows that the hash does react to play; a constant would pass the comparisons above.
    EXPECT_NE(hashAfter("set r_seed 77", "step 2"), plain);
    EXPECT_EQ(platform::readPictureSize(folder.path() + "/sheet.png"), (platform::PixelSize{962, 642}));
}

TEST(Driver, PlacesWhatItDrawsInTheShotsPixelsAndCanDrawWithoutTheBullets) {
    const platform::TemporaryFolder folder;
    Script script;
    // Speed 0 keeps the bullet where it was put, so its place can be worked out below.
    script.run({"set difficulty 2", "set userData.gameScreen_scale 1", "arena",
                R"(spawn ADD_TO_BULLET BULLET_1 350 200 {"speed": 0})", "step 1"});
    const Json looks = script.run({"looks"})["looks"];
    // Compares the "list" entry of each look with the name and stops at the first match, which is
    // enough with one bullet spawned.
    const auto bullet = std::ranges::find(looks, Json("ins_bullet"), [](const Json& look) { return look["list"]; });
    ASSERT_NE(bullet, looks.end());
    EXPECT_EQ((*bullet)["type"], "BULLET_1");
    // The game screen lies at (20, 30) in content, which a shot draws at two pixels a unit.
    const Json box = (*bullet)["box"];
    // The box holds left, top, right and bottom, so the mean of entries 0 and 2 is the centre: 2 *
    // (20 + 350) = 740. The next line gives 460 in the same way.
    EXPECT_NEAR((box[0].get<double>() + box[2].get<double>()) / 2, 2 * (20 + 350), 0.5);
    EXPECT_NEAR((box[1].get<double>() + box[3].get<double>()) / 2, 2 * (30 + 200), 0.5);

    const std::string seen = folder.path() + "/seen.png", bare = folder.path() + "/bare.png";
    const std::string again = folder.path() + "/again.png";
    script.run({"shot " + seen, "shot-without bullets " + bare, "shot " + again});
    // (740, 460) is the bullet's centre as worked out above; a change to the spawn position must
    // be carried over to here.
    const auto pixel = [](const std::string& file) { return platform::decodePicture(file).value().at(740, 460); };
    EXPECT_NE(pixel(bare), pixel(seen));
    // Leaving the bullets out must last for one picture only. No frame is stepped between the
    // shots, so the first and third can be compared directly.
    EXPECT_EQ(pixel(again), pixel(seen));
}

TEST(Driver, ACommandThatCannotBeCarriedOutAnswersAnErrorAndChangesNothing) {
    Script script;
    EXPECT_TRUE(script.driver.run("show GAMEREPLAY").contains("error"));
    // Must come before the arena line: there is no game yet to put a bullet into.
    EXPECT_TRUE(script.driver.run("spawn ADD_TO_BULLET BULLET_1 1 1").contains("error"));
    script.run({"arena"});
    const Json before = script.run({"state"});
    // Covers unknown words and names, missing, surplus, negative and fractional numbers, broken
    // JSON and values out of range. The state is compared once after all of them, so a line that
    // took partial effect before failing would show up there.
    for (const char* line : {"dance",
                             "step",
                             "step -1",
                             "step 1.5",
                             "step 5 5",
                             "show NOWHERE",
                             "touch 1 poked 1 1",
                             "touch 1 began nan 1",
                             "press no such text",
                             "set isHigh 3",
                             "set isHigh {",
                             "set nothing 1",
                             "set difficulty 6",
                             "set startStage 0",
                             "set userData.gameScreen_scale 0",
                             "spawn ADD_TO_NOTHING BULLET_1 1 1",
                             "spawn ADD_TO_BULLET NOTHING 1 1",
                             R"(spawn ADD_TO_BULLET BULLET_1 1 1 {"angel": 1})",
                             "hit 99999 1",
                             "replay load /no/such/file",
                             "shot-without enemies picture.png"}) {
        EXPECT_TRUE(script.driver.run(line).contains("error")) << line;
    }
    EXPECT_EQ(script.run({"state"}), before);
}

TEST(Driver, SaysWhatIsWrongWithAValueThatDoesNotFit) {
    Script script;
    // Pairs a line with a part of its complaint. 1e308 has no fraction but is far too large for an
    // integer, and gets the same answer as 2.5.
    const std::pair<const char*, const char*> refusals[] = {
        {"set r_seed 1e308", "not a whole number"},
        {"set difficulty 2.5", "not a whole number"},
        {"set startStage 1e308", "not a whole number"},
        {R"(spawn ADD_TO_BULLET BULLET_1 1 1 {"gid": 0.5})", "not a whole number"},
        {R"(spawn ADD_TO_BULLET BULLET_1 1 1 {"baseins": 1e308})", "not a whole number"},
        {R"(set stageData ["no.such.stage"])", "no stage is called no.such.stage"},
        {"set stageData []", "names no stage"},
    };
    script.run({"arena"});
    for (const auto& [line, complaint] : refusals) {
        // value falls back to its default when there is no error entry, so a line that is wrongly
        // accepted fails the match instead of throwing.
        EXPECT_THAT(script.driver.run(line).value("error", ""), testing::HasSubstr(complaint)) << line;
    }
    EXPECT_EQ(script.rig.app.env.r_seed, 1234);
    // Each value is acceptable by itself, so both are taken; that stage 3 does not exist in a list
    // of one shows only when a game is started.
    script.run({"set startStage 3", R"(set stageData ["lib.tarvel.stage.debug.main1"])"});
    EXPECT_THAT(script.driver.run("show GAMEPLAY").value("error", ""), testing::HasSubstr("past the last stage"));
    EXPECT_THAT(script.driver.run("arena").value("error", ""), testing::HasSubstr("past the last stage"));
    // With a start stage that fits the list, the same script plays on after the refusals.
    script.run({"set startStage 1", "show GAMEPLAY", "step 10"});
}

} // namespace
} // namespace ombrax::drive
