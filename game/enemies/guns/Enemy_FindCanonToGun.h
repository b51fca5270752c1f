#pragma once

#include "engine/core/Transform.h"
#include "game/towers/targeting/FindTargetParent.h"

namespace game {

// The finder of enemy guns and turrets: towers (and the hero, unless excluded) on the
// tower layer within the finder's range.
class Enemy_FindCanonToGun : public FindTargetParent {
 public:
  static constexpr float kAngleField = 90.0f;

  bool isTargetNotContainHero = false;

  // Inside the 90-degree field around the direction of the rest point.
  ObjRef FindTargetInAngle(const engine::Transform* _traPosToRotateDefault);
  ObjRef FindTarget();
  // Candidates farther than the distance, or the hero.
  ObjRef FindTargetNotInRanger(float _rangerNotFind);
};

}  // namespace game
