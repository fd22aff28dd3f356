/*
 * Builds small stage scripts, finishes them into sequences and plays those on points that only
 * ride the scroll. The results are compared with the places and frames the script was asked for.
 * One test feeds in faulty scripts and checks that each error names its cause.
 */
#include "lib/tarvel/stage/common/script.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace ombrax {
namespace {

using namespace vocabulary;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The loop runs for 200 frames, both ends included, so at the cruising speed of 0.5 one pass moves
// the world by 100.
constexpr Outline SHORT{.shortStage = 900, .loopStart = 1000, .loopEnd = 1199};
const TerrainPiece SLAB{.img = "slab.png", .w = 50, .walls = {{2, 10, 48, 30}}};

// Keeps the place where a thing was made beside the place it has reached, since the tests check
// both.
struct Made {
    int frame;
    ObjectType type;
    Point born;
    Point now;
};

// Plays a script on objects that only ride the scroll.
std::vector<Made> played(Sequence sequence, int frames, int from = 1) {
    std::vector<Made> all;
    const auto make = [&](int frame, const Request& request) {
        const Point at{request.x.first, request.y.first};
        all.push_back({frame, request.type, at, at});
    };
    // Starting at the short stage skips the frames that would have made its terrain, so the pieces
    // kept for that case are made first.
    if (from == SHORT.shortStage) {
        for (const Request& request : sequence.shortStageTerrain) make(4, request);
    }
    Point scroll;
    for (int frame = from; frames-- > 0; frame = frame == SHORT.loopEnd ? SHORT.loopStart : frame + 1) {
        scroll = {sequence[frame].scx.value_or(scroll.x), sequence[frame].scy.value_or(scroll.y)};
        for (const Entry& entry : sequence[frame].seq) {
            if (const auto* request = std::get_if<Request>(&entry)) make(frame, *request);
        }
        // Things made in this frame ride its scroll as well, so now already differs from born
        // after one moving frame.
        for (Made& made : all) made.now = made.now + scroll;
    }
    return all;
}

std::vector<Made> only(ObjectType type, std::vector<Made> all) {
    std::erase_if(all, [&](const Made& made) { return made.type != type; });
    return all;
}

Script cruising() {
    Script s(SHORT);
    s.scrollX({{5, -0.5}});
    return s;
}

TEST(Script, ThingsPlacedInTheWorldKeepTheirPlacesThroughAnyScroll) {
    Script s(SHORT);
    s.waverX(5, 300, {-0.49, -0.52});
    s.rampX({300, -0.5}, {400, -1.7});
    s.panY(250, 603, 70);
    // terrain returns where the run ends: 600 plus four slabs of 50 is 800.
    EXPECT_EQ(s.terrain({600, 100}, SLAB, 4), 800);
    s.place(CANON_NORMAL_1, {725, 96});
    // The world point at the screen's origin after 700 frames. Adding it to a place on the screen
    // gives the place in the world, whatever the scroll did on the way.
    const Point origin = s.worldAt(700);
    EXPECT_NEAR(origin.y, -70, 1e-6);

    const auto all = played(s.finish(), 700);
    const auto pictures = only(WallType::IMAGE_BG, all);
    const auto walls = only(WallType::HIT, all);
    ASSERT_EQ(pictures.size(), 4U);
    ASSERT_EQ(walls.size(), 4U);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_GT(pictures[i].born.x, R);
        EXPECT_NEAR(pictures[i].now.x + origin.x, 600 + 50 * static_cast<double>(i), 1e-5);
        // The pan moves the world down by 70, so world height 100 appears at 170, and the wall, 10
        // below the top of its picture, at 180.
        EXPECT_NEAR(pictures[i].now.y, 170, 1e-5);
        EXPECT_NEAR(walls[i].now.x - pictures[i].now.x, 2, 1e-5);
        EXPECT_NEAR(walls[i].now.y, 180, 1e-5);
    }
    const Made cannon = only(CANON_NORMAL_1, all).at(0);
    // The cannon is made in the first frame that brings it to the right edge. No frame scrolls by
    // more than 1.7, so it cannot be further in than that.
    EXPECT_THAT(cannon.born.x, testing::AllOf(testing::Gt(R - 1.7), testing::Le(R)));
    EXPECT_NEAR(cannon.now.x - pictures[0].now.x, 125, 1e-5);
}

TEST(Script, AnEnemyAboveTheScreenWaitsForTheVerticalScroll) {
    Script s(SHORT);
    s.scrollY({{101, 1}});
    s.place(CANON_NORMAL_1, {300, -50});
    const Made cannon = played(s.finish(), 200).at(0);
    // Its x is in view from the start, so only its height holds it back: the 30 frames from 101 to
    // 130 each move the world down by 1 before it is made.
    EXPECT_EQ(cannon.frame, 131);
    EXPECT_EQ(cannon.born, (Point{300, T}));
}

