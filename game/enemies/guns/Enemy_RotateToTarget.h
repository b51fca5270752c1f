#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/geometry/RotateToTargetParent.h"

namespace game {

class Enemy_AttackCannon_Parent;
class Enemy_FindCanonToGun;
class Enemy_Move_Parent;

// An enemy's gun: turns toward the nearest tower (or the hero) within a 90-degree field
// in front of the enemy and drives its attack while aligned; it holds fire in tunnels and
// within the first 500 points of the lane.
class Enemy_RotateToTarget : public RotateToTargetParent {
 public:
  static constexpr float kAngleField = 90.0f;

  engine::Handle<Enemy_FindCanonToGun> findCannonToGunScript;
  engine::Handle<Enemy_AttackCannon_Parent> attackCannonSript;
  engine::Handle<Enemy_Move_Parent> enemyMoveScript;
  // A point fixed on the enemy in front of the gun: the rest direction and the field's axis.
  engine::Handle<engine::Transform> traPosToRotateDefault;
  float speedRotate = 40;
  engine::Handle<engine::GameObject> objToAttack;

  void Awake() override;
  void Update() override;
};

}  // namespace game
