// A still room of sliding blocks, with two jumpers in it.
#include "lib/tarvel/stage/debug/teststages.hpp"
#include "lib/tarvel/stage/stage3/ruinstage.hpp"

namespace ombrax {
namespace {

using namespace vocabulary;

// Files the whole room through one cue, so that pictures, solid boxes and blocks all appear in the
// same frame and keep their places to each other.
void buildRoom(const Cue& cue) {
    const auto lay = [&cue](const char* picture, double y, std::initializer_list<double> lefts) {
        for (const double x : lefts)
            cue.add(addBg3(WallType::IMAGE_BG, x, y, {.a = 1, .img = picture, .sx = 0.5, .sy = 0.5}));
    };
    lay("asset/st3bg/wall1.png", 226, {-0.1, 128.1, 254.9, 383.1});
    lay("asset/st3bg/wall2.png", -115, {-69.1, 58.9, 187.9, 315.9});
    for (const double y : {-20, 228}) cue.add(addWall(WallType::HIT, -20, y, {.h = 34, .w = 800}));
    constexpr Point blocks[] = {{3, 39},   {3, 92},    {3, 143},   {3, 199},   {392, 39},
                                {392, 92}, {392, 143}, {392, 199}, {145, 203}, {273, 157}};
    for (const Point at : blocks) {
        // The choice hangs on an exact height: the two blocks at y 39 get "2" and the other eight
        // "11". A block moved off 39 changes its moves as well.
        cue.add(addEnemyGroup(ST3_MOVEWALL_2, at.x, at.y, {.moves = at.y == 39 ? "2" : "11", .rotation = 0}));
    }
}

class BlockRoom final : public RuinStage {
public:
    // The loop runs from frame 1000 back to 10, behind the room at frame 5, so the blocks are not
    // laid again while the jumpers at 100 and 201 return each round.
    explicit BlockRoom(World& stageWorld)
        : RuinStage(stageWorld, SoundType::BGM_BOSS_1, {.shortStage = 12800, .loopStart = 10, .loopEvent = loop}) {
        Script s;
        // The scroll stops in the frame that builds the room, so the pieces stay where they are
        // put.
        s.scrollX({{0, -0.03}, {5, 0}});
        s.scrollY({{0, 0}});
        buildRoom(s.at(5));
        s.at(5).add(StageEvent::startStage);
        // The check accepts this kind only from its usual command, so addEnemyH cannot be swapped
        // for another.
        for (const int frame : {100, 201}) s.at(frame).add(addEnemyH(ZAKO_JUMPER_1, 300, 50));
        s.at(1000).add(loop);
        open(s.finish());
        listen(StatusEvent::BOSS_DESTROY_1, [this] { playFanfareThen(SoundType::BGM_BOSS_3); });
        listen(StatusEvent::BOSS_DESTROY_2, [this] { playFanfareThen(SoundType::BGM_STAGE_CLEAR_2); });
    }
};

} // namespace

std::unique_ptr<StageModule> createBlockRoom(World& world) {
    return std::make_unique<BlockRoom>(world);
}

} // namespace ombrax