TEST(Script, EndlessTerrainJoinsAcrossTheLoopAndAfterTheShortStageJump) {
    for (const int from : {1, SHORT.shortStage}) {
        Script s = cruising();
        s.endlessTerrain({457.5, 200}, {SLAB});
        // 3000 frames go round the loop several times, so the even spacing also covers the joins
        // between passes.
        const auto pictures = only(WallType::IMAGE_BG, played(s.finish(), 3000, from));
        for (std::size_t i = 1; i < pictures.size(); ++i) {
            EXPECT_NEAR(pictures[i].now.x - pictures[i - 1].now.x, 50, 1e-5) << from << ": " << i;
        }
        EXPECT_GT(pictures.back().now.x + 50, R);
        if (from != 1) {
            // Frames 5 to 899 are 895 frames of 0.5, so the first slab must stand where the full
            // stage would have carried it: 457.5 - 447.5 = 10.
            EXPECT_EQ(pictures.front().born.x, 457.5 - 895 * 0.5);
        }
    }
}

TEST(Script, JumpTargetsRestateTheSpeedUnlessTheLoopHasNoKeys) {
    Script s = cruising();
    s.scrollY({{950, 0.25}, {1100, -0.25}});
    Sequence sequence = s.finish();
    EXPECT_EQ(sequence[900].scx, -0.5);
    // Nothing inside the loop changes the sideways speed, so the jump back finds it right. The
    // vertical speed ends the loop at -0.25 and must be set to 0.25 again.
    EXPECT_EQ(sequence[1000].scx, std::nullopt);
    EXPECT_EQ(sequence[1000].scy, 0.25);
}

TEST(Script, WavesSpreadInTimeAndSpace) {
    // Gives each member as its delay in frames after the cue and its height.
    const auto shape = [](auto wave, int count) {
        Script s;
        (s.at(10).*wave)(ZAKO_SIN_1, count, {.y = 100, .gap = 20, .every = 7});
        std::vector<Point> members;
        for (const Made& made : played(s.finish(), 50)) members.push_back({made.frame - 10.0, made.born.y});
        return members;
    };
    EXPECT_THAT(shape(&Cue::row, 2), ElementsAre(Point{0, 100}, Point{7, 100}));
    // A column is centred on the given height, so a gap of 20 puts two members at 90 and 110.
    EXPECT_THAT(shape(&Cue::column, 2), ElementsAre(Point{0, 90}, Point{0, 110}));
    EXPECT_THAT(shape(&Cue::slant, 2), ElementsAre(Point{0, 100}, Point{7, 120}));
    // A vee sends its leader first and then a pair, one gap above and one below, both 7 frames
    // later.
    EXPECT_THAT(shape(&Cue::vee, 3), ElementsAre(Point{0, 100}, Point{7, 80}, Point{7, 120}));
}

TEST(Script, FaultsAreRejectedWithTheirPlace) {
    const std::pair<void (*)(Script&), const char*> cases[] = {
        {[](Script& s) { s.at(70).carrier(9).add(wallMove); },
         "Frame 70, entry 2: a stage event that this stage lacks"},
        {[](Script& s) { s.at(70).add(positionReset).carrier(9); }, "Frame 70, entry 1: a stage event jumps"},
        {[](Script& s) { s.at(70).add(addEnemy(SCORPION, 0, 0)); }, "SCORPION needs another command"},
        {[](Script& s) { s.at(70).add(addEnemyGroup(ZAKO_SIN_1, 0, 0)); }, "ZAKO_SIN_1 needs another command"},
        {[](Script& s) { s.at(70).add(addEnemy(ZAKO_JUMPER_1, R, 0)); }, "ZAKO_JUMPER_1 needs another command"},
        {[](Script& s) { s.at(70).enemy(ZAKO_SIN_1, R, randomIn(0, 300)); }, "would be swept away"},
        {[](Script& s) { s.at(70).enemy(SPIDER, std::nan(""), 0); }, "has no proper position"},
        {[](Script& s) { s.at(70).add(addBg3(WallType::IMAGE_BG, 0, 0)); }, "has no picture"},
        {[](Script& s) { s.at(3).carrier(9); }, "Frame 3, entry 1: CARRIER_1 would never run"},
        {[](Script& s) { s.at(1199).carrier(9); }, "would never run"},
        {[](Script& s) {
             // The script scrolls only sideways, so the height stays at 300 and the cannon cannot
             // come into the field.
             s.place(CANON_NORMAL_1, {500, 300});
         },
         "(500, 300) of the world never comes into view"},
        {[](Script& s) {
             s.terrain({1000, 0}, SLAB);
         },
         "on every pass of the boss loop"},
        {[](Script& s) {
             // Three slabs are 150 wide, but the loop moves by 100, so the pattern would not meet
             // itself after a pass. A single slab of 50 would.
             s.endlessTerrain({500, 0}, {SLAB, SLAB, SLAB});
         },
         "divide 100 evenly"},
        {[](Script& s) {
             // frameAt reckons with the scroll laid so far, so a new key at the frame it gave is
             // refused.
             s.scrollX({{s.frameAt(500), 0}});
         },
         "Frame 204: a scroll key after"},
    };
    for (const auto& fault : cases) {
        // The script is built inside the callable because the fault may be thrown while it is
        // written, when it is finished or in the check. The check accepts every stage event but
        // wallMove.
        const auto load = [&] {
            Script s = cruising();
            fault.first(s);
            s.finish().check([](StageEvent event) { return event != wallMove; });
        };
        EXPECT_THAT(load, ThrowsMessage<ScriptError>(HasSubstr(fault.second)));
    }
}

} // namespace
} // namespace ombrax
