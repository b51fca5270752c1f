/*
 * Drives a beam attack whose z position doubles as its state. Attack brings the beam to the muzzle
 * and hands the target to the shared beam component, while StopAttack parks it at kParkedZ and
 * lets HideLater switch it off shortly after. A negative local z therefore means parked, and both
 * methods branch on it.
 */
#include "game/heroes/attack/HeroAttackBurnFire.h"

namespace game {

void HeroAttackBurnFire::Start() {
  if (!attackLazeScript) attackLazeScript = gameObject->AddComponent<AttackLazeParent>();
  // The callback holds a handle instead of this, so a call that comes after the component is gone
  // does nothing.
  engine::Handle<HeroAttackBurnFire> self(this);
  attackLazeScript->SetUp(bullet, [self] {
    // The box burns while the beam shows.
    if (HeroAttackBurnFire* s = self.Get())
      if (engine::GameObject* box = s->boxToMinusHeartEnemy.Get()) box->SetActive(true);
  });
  if (engine::GameObject* beam = bullet.objBullet.Get()) beam->SetActive(false);
  if (engine::GameObject* box = boxToMinusHeartEnemy.Get()) box->SetActive(false);
}

void HeroAttackBurnFire::ToMuzzle(float z) {
  engine::GameObject* beam = bullet.objBullet.Get();
  if (!beam) return;
  const engine::Transform* muzzle = traPosBullet.Get();
  const engine::Vector3 p = muzzle ? muzzle->Position() : transform->Position();
  beam->transform->SetPosition({p.x, p.y, z});
}

void HeroAttackBurnFire::Attack() {
  engine::GameObject* beam = bullet.objBullet.Get();
  // A hide still pending from the last StopAttack would switch off the beam that is about to fire.
  if (corHide_.IsRunning()) StopRoutine(corHide_);
  // Coming back from parking, the beam may still be active because its hide was cancelled or never
  // started, so beam and box are both switched off before the beam takes the muzzle's z. A beam
  // already in use keeps its own z and just follows the muzzle.
  if (beam && beam->transform->LocalPosition().z < 0.0f) {
    beam->SetActive(false);
    if (engine::GameObject* box = boxToMinusHeartEnemy.Get()) box->SetActive(false);
    ToMuzzle(traPosBullet ? traPosBullet->Position().z : transform->Position().z);
  } else if (beam) {
    ToMuzzle(beam->transform->Position().z);
  }
  if (AttackLazeParent* laze = attackLazeScript.Get()) laze->Attack(objTarget);
  if (!isPlaySound) {
    isPlaySound = true;
    Sub_Sound::PlaySoundLoopStatic(arrClip);
  }
}

void HeroAttackBurnFire::StopAttack() {
  // The sound is handled before the early return, so the loop ends even when the beam is missing
  // or already parked.
  if (isPlaySound) {
    isPlaySound = false;
    Sub_Sound::StopSoundLoopStatic(arrClip);
  }
  engine::GameObject* beam = bullet.objBullet.Get();
  if (!beam || beam->transform->LocalPosition().z < 0.0f) return;
  ToMuzzle(kParkedZ);
  if (!corHide_.IsRunning() && gameObject->ActiveInHierarchy()) corHide_ = StartRoutine(HideLater());
}

engine::Routine HeroAttackBurnFire::HideLater() {
  co_await engine::WaitForSeconds(0.1f);
  if (engine::GameObject* beam = bullet.objBullet.Get()) beam->SetActive(false);
  if (engine::GameObject* box = boxToMinusHeartEnemy.Get()) box->SetActive(false);
}

}  // namespace game
