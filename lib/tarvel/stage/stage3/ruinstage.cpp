/*
 * Ties the ruins' script events to what happens in the world: two are passed on as status events,
 * the others run a handler here. The scroll comes the other way, out of the STAGE3_SCROLL status
 * event and into scroll.x.
 */
#include "lib/tarvel/stage/stage3/ruinstage.hpp"

namespace ombrax {
namespace {

constexpr int POSITION_RESET_TARGET = 9185;

} // namespace

RuinStage::RuinStage(World& stageWorld, SoundType bossMusic, const Outline& outline)
    : Stage(stageWorld, {.stage_id = 3,
                         .bullet_color = BulletColor::WHITE,
                         .music = SoundType::BGM_STAGE_3,
                         .bossMusic = bossMusic,
                         .outline = outline}) {
    defineAsSend(StageEvent::bgRotateStart, StatusEvent::STAGE3_BG_ROTATE_START);
    defineAsSend(StageEvent::wallMove, StatusEvent::STAGE3_WALLMOVE);
    define(StageEvent::positionReset, [this] { gotoFrame(POSITION_RESET_TARGET); });
    define(StageEvent::bossBgArrive, [this] { send(command::addDuplicater(EnemyType::DRAGONFLY_BG, 0, 0)); });
    listen(StatusEvent::STAGE3_SCROLL, [this](const StatusEvent& event) { scroll.x = event.x; });
}

void RuinStage::startStage() {
    // The ruin itself is added on every setting; only the overlay below hangs on env.isHigh.
    addLayer(ObjectAddEvent::ADD_TO_BG1, BackgroundType::STAGE3_RUIN, CENTER);
    // As an effect, the overlay is drawn above everything else.
    if (world.env.isHigh) addLayer(ObjectAddEvent::ADD_TO_EFFECT, BackgroundType::STAGE3_RUINOVER, CENTER);
}

} // namespace ombrax
