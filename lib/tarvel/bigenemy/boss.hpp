// The body of a boss: the first of its parts, which runs its modes and its death.
#pragma once

#include "lib/tarvel/bigenemy/bosspart.hpp"
#include "lib/tarvel/bigenemy/windup.hpp"

#include <iterator>
#include <memory>

namespace ombrax {

// What to add to a rotation when the angle that it follows has jumped between 180 and -180, so that it goes on turning
// the short way.
[[nodiscard]] constexpr double seamCrossing(double before, double now) {
    if (before > 90 && now < -90) return -360;
    return before < -90 && now > 90 ? 360 : 0;
}

class Boss : public BossPart {
public:
    void render(Scroll scroll) final;

protected:
    // The death counter at which the explosion has run its course.
    static constexpr int DEATH_END = 370;

    Boss(World& world, Point at, bool isBoss) : BossPart(world, at), isBoss_(isBoss) {}

    // One frame of life, and one of death; the counters have already gone up.
    virtual void fight(Scroll scroll) = 0;
    virtual void die() {}

    [[nodiscard]] bool every(int interval) const { return frames % interval == 0; }
    [[nodiscard]] bool during(int first, int last) const { return modeframes >= first && modeframes <= last; }
    // An attack fires where its wind-up comes to 1: both read the same cadence.
    [[nodiscard]] bool fires(Cadence cadence) const { return isShot(frames, modeframes, cadence); }
    [[nodiscard]] double windupOf(Cadence cadence) const { return windup(frames, modeframes, cadence); }

    // One draw. A mode that is listed twice is twice as likely.
    template <class Modes>
    [[nodiscard]] auto drawFrom(const Modes& modes) const {
        return std::data(modes)[randomInt(1, static_cast<int>(std::size(modes))) - 1];
    }

    void fireRevenge(Point from, double angle_err) const;

    // From the next frame on `die` runs in place of `fight`: the body darkens and the bullets are banished.
    void startDeath(Point explosion);
    // The first and the last word of a death. Only a boss that closes its stage says them.
    void announceDeath(StatusEvent::Name name = StatusEvent::BOSS_DESTROY_1) const;
    void closeStage(StatusEvent::Name name = StatusEvent::STAGE_CLEAR_DISPLAY) const;
    // Shakes about the place of death by up to 99 times `strength`.
    void tremble(double strength);
    // A point up to `reach` from the centre on each axis, for the eye only.
    [[nodiscard]] Point scatteredAbout(Point centre, Point reach) const;

    int frames = 0;     // renders since creation; once dying, the death counter
    int modeframes = 0; // renders since the last change of mode
    Point deathPlace;
    // Shakes the dying parts. The shared visual generator would place them differently at each quality.
    VisualRandom tremor;

private:
    bool isBoss_;
    bool isDying_ = false;
};

// A boss's parts: the body, filed among the middle enemies, and then the parts that it puts together.
template <class Body, class... Arguments>
[[nodiscard]] PartsList assembled(World& world, Arguments... arguments) {
    PartsList parts;
    parts.add(PartType::ENEMY_MIDDLE, std::make_unique<Body>(world, arguments...)).assemble(parts);
    return parts;
}

} // namespace ombrax
