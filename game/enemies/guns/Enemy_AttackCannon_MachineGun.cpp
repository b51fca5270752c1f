/*
 * Turns Attack calls made every frame into timed shots. An AttackMachineGunParent added in Awake
 * keeps the time and calls back WhenAttack for a shot and WhenNotAttack during the pause. The base
 * gun's shot hurts the target directly; the derived gun overrides the same hook and launches
 * bullets from a list it reuses in turn, each given the damage at launch.
 */
#include "game/enemies/guns/Enemy_AttackCannon_MachineGun.h"

#include "engine/core/Random.h"
#include "game/enemies/guns/Enemy_BulletMachineGun.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/towers/shared/AttackMachineGunParent.h"

namespace game {

void Enemy_AttackCannon_MachineGun::Awake() {
  Enemy_AttackCannon_Parent::Awake();
  if (attackScipt) return;
  attackScipt = gameObject->AddComponent<AttackMachineGunParent>();
  engine::Handle<Enemy_AttackCannon_MachineGun> self(this);
  attackScipt->SetUp(
      timeDelayBullets,
      [self] {
        // The call is virtual, so a derived gun changes its shot without wiring a clock of its
        // own.
        if (Enemy_AttackCannon_MachineGun* gun = self.Get()) gun->WhenAttack();
      },
      nullptr,
      [self] {
        if (Enemy_AttackCannon_MachineGun* gun = self.Get()) gun->WhenNotAttack();
      },
      arrTimeOneBullet);
}

void Enemy_AttackCannon_MachineGun::ShowFlash(bool on) {
  // The state is compared first because the pause asks for the flash to be off frame after frame.
  if (objAnimation && objAnimation->ActiveSelf() != on) objAnimation->SetActive(on);
}

void Enemy_AttackCannon_MachineGun::Attack() {
  if (AttackMachineGunParent* clock = attackScipt.Get()) clock->Attack();
}

void Enemy_AttackCannon_MachineGun::StopAttack() {
  ShowFlash(false);
  if (AttackMachineGunParent* clock = attackScipt.Get()) clock->StopAttack();
}

void Enemy_AttackCannon_MachineGun::WhenAttack() {
  if (!arrClipGun.empty()) Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  ShowFlash(true);
  MinusHeartTarget();
}

void Enemy_AttackCannon_MachineGun::WhenNotAttack() { ShowFlash(false); }

void Enemy_AttackMachineGunOnBullet::WhenAttack() {
  if (arrBullet.empty()) return;
  // With 3 bullets the index runs -1, 0, 1, 2, 0. It moves on before the slot is tested, so a lost
  // bullet costs one shot and does not jam the gun.
  indexBullet = indexBullet + 1 >= static_cast<int>(arrBullet.size()) ? 0 : indexBullet + 1;
  Enemy_BulletMachineGun* bullet = arrBullet[static_cast<size_t>(indexBullet)].Get();
  if (!bullet) return;
  bullet->SetAngleFlowParent(transform);
  Enemy_Data_InObj* data = Data();
  // Without enemy data the bullet still flies, carrying 0 damage.
  const float damage = data ? data->GetDamage() : 0;
  engine::Transform* muzzle = arrTraPosBullet.empty() ? nullptr : engine::Random::Pick(arrTraPosBullet).Get();
  if (muzzle) {
    bullet->StartMoveBullet(muzzle, objTarget, damage);
  } else {
    // Used when no muzzle is set or the picked one is gone: the bullet leaves from the gun itself.
    bullet->StartMoveBullet(transform->Position(), objTarget, damage);
  }
  if (!arrClipGun.empty()) Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  ShowFlash(true);
}

void Enemy_AttackMachineGunOnBullet::WhenNotAttack() { ShowFlash(false); }

}  // namespace game
