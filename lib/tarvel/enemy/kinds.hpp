// The makers of the enemies, cannons and bullets. Each is defined in its own module, beside its class.
#pragma once

#include "lib/tarvel/base/gameobject.hpp"

namespace ombrax {

// Declares one function for each kind, all with the signature that ObjectFactory names: world,
// birth point and a param that the maker may write to, giving back an owning pointer to a
// GameObject. The classes themselves stay private to their modules, so these functions are the way
// to build them. A definition must keep exactly this name, namespace and parameter list; with
// other parameters it would be a separate overload, and the function declared here would be left
// undefined.
ObjectFactory createZako1;
ObjectFactory createZako2;
ObjectFactory createZakoHoming1;
ObjectFactory createZakoHoming2;
ObjectFactory createZakoUturn1;
ObjectFactory createZakoSin1;
ObjectFactory createZakoStraight1;
ObjectFactory createZakoStraight2;
ObjectFactory createZakoStraight3;
ObjectFactory createZakoRock1;
ObjectFactory createZakoLaser1;
ObjectFactory createZakoSpider1;
ObjectFactory createZakoJumper1;
ObjectFactory createCanonNormal1;
ObjectFactory createCanonNormal2;
ObjectFactory createCanonNormal3;
ObjectFactory createCanonBattleship1;
ObjectFactory createCanonBattleship2;
ObjectFactory createCanonBattleship3;
ObjectFactory createMiddle1;
ObjectFactory createMiddleHatch1;
ObjectFactory createMiddleRoller1;
ObjectFactory createMiddleLaser1;
ObjectFactory createMiddleFortress1;
ObjectFactory createMiddleRock1;
ObjectFactory createZakoRock2;
ObjectFactory createOmbraxBoost;
ObjectFactory createCarrier1;
ObjectFactory createBullet1;
ObjectFactory createBullet2;
ObjectFactory createBullet3;
ObjectFactory createBullet4;
ObjectFactory createBullet5;
ObjectFactory createBullet6;
ObjectFactory createBullet7;
ObjectFactory createBullet8;
ObjectFactory createBullet9;
ObjectFactory createBulletBomb1;
ObjectFactory createBulletHoming1;
ObjectFactory createBulletHoming2;
ObjectFactory createBulletSearch1;
ObjectFactory createBulletRolling1;
ObjectFactory createZakoDestbullet1;

} // namespace ombrax
