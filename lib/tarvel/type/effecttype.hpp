// The visual effects.
#pragma once

#include "lib/tarvel/type/typetable.hpp"

#include <array>

namespace ombrax {

// Values run from 0 for EXPLOSION_ZAKO_1 to 29 for OMBRAX_CALL and follow the rows below. Adding
// an effect in the middle shifts the value of those after it, so it needs a row at the same place
// and a larger array.
enum class EffectType : std::uint8_t {
    EXPLOSION_ZAKO_1,
    EXPLOSION_ZAKO_2,
    EXPLOSION_ZAKO_3,
    EXPLOSION_ZAKO_4,
    EXPLOSION_BOMB_1,
    EXPLOSION_BOSS_1,
    EXPLOSION_BOSS_1_LIGHT,
    EXPLOSION_BOSS_1_FLARE_1,
    HIT_SHOT,
    HIT_BOOST,
    HIT_BULLET_1,
    CANON_MARK,
    CARRIER_FLYING,
    GET_SCORE_DISP,
    MY_BLOOD,
    LIGHT_1,
    ALERT,
    FADEIN_STAGE,
    DUST_1,
    OMBRAX_ARRIVE,
    OMBRAX_FLASH,
    OMBRAX_BODYVANISH,
    OMBRAX_PARTICLE,
    OMBRAX_CIRCLE,
    OMBRAX_PARTICLELINE,
    OMBRAX_FADEOUT,
    PARTICLE_BOOST,
    PARTICLE_THUNDER,
    PARTICLE_BOMB_1,
    OMBRAX_CALL,
};

// Lets the generic lookups find the effects: nameOf() and labelOf() read a row from its
// enumerator, and findObjectType() goes the other way, from name to enumerator. It tries enemies
// before effects, so a name found among both would give the enemy.
template <>
struct TypeTable<EffectType> {
    using enum EffectType;
    // Each row spells out its module, since the path does not always follow from the name:
    // GET_SCORE_DISP goes with getscoredisplay, and PARTICLE_BOMB_1 with particlebomb, without the
    // number. Renaming an enumerator therefore leaves the path as it is. The first four rows alone
    // give a fifth value, such as BOMB_1; the rest take its default.
    static constexpr std::array<ClassRecord<EffectType>, 30> records{{
        {EXPLOSION_ZAKO_1, "EXPLOSION_ZAKO_1", 1, "lib.tarvel.effect.explosionzako1", "BOMB_1"},
        {EXPLOSION_ZAKO_2, "EXPLOSION_ZAKO_2", 2, "lib.tarvel.effect.explosionzako2", "BOMB_2"},
        {EXPLOSION_ZAKO_3, "EXPLOSION_ZAKO_3", 2, "lib.tarvel.effect.explosionzako3", "BOMB_3"},
        {EXPLOSION_ZAKO_4, "EXPLOSION_ZAKO_4", 2, "lib.tarvel.effect.explosionzako4", "BOMB_4"},
        {EXPLOSION_BOMB_1, "EXPLOSION_BOMB_1", 2, "lib.tarvel.effect.explosionbomb1"},
        {EXPLOSION_BOSS_1, "EXPLOSION_BOSS_1", 2, "lib.tarvel.effect.explosionboss1"},
        {EXPLOSION_BOSS_1_LIGHT, "EXPLOSION_BOSS_1_LIGHT", 2, "lib.tarvel.effect.explosionboss1light"},
        {EXPLOSION_BOSS_1_FLARE_1, "EXPLOSION_BOSS_1_FLARE_1", 2, "lib.tarvel.effect.explosionboss1flare1"},
        {HIT_SHOT, "HIT_SHOT", 2, "lib.tarvel.effect.hitshot"},
        {HIT_BOOST, "HIT_BOOST", 2, "lib.tarvel.effect.hitboost"},
        {HIT_BULLET_1, "HIT_BULLET_1", 2, "lib.tarvel.effect.hitbullet1"},
        {CANON_MARK, "CANON_MARK", 2, "lib.tarvel.effect.canonmark"},
        {CARRIER_FLYING, "CARRIER_FLYING", 2, "lib.tarvel.effect.carrierflying"},
        {GET_SCORE_DISP, "GET_SCORE_DISP", 2, "lib.tarvel.effect.getscoredisplay"},
        {MY_BLOOD, "MY_BLOOD", 2, "lib.tarvel.effect.myblood"},
        {LIGHT_1, "LIGHT_1", 2, "lib.tarvel.effect.light1"},
        {ALERT, "ALERT", 2, "lib.tarvel.effect.alert"},
        {FADEIN_STAGE, "FADEIN_STAGE", 2, "lib.tarvel.effect.fadeinstage"},
        {DUST_1, "DUST_1", 2, "lib.tarvel.effect.dust1"},
        {OMBRAX_ARRIVE, "OMBRAX_ARRIVE", 2, "lib.tarvel.effect.ombrax_arrive"},
        {OMBRAX_FLASH, "OMBRAX_FLASH", 2, "lib.tarvel.effect.ombrax_flash"},
        {OMBRAX_BODYVANISH, "OMBRAX_BODYVANISH", 2, "lib.tarvel.effect.ombrax_bodyvanish"},
        {OMBRAX_PARTICLE, "OMBRAX_PARTICLE", 2, "lib.tarvel.effect.ombrax_particle"},
        {OMBRAX_CIRCLE, "OMBRAX_CIRCLE", 2, "lib.tarvel.effect.ombrax_circle"},
        {OMBRAX_PARTICLELINE, "OMBRAX_PARTICLELINE", 2, "lib.tarvel.effect.ombrax_particleline"},
        {OMBRAX_FADEOUT, "OMBRAX_FADEOUT", 2, "lib.tarvel.effect.ombrax_fadeout"},
        {PARTICLE_BOOST, "PARTICLE_BOOST", 2, "lib.tarvel.effect.particleboost"},
        {PARTICLE_THUNDER, "PARTICLE_THUNDER", 2, "lib.tarvel.effect.particlethunder"},
        {PARTICLE_BOMB_1, "PARTICLE_BOMB_1", 2, "lib.tarvel.effect.particlebomb"},
        {OMBRAX_CALL, "OMBRAX_CALL", 2, "lib.tarvel.effect.ombrax_call"},
    }};
};
// Checked at compile time, so a row out of step with its enumerator stops the build instead of
// giving one effect the module of another.
static_assert(isInOrder<EffectType>());

} // namespace ombrax
