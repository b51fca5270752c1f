/*
 * Picks which inherited search to run on the cannon layer, with isTargetNotContainHero deciding
 * between the variants that admit the hero and those that do not.
 */
#include "game/enemies/guns/Enemy_FindCanonToGun.h"

namespace game {

FindTargetParent::ObjRef Enemy_FindCanonToGun::FindTargetInAngle(const engine::Transform* _traPosToRotateDefault) {
  if (isTargetNotContainHero) {
    return FindTargetInAngleNotCheckWallHeroNotOk(_traPosToRotateDefault, TypeLayer::Cannon, kAngleField, -1);
  }
  return FindTargetInAngleCheckWallHeroOk(_traPosToRotateDefault, TypeLayer::Cannon, kAngleField, -1);
}

FindTargetParent::ObjRef Enemy_FindCanonToGun::FindTarget() {
  if (isTargetNotContainHero) return FindTargetNotCheckWallHeroNotOk(TypeLayer::Cannon, kAngleField, -1);
  return FindTargetNotCheckWall(TypeLayer::Cannon);
}

// The hero flag is not consulted here, so it does not narrow this search.
FindTargetParent::ObjRef Enemy_FindCanonToGun::FindTargetNotInRanger(float _rangerNotFind) {
  return FindTargetNotCheckWall(TypeLayer::Cannon, _rangerNotFind);
}

}  // namespace game
