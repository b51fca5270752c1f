/*
 * Switches the turret between its states by passing each change on to the health side, the aimer
 * and the gun. Arming prepares all three at once but delays the aiming, so each way out of the
 * armed state also cancels that pending call. Parts that are not set are skipped.
 */
#include "game/enemies/turrets/EnemyCannonControl.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/enemies/turrets/EnemyCannonAttack.h"
#include "game/enemies/turrets/EnemyCannonAttacked.h"
#include "game/enemies/turrets/EnemyCannon_RotateToTarget.h"

namespace game {

std::function<void()> EnemyCannonControl::GetAcWhenCannonDie() const {
  const EnemyCannonAttacked* attacked = attackedScript.Get();
  return attacked ? attacked->whenDie : nullptr;
}

// Stored on the health side, which runs it; without attackedScript the callback is dropped.
void EnemyCannonControl::SetAcWhenCannonDie(std::function<void()> ac) {
  if (EnemyCannonAttacked* attacked = attackedScript.Get()) attacked->whenDie = std::move(ac);
}

void EnemyCannonControl::AppearPedestal() {
  if (engine::Engine::ActiveSceneName() == "PlayGame") transform->SetParent(nullptr, true);
  if (objPedestal) objPedestal->SetActive(true);
  if (objCannon) objCannon->SetActive(false);
}

void EnemyCannonControl::AppearEnemyCannonAttack() {
  if (!gameObject->ActiveSelf()) gameObject->SetActive(true);
  if (EnemyCannonAttacked* attacked = attackedScript.Get()) attacked->Appear();
  if (EnemyCannon_RotateToTarget* aimer = enemyCannonRotateToTarget.Get()) {
    aimer->NotAttack();
    // A target or a half-spent burst from the last appearance must not carry over.
    aimer->objToAttack = nullptr;
    if (EnemyCannonAttack* gun = aimer->attackCannonSript.Get()) gun->ResetGun();
  }
  if (objPedestal) objPedestal->SetActive(true);
  if (objCannon) objCannon->SetActive(true);
  // Arming again within the second restarts the wait instead of leaving two pending calls.
  CancelInvoke("OkAttack");
  Invoke("OkAttack", kDelayOkAttack, [this] { OkAttack(); });
}

void EnemyCannonControl::OkAttack() {
  // The delayed call runs while the object is off too.
  const EnemyCannonAttacked* attacked = attackedScript.Get();
  if (!gameObject->ActiveInHierarchy() || (attacked && (!attacked->isAppear || attacked->isEnemyDie))) return;
  if (EnemyCannon_RotateToTarget* aimer = enemyCannonRotateToTarget.Get()) aimer->OkAttack();
}

// Only clears the aimer's flag; the gun is stopped by the aimer's next Update.
void EnemyCannonControl::NotAttack() {
  if (EnemyCannon_RotateToTarget* aimer = enemyCannonRotateToTarget.Get()) aimer->NotAttack();
}

void EnemyCannonControl::OffEnemyCannon() {
  CancelInvoke("OkAttack");
  NotAttack();
  // Must come before any later damage, as it closes the way to WhenDie.
  if (EnemyCannonAttacked* attacked = attackedScript.Get()) attacked->WhenPutOut();
  gameObject->SetActive(false);
}

void EnemyCannonControl::SetAnimation(bool isAttack) {
  engine::Animator* a = animator.Get();
  if (a && a->Enabled() && a->gameObject->ActiveInHierarchy()) a->SetBool("isAttack", isAttack);
}

void EnemyCannonControl::WhenTurretDie() {
  CancelInvoke("OkAttack");
  NotAttack();
  // Done before the cannon is hidden, because SetAnimation skips an animator whose object is off.
  SetAnimation(false);
  AppearPedestal();
}

}  // namespace game
