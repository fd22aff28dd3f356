// A tour of the enemy kinds, which starts again every 3000 frames.
#include "lib/tarvel/stage/debug/teststages.hpp"

namespace ombrax {
namespace {

using namespace vocabulary;

// A range and not a single height, so the script check tests both 0 and H against the field.
constexpr Coordinate ANY_HEIGHT = randomIn(0, H);

void rocksAndWalls(Script& s) {
    // Four bursts of three rocks on successive frames: 50 to 52, 150 to 152, 350 to 352 and 450 to
    // 452.
    for (const int first : {50, 150, 350, 450}) {
        for (int i = 0; i < 3; ++i) s.at(first + i).add(addEnemyMiddle(MIDDLE_ROCK_1, R, ANY_HEIGHT, {}));
    }
    s.at(92).add(addEnemyGround(CANON_NORMAL_3, R, 200, {}));
    s.at(93).add(addEnemyGround(CANON_NORMAL_3, R, 100, {.rotation = 90}));
    s.at(94).add(addEnemyGround(CANON_NORMAL_3, R, 150, {}));
    // The check refuses an IMAGE_BG without a picture or filed by addWall, so the sight of the
    // wall goes through addBg3 and its solid box is a separate addWall.
    const Param picture{.a = 1, .img = "asset/_nouse/_testwall.png", .sx = 0.5, .sy = 0.5};
    const Param box{.h = 34, .w = 135.85};
    s.at(730).add(addBg3(WallType::IMAGE_BG, 420.75, 47.25, picture));
    // Filed 20 frames after its picture at almost the same x. At a scroll of -0.5 that is 10 units
    // of travel, so moving one of the two frames alone, or changing the speed, shifts the box
    // against the picture.
    s.at(750).add(addWall(WallType::HIT, 420.65, 80.5, box));
    s.at(1025).add(addBg3(WallType::IMAGE_BG, 420.75, 137.25, picture));
    s.at(1044).add(addWall(WallType::HIT, 420.65, 171.5, box));
}

void smallEnemies(Script& s) {
    // Each kind comes as four on successive frames, so the groups at 1010 to 1013 and 1015 to 1018
    // do not share a frame.
    for (int i = 0; i < 4; ++i) {
        s.at(800 + i).add(addEnemyH(ZAKO_SPIDER_1, R, ANY_HEIGHT));
        s.at(1010 + i).add(addEnemy(ZAKO_SIN_1, R, ANY_HEIGHT));
        s.at(1015 + i).add(addEnemy(ZAKO_STRAIGHT_1, R, ANY_HEIGHT));
        s.at(1050 + i).add(addEnemy(ZAKO_STRAIGHT_2, R, ANY_HEIGHT));
    }
    s.at(1080).add(addEnemyMiddle(MIDDLE_HATCH_1, R, 150, {.type = 4}));
    // The lists tx and ty match in length, four and four here, three and three at frame 1400.
    // Duplicaters are not held to the field bounds, so the check accepts the later one's start at
    // x -20.
    s.at(1100).add(addDuplicater(ZAKO_STRAIGHT_3_DUPLICATER, 200, 260,
                                 {.isAlert = true, .tx = {200, 380, 380, -20}, .ty = {20, 20, 220, 220}}));
    s.at(1200).add(addEnemy(CARRIER_1, R, ANY_HEIGHT));
    s.at(1400).add(addDuplicater(ZAKO_STRAIGHT_3_DUPLICATER, -20, 50,
                                 {.isAlert = true, .tx = {380, 380, -20}, .ty = {50, 220, 220}}));
}

void largeEnemies(Script& s) {
    s.at(1650).add(addEnemyMiddle(MIDDLE_ROLLER_1, R, ANY_HEIGHT, {.type = 2}));
    s.at(1800).add(addEnemyMiddle(MIDDLE_LASER_1, R, ANY_HEIGHT));
    // All three are filed in the same frame and differ only by their random heights.
    for (int i = 0; i < 3; ++i) s.at(2100).add(addEnemy(ZAKO_LASER_1, R, ANY_HEIGHT));
    s.at(2101).add(addEnemyMiddle(MIDDLE_FORTRESS_1, R, 120));
    s.at(2500).add(addEnemyMiddle(MIDDLE_ROLLER_1, R, ANY_HEIGHT, {.type = 1}));
    s.at(2660)
        .add(addEnemyGround(CANON_BATTLESHIP_1, R, ANY_HEIGHT))
        .add(addEnemyGround(CANON_BATTLESHIP_2, R, ANY_HEIGHT));
    // Four carriers in one frame, 60 apart: colour 1 at height 30, then 90, 150 and 210.
    for (int color = 1; color <= 4; ++color) s.at(2700).add(addEnemy(CARRIER_1, R, 60 * color - 30, {.type = color}));
    s.at(2900).add(addEnemyGround(CANON_BATTLESHIP_3, R, 120));
}

class EnemyTour final : public TestStage {
public:
    // The base constructor has already defined the loop and start events, so the script can be
    // checked here. The startStage override is reached only later, from run, when the object is
    // complete.
    explicit EnemyTour(World& stageWorld) : TestStage(stageWorld) {
        Script s;
        s.scrollX({{1, -0.5}});
        s.scrollY({{1, 0}});
        // changeScript adds no opening events as open does, so the script has to start the stage
        // itself.
        s.at(1).add(StageEvent::startStage);
        rocksAndWalls(s);
        smallEnemies(s);
        largeEnemies(s);
        // Must stand at the frame that equals TestStage's span of 3000 to return to frame 1; at
        // 3100 it would return to 101 and leave out the first rocks.
        s.at(3000).add(loop);
        changeScript(s.finish());
    }

private:
    void startStage() override { showStorm(); }
};

} // namespace

std::unique_ptr<StageModule> createEnemyTour(World& world) {
    return std::make_unique<EnemyTour>(world);
}

} // namespace ombrax
