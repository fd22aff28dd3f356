// The end of the Ombrax and of the game: its last flight, and its dissolving into darkness.
#include "lib/tarvel/bigenemy/ombrax.hpp"

namespace ombrax {
namespace {

// All three count modeframes within the finale. BURST less DISSOLVE_START, here 420, is also the
// time given to the vanishing effects, so they stay tied to the burst if either constant moves.
constexpr int DISSOLVE_START = 180;
constexpr int DISSOLVE_END = 580;
constexpr int BURST = 600;
constexpr Point SPRAY{50, 50};

} // namespace

void Ombrax::flyDead() {
    switch (modeframes) {
    case 1:
        isVisible = false;
        hit.enabled = false;
        sun_.shut(img_, {"core", "instance7"});
        tails_.disarm();
        return send(StatusEvent::BOSS_DESTROY_2, x, y);
    case 12: isVisible = true; return;
    case 30: return addSE(SEType::OMBRAX_MOVE_L);
    case 140:
        // The mode is written directly because changeMode would turn finale back into dead while
        // isDead_ is set. The count restarts with it, since runFinale times its steps by the same
        // modeframes.
        modeframes = 0;
        move_flag_ = Mode::finale;
        return;
    // Frames 1, 12, 30 and 140 return above, so the path is not followed on them.
    default: return followPath();
    }
}

void Ombrax::runFinale() {
    if (modeframes == 1 || modeframes == 100 || modeframes == 120) {
        addEffect(EffectType::OMBRAX_FLASH, {});
        addSE(SEType::OMBRAX_FLASH);
    }
    // Has to run before the first dissolve, which reads the places recorded here.
    if (modeframes == DISSOLVE_START) startDissolving();
    if (during(DISSOLVE_START + 1, DISSOLVE_END)) dissolve();
    if (modeframes == BURST) burst();
    if (modeframes == 720) addEffect(EffectType::OMBRAX_FADEOUT, {});
    if (modeframes == 920) send(StatusEvent::STAGE_CLEAR_DISPLAY);
}

void Ombrax::startDissolving() {
    addEffect(EffectType::OMBRAX_BODYVANISH, {x - 30, y - 15}, {.time = BURST - DISSOLVE_START});
    deathPlace = position();
    int number = 0;
    for (Point& place : restingPlaces_) {
        place = tails_[++number].position();
        addEffect(EffectType::OMBRAX_BODYVANISH, place, {.time = BURST - DISSOLVE_START});
    }
    img_.move("bark_half", "bark");
    addSE(SEType::OMBRAX_VANISH);
}

void Ombrax::dissolve() {
    // The offset is added to the stored place and not to the current position, so the shaking does
    // not build up into a drift.
    const auto shudder = [this](Point place) {
        return place + Point{tremor.spread(10, 30) / 10, tremor.spread(10, 30) / 10};
    };
    img_.render();
    shineSun();
    rotation += 0.01;
    setPosition(shudder(deathPlace));
    deathPlace.y += 0.02;
    int number = 0;
    for (Point& place : restingPlaces_) {
        tails_[++number].setPosition(shudder(place));
        // Sinking grows with the segment's number: 0.02 a frame for the first, 0.18 for the ninth,
        // or about 72 over the 400 frames, so the far end droops most.
        place.y += 0.02 * number;
    }
    // At either quality: each streak draws from the random source.
    for (int streak = 0; streak < 2; ++streak) {
        const Segment& source = tails_[static_cast<int>(world.visual.between(1, DISSOLVING_SEGMENTS))];
        const Point at = scatteredAbout(source.position(), SPRAY);
        addEffect(EffectType::OMBRAX_PARTICLELINE, at, {.angle = world.visual.between(0, 360)});
    }
}

void Ombrax::burst() {
    addEffect(EffectType::OMBRAX_CIRCLE, position());
    isVisible = false;
    for (int i = 0; i < 50; ++i) {
        // Pulls the cloud to the left of the head: the two draws together reach much further left
        // than right.
        const double ahead = world.visual.between(1, 130);
        addEffect(EffectType::OMBRAX_PARTICLE,
                  {x + world.visual.between(1, 50) - ahead, y + world.visual.spread(1, 50)});
    }
    for (int number = 1; number <= DISSOLVING_SEGMENTS; ++number) {
        Segment& segment = tails_[number];
        segment.isVisible = false;
        for (int i = 0; i < 20; ++i) addEffect(EffectType::OMBRAX_PARTICLE, scatteredAbout(segment.position(), SPRAY));
    }
    addEffect(EffectType::OMBRAX_FLASH, {});
    send(StatusEvent::ADD_SCORE, 50000);
    send(StatusEvent::SCREEN_SHAKE);
    addSE(SEType::OMBRAX_FINISH);
}

} // namespace ombrax
