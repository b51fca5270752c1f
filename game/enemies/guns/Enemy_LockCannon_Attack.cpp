/*
 * Runs a lock as a small state machine driven by repeated Attack calls. A target different from
 * the remembered one starts a lock: towers in reach are armed, the enemy is stopped and the wave
 * is reset; the following calls grow the wave a step at a time until StopAttack ends it. The
 * remembered target keeps the same target from being locked again, and isLockRunning ties the stop
 * to its matching release.
 */
#include "game/enemies/guns/Enemy_LockCannon_Attack.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/ILockCannon.h"
#include "game/enemies/guns/Enemy_FindCanonToGun.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/geometry/Static_Function.h"

namespace game {

void Enemy_LockCannon_Attack::Awake() {
  Enemy_AttackCannon_Parent::Awake();
  SetUpWave();
}

// Runs again at each new lock, so the wave follows the finder's current range. A range of 3 with
// highBullet 1.5 gives scaleMax 2; without a finder or a positive highBullet the previous scaleMax
// stays, which also avoids a division by zero.
void Enemy_LockCannon_Attack::SetUpWave() {
  if (!srBullet && bullet.objBullet) srBullet = bullet.objBullet->GetComponentInChildren<engine::SpriteRenderer>();
  if (const Enemy_FindCanonToGun* finder = enemyFindCannonScript.Get(); finder && bullet.highBullet > 0) {
    scaleMax = finder->rangerToFindTarget / bullet.highBullet;
  }
}

void Enemy_LockCannon_Attack::Attack() {
  if (objTarget != objTargetOldl) {
    SetUpWave();
    const float reach = enemyFindCannonScript ? enemyFindCannonScript->rangerToFindTarget : 0;
    // Collected as handles first: arming may change what the query returned.
    std::vector<engine::Handle<engine::GameObject>> inReach;
    for (engine::Collider2D* c :
         engine::Physics2D::OverlapCircleAll(engine::Vector2(transform->Position()), reach,
                                             engine::LayerMask{Static_Function::GetMask(TypeLayer::Cannon)})) {
      inReach.emplace_back(c->gameObject);
    }
    for (const engine::Handle<engine::GameObject>& obj : inReach) {
      // Arming one tower may have removed another, so each handle is tested again before use.
      if (!obj) continue;
      if (ILockCannon* lock = obj->GetComponent<ILockCannon>()) {
        lock->LockThis();
      }
    }
    if (objSprGunOk) objSprGunOk->SetActive(true);
    if (objSprGunRandomAngle) objSprGunRandomAngle->SetActive(false);
    scale = 0;
    if (bullet.objBullet) bullet.objBullet->transform->SetLocalScale({0, 0, 0});
    objTargetOldl = objTarget;
    if (Enemy_Data_InObj* data = Data()) data->SetSpeedMove(0);
    isLockRunning = true;
    if (bullet.objBullet) bullet.objBullet->SetActive(true);
  }
  // Growth is per call, not per second. With speedScale 0.01 and scaleMax 1 the wave grows while
  // scale is below 0.99, and alpha falls from about 0.99 after the first step towards 0.
  if (scale < scaleMax - speedScale) {
    scale = engine::Mathf::MoveTowards(scale, scaleMax, speedScale);
    if (bullet.objBullet) bullet.objBullet->transform->SetLocalScale({scale, scale, 0});
    if (engine::SpriteRenderer* sr = srBullet.Get()) {
      engine::Color c = sr->GetColor();
      c.a = 1 - scale / (scaleMax - speedScale);
      sr->SetColor(c);
    }
    return;
  }
  StopAttack();
}

void Enemy_LockCannon_Attack::OnDisable() {
  // Forgetting the target makes even the same one count as new after the object is enabled again.
  objTargetOldl = nullptr;
  isLockRunning = false;
  scale = 0;
}

void Enemy_LockCannon_Attack::StopAttack() {
  // This runs on every call once the wave is done, so objects are switched only when their state
  // differs.
  if (objSprGunOk && objSprGunOk->ActiveSelf()) objSprGunOk->SetActive(false);
  if (objSprGunRandomAngle && !objSprGunRandomAngle->ActiveSelf()) objSprGunRandomAngle->SetActive(true);
  // Only the stop this enemy made itself is undone, so slows and freezes stay in force.
  if (isLockRunning) {
    isLockRunning = false;
    if (Enemy_Data_InObj* data = Data()) data->SetSpeedMoveReturnDefault();
  }
  if (bullet.objBullet && bullet.objBullet->ActiveSelf()) bullet.objBullet->SetActive(false);
}

}  // namespace game
