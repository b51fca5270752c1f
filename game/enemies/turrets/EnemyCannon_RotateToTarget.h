#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/geometry/RotateToTargetParent.h"
#include "game/presentation/effects/shadow/Shadow.h"

namespace game {

class Enemy_FindCanonToGun;
class EnemyCannonAttack;

// The turret's aimer: finds the nearest tower in range, turns to it and fires while aligned.
class EnemyCannon_RotateToTarget : public RotateToTargetParent {
 public:
  engine::Handle<Enemy_FindCanonToGun> findCannonToGunScript;
  engine::Handle<EnemyCannonAttack> attackCannonSript;
  engine::Handle<engine::GameObject> objRotate;
  EnemyShadow eShadow;
  engine::Handle<Shadow> shadowScript;
  bool isOkAttack = false;
  float speedRotate = 40;
  engine::Handle<engine::GameObject> objToAttack;

  void Update() override;
  // A shadow joins the turret (once) and aiming begins.
  void OkAttack();
  void NotAttack() { isOkAttack = false; }
};

}  // namespace game
