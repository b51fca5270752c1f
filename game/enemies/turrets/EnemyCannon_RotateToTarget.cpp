/*
 * Steps the aimer once per frame: find a target, drop it when out of range, or turn towards it and
 * fire. Finding and turning take separate frames. The gun is told either to attack or to stop, and
 * a stop also clears its charge, so a shot needs unbroken alignment while charging.
 */
#include "game/enemies/turrets/EnemyCannon_RotateToTarget.h"

#include "game/enemies/guns/Enemy_FindCanonToGun.h"
#include "game/enemies/turrets/EnemyCannonAttack.h"
#include "game/foundation/geometry/Static_Function.h"

namespace game {

void EnemyCannon_RotateToTarget::OkAttack() {
  // Looks for an existing shadow before adding one, so arming again reuses it.
  if (!shadowScript) shadowScript = gameObject->GetComponent<Shadow>();
  if (!shadowScript) shadowScript = gameObject->AddComponent<Shadow>();
  shadowScript->SetUp(eShadow);
  isOkAttack = true;
}

void EnemyCannon_RotateToTarget::Update() {
  EnemyCannonAttack* attack = attackCannonSript.Get();
  if (!isOkAttack) {
    if (attack) attack->StopAttack();
    return;
  }
  Enemy_FindCanonToGun* finder = findCannonToGunScript.Get();
  if (!objToAttack) {
    if (finder) objToAttack = finder->FindTarget();
  } else if (!finder || !Static_Function::IsObjInRanger(objToAttack, gameObject, finder->rangerToFindTarget)) {
    if (attack) attack->StopAttack();
    objToAttack = nullptr;
  } else {
    // Turns the whole object when no separate part is set.
    engine::GameObject* part = objRotate ? objRotate.Get() : gameObject;
    const bool aligned = SmootRotation(part, objToAttack, speedRotate, true);
    if (attack) {
      if (aligned) {
        attack->Attack(objToAttack);
      } else {
        attack->StopAttack();
      }
    }
  }
  if (Shadow* shadow = shadowScript.Get(); shadow && shadow->eShadow.traShadow) shadow->SetPosShadow();
}

}  // namespace game
