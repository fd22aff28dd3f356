/*
 * Checks the queue of sound effects and the background music against what the host's audio
 * recorded. Effects are queued with addSE and sound only on a flush by playSEList, while music may
 * name a successor that takes over when it ends.
 */
#include "tests/support/game.hpp"

#include <gmock/gmock.h>

namespace ombrax::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Sound : testing::Test, Game {};

TEST_F(Sound, AFlushPlaysEachKindOnceInOrder) {
    using enum SEType;
    for (const SEType type : {ALERT, DAMAGE, ALERT, SELECT, DAMAGE}) app.se.addSE(type);
    app.se.playSEList();
    // The first flush emptied the queue, so this one adds nothing to the three sounds.
    app.se.playSEList();
    EXPECT_THAT(host.audio.playedSounds,
                ElementsAre(HasSubstr("sfx_alert"), HasSubstr("sfx_damage"), HasSubstr("ifx_se_01")));
}

TEST_F(Sound, TheQueueIsDroppedUntilShortlyAfterAResume) {
    const auto flushAfter = [this](int frames) {
        step(frames);
        app.se.addSE(SEType::ALERT);
        app.se.playSEList();
        return host.audio.playedSounds.size();
    };
    app.dispatcher.send(StatusEvent::APP_SUSPEND);
    app.dispatcher.send(StatusEvent::APP_RESUME);
    EXPECT_EQ(flushAfter(17), 0U);
    // The count runs over the whole test. The 17 frames before and this one make 18 since the
    // resume, the first frame at which a flush sounds.
    EXPECT_EQ(flushAfter(1), 1U);
}

TEST_F(Sound, OnlyAJingleThatEndsByItselfLeadsOn) {
    app.bgm.playBGM(SoundType::BGM_STAGE_CLEAR_1, 1, 0, SoundType::BGM_STAGE_CLEAR_2);
    // A natural end starts the successor, which loops endlessly (-1), whereas the jingle itself
    // played once (0).
    host.audio.finishStream();
    step();
    EXPECT_EQ(app.bgm.current(), SoundType::BGM_STAGE_CLEAR_2);
    EXPECT_EQ(host.audio.playedStreams.front().loops, 0);
    EXPECT_EQ(host.audio.playedStreams.back().loops, -1);

    app.bgm.playBGM(SoundType::BGM_STAGE_CLEAR_1, 1, 0, SoundType::BGM_STAGE_CLEAR_2);
    app.bgm.stopBGM();
    step();
    EXPECT_EQ(app.bgm.current(), std::nullopt);
}

TEST_F(Sound, EveryFileExists) {
    for (const SoundRecord& track : TypeTable<SoundType>::records) app.bgm.playBGM(track.type);
    EXPECT_THAT(host.audio.missing(), ElementsAre());
}

} // namespace
} // namespace ombrax::test
