/*
 * Plays a checked script one frame per run and turns its entries into effects. A request goes out
 * through the dispatcher, while a stage event is looked up in stageEvent_, which the constructor
 * and the derived stages fill through define. Those definitions must come before open or
 * changeScript, because both check the script against that table. Jumps only move frames_, so they
 * take effect at the next run.
 */
#include "lib/tarvel/stage/common/stage.hpp"

#include "lib/tarvel/sound/bgmplayer.hpp"

namespace ombrax {

using Add = ObjectAddEvent;

// The lambdas hold their own copy of the card, since they run long after the constructor's
// argument is gone.
Stage::Stage(World& stageWorld, const Card& card) : StageModule(card.stage_id), world(stageWorld) {
    world.status.bullet_color = card.bullet_color;
    define(StageEvent::fadeInStage, [this] { world.post(Add::ADD_TO_EFFECT, EffectType::FADEIN_STAGE, {}); });
    define(StageEvent::startStage, [this] {
        // A loop may pass this event again, as EnemyTour's does at frame 1; the flag keeps the
        // background layers from being added twice.
        if (!std::exchange(isStarted_, true)) startStage();
    });
    define(StageEvent::startBGM, [this, card] { world.bgm.playBGM(card.music); });
    define(StageEvent::debugStartPoint, [this, card] { debugStartPoint(card.outline.shortStage); });
    define(StageEvent::fadeoutBGM, [this] { world.bgm.fadeoutBGM(); });
    define(StageEvent::changeBossBGM, [this, card] { world.bgm.playBGM(card.bossMusic); });
    define(card.outline.loopEvent, [this, card] { gotoFrame(card.outline.loopStart); });
}

void Stage::run(int /*frame*/) {
    // Counts before it plays, so a script set with frames_ at 0 begins at frame 1. Past the end
    // nothing more is sent and the last speeds stay.
    if (++frames_ >= std::ssize(sequence_.frames)) return;
    Sequence::Frame& now = sequence_[frames_];
    // Once the flag is set the speeds stay as they are, but the entries below are still carried
    // out.
    if (!isCreared) {
        scroll.x = now.scx.value_or(scroll.x);
        scroll.y = now.scy.value_or(scroll.y);
    }
    // A jump does not leave this loop: entries behind it would still run in the old frame, which
    // is why the check wants it last.
    for (Entry& entry : now.seq) {
        if (auto* request = std::get_if<Request>(&entry)) {
            request->send(world.dispatcher, world.math);
        } else {
            call(std::get<StageEvent>(entry));
        }
    }
}

void Stage::defineAsSend(StageEvent event, StatusEvent::Name name) {
    define(event, [this, name] { world.dispatcher.send(name); });
}

void Stage::defineBulletChanges() {
    define(StageEvent::bulletChangeWhite, [this] { world.status.bullet_color = BulletColor::WHITE; });
    define(StageEvent::bulletChangeBlack, [this] { world.status.bullet_color = BulletColor::BLACK; });
}

void Stage::check(const Sequence& sequence) const {
    sequence.check([this](StageEvent event) { return stageEvent_.contains(event); });
}

void Stage::open(Sequence sequence) {
    int frame = 0;
    for (const StageEvent event :
         {StageEvent::fadeInStage, StageEvent::startStage, StageEvent::startBGM, StageEvent::debugStartPoint}) {
        // Replaces the entries the script had in frames 1 to 4 but leaves their scroll keys, so a
        // stage's own entries should start at frame 5.
        sequence[++frame].seq = {event};
    }
    changeScript(std::move(sequence));
}

void Stage::changeScript(Sequence sequence) {
    // Checked before anything is changed: if this throws, the old script and its position are
    // still in place.
    check(sequence);
    sequence_ = std::move(sequence);
    frames_ = 0;
}

// Takes a copy, so sending from shortStageTerrain leaves the stored list as it was.
void Stage::send(Request request) {
    request.send(world.dispatcher, world.math);
}

void Stage::addLayer(Add::Name name, BackgroundType layer, Point at) const {
    world.post(name, layer, at);
}

void Stage::showDawn() const {
    addLayer(Add::ADD_TO_BG1, BackgroundType::STAGE1_SKY);
    if (world.env.isHigh) addLayer(Add::ADD_TO_BG2, BackgroundType::BG_STAR);
}

void Stage::showStorm() const {
    addLayer(Add::ADD_TO_BG1, BackgroundType::STAGE2_CLOUD);
    if (world.env.isHigh) addLayer(Add::ADD_TO_BG5, BackgroundType::STAGE2_CLOUDFRONT);
}

void Stage::playFanfareThen(SoundType next) const {
    world.bgm.playBGM(SoundType::BGM_STAGE_CLEAR_1, 0, 0, next);
}

void Stage::debugStartPoint(int shortStage) {
    if (!world.env.isShortStage) return;
    // With a short stage at 500, frames_ becomes 499 and the next run plays 500. The terrain is
    // sent here because the frames that would have brought it are passed over.
    gotoFrame(shortStage);
    onShortStage();
    for (const Request& request : sequence_.shortStageTerrain) send(request);
}

} // namespace ombrax
