// Releases a formation one by one, follows its fate, and rewards the player who shoots all of it down.
#pragma once

#include "lib/tarvel/duplicater/kinds.hpp"

namespace ombrax {

class EnemyGroup : public GameObject {
public:
    void render(Scroll scroll) final;

protected:
    // A member leaves every `interval` frames, the first as soon as `delay` frames have passed.
    EnemyGroup(World& world, Point at, int size, int interval, int delay = 0);

    // Every frame from the first release to the last.
    virtual void drift(Scroll /*scroll*/) {}
    virtual void release() = 0;
    // `at` is where the last member died.
    virtual void reward(Point at) = 0;
    // Whether a member of that group getting away ends this one.
    [[nodiscard]] virtual bool endsAtEscape(int gid) const { return gid == id && count_ <= 0; }

    void dropItem(Point at) const { world.post(ObjectAddEvent::ADD_TO_ITEM, ItemType::CAPSULE_RED, at); }
    // Only shown: the score does not grow by it.
    void showBonus(Point at) const { addEffect(EffectType::GET_SCORE_DISP, at, {.score = 1000}); }

private:
    int interval_;
    int frame_;
    int count_;     // members still to release
    int survivors_; // members not yet shot down
};

} // namespace ombrax
