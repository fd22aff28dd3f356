/*
 * Turns an effect type into the function that creates the effect. It is a plain lookup that keeps
 * no state and builds nothing itself. gameClasses() reaches it through the overloads of classOf,
 * where the enum's own type selects this one, so a new effect needs an enumerator, a creator and a
 * case here.
 */
#include "lib/tarvel/effect/kinds.hpp"
#include "lib/tarvel/registry/registry.hpp"

namespace ombrax {

ObjectClass classOf(EffectType type) {
    using enum EffectType;
    // Without a default, GCC and Clang can warn through -Wswitch when an enumerator has no case.
    switch (type) {
    case EXPLOSION_ZAKO_1: return createExplosionZako1;
    case EXPLOSION_ZAKO_2: return createExplosionZako2;
    case EXPLOSION_ZAKO_3: return createExplosionZako3;
    case EXPLOSION_ZAKO_4: return createExplosionZako4;
    case EXPLOSION_BOMB_1: return createExplosionBomb1;
    case EXPLOSION_BOSS_1: return createExplosionBoss1;
    case EXPLOSION_BOSS_1_LIGHT: return createExplosionBoss1Light;
    case EXPLOSION_BOSS_1_FLARE_1: return createExplosionBoss1Flare1;
    case HIT_SHOT: return createHitShot;
    case HIT_BOOST: return createHitBoost;
    case HIT_BULLET_1: return createHitBullet1;
    case CANON_MARK: return createCanonMark;
    case CARRIER_FLYING: return createCarrierFlying;
    case GET_SCORE_DISP: return createGetScoreDisp;
    case MY_BLOOD: return createMyBlood;
    case LIGHT_1: return createLight1;
    case ALERT: return createAlert;
    case FADEIN_STAGE: return createFadeinStage;
    case DUST_1: return createDust1;
    case OMBRAX_ARRIVE: return createOmbraxArrive;
    case OMBRAX_FLASH: return createOmbraxFlash;
    case OMBRAX_BODYVANISH: return createOmbraxBodyvanish;
    case OMBRAX_PARTICLE: return createOmbraxParticle;
    case OMBRAX_CIRCLE: return createOmbraxCircle;
    case OMBRAX_PARTICLELINE: return createOmbraxParticleline;
    case OMBRAX_FADEOUT: return createOmbraxFadeout;
    case PARTICLE_BOOST: return createParticleBoost;
    case PARTICLE_THUNDER: return createParticleThunder;
    case PARTICLE_BOMB_1: return createParticleBomb1;
    case OMBRAX_CALL: return createOmbraxCall;
    }
    // A number cast to the enum that matches no case ends here and yields a value-initialised
    // ObjectClass, not an exception.
    return {};
}

} // namespace ombrax
