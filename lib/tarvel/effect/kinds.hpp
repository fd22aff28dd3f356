// The makers of the effects. Each is defined in its own module, beside its class.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

// ObjectFactory is a function type, so each line declares a function. A definition must match its
// parameters exactly, or it becomes another overload and the declared one has no body to link.
ObjectFactory createExplosionZako1;
ObjectFactory createExplosionZako2;
// This maker has no class of its own: it only passes settings to the shared Explosion.
ObjectFactory createExplosionZako3;
ObjectFactory createExplosionZako4;
ObjectFactory createExplosionBomb1;
ObjectFactory createExplosionBoss1;
ObjectFactory createExplosionBoss1Light;
ObjectFactory createExplosionBoss1Flare1;
ObjectFactory createHitShot;
ObjectFactory createHitBoost;
ObjectFactory createHitBullet1;
ObjectFactory createCanonMark;
ObjectFactory createCarrierFlying;
ObjectFactory createGetScoreDisp;
ObjectFactory createMyBlood;
ObjectFactory createLight1;
ObjectFactory createAlert;
ObjectFactory createFadeinStage;
ObjectFactory createDust1;
// The position passed to this one is ignored, as the flight starts from a fixed point.
ObjectFactory createOmbraxArrive;
ObjectFactory createOmbraxFlash;
ObjectFactory createOmbraxBodyvanish;
ObjectFactory createOmbraxParticle;
ObjectFactory createOmbraxCircle;
ObjectFactory createOmbraxParticleline;
ObjectFactory createOmbraxFadeout;
ObjectFactory createParticleBoost;
ObjectFactory createParticleThunder;
ObjectFactory createParticleBomb1;
ObjectFactory createOmbraxCall;

} // namespace ombrax
