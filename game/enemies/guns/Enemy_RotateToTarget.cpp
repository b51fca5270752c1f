/*
 * Cycles the gun between resting, turning and attacking, with objToAttack as the state. Without a
 * target it turns to rest and searches; with one it turns towards it, and fires only once
 * SmootRotation reports alignment and the target passes the range and angle checks.
 */
#include "game/enemies/guns/Enemy_RotateToTarget.h"

#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/guns/Enemy_AttackCannon_Parent.h"
#include "game/enemies/guns/Enemy_FindCanonToGun.h"
#include "game/foundation/geometry/Static_Function.h"

namespace game {

void Enemy_RotateToTarget::Awake() {
  if (!enemyMoveScript) enemyMoveScript = gameObject->GetComponentInParent<Enemy_Move_Parent>();
}

void Enemy_RotateToTarget::Update() {
  Enemy_FindCanonToGun* finder = findCannonToGunScript.Get();
  Enemy_AttackCannon_Parent* attack = attackCannonSript.Get();
  const engine::Transform* rest = traPosToRotateDefault.Get();
  if (!finder || !attack || !rest) return;
  if (!objToAttack) {
    SmootRotation(gameObject, rest->Position(), speedRotate);
    objToAttack = finder->FindTargetInAngle(rest);
    attack->StopAttack();
    return;
  }
  if (SmootRotation(gameObject, objToAttack, speedRotate, true)) {
    if (Static_Function::IsObjInRanger(objToAttack, gameObject, finder->rangerToFindTarget) &&
        finder->IsTargetInRangerAngle(rest, objToAttack.Get(), kAngleField)) {
      // The target is handed over before the movement check, so the attack already has it when
      // firing becomes allowed.
      attack->SetTarget(objToAttack);
      const Enemy_Move_Parent* move = enemyMoveScript.Get();
      if (move && (move->isMoveInTunnel || move->isStartMove)) return;
      attack->Attack();
    } else {
      attack->StopAttack();
      objToAttack = nullptr;
    }
    return;
  }
  attack->StopAttack();
  // While turning, only the angle can drop the target; distance is checked once aligned.
  if (!finder->IsTargetInRangerAngle(rest, objToAttack.Get(), kAngleField)) objToAttack = nullptr;
}

}  // namespace game
