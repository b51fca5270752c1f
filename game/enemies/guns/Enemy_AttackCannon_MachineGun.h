#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/sound/AudioClip.h"
#include "game/enemies/guns/Enemy_AttackCannon_Parent.h"

namespace game {

class AttackMachineGunParent;
class Enemy_BulletMachineGun;

// A machine gun firing in bursts; each shot hurts the target at once.
class Enemy_AttackCannon_MachineGun : public Enemy_AttackCannon_Parent {
 public:
  // The muzzle flash.
  engine::Handle<engine::GameObject> objAnimation;
  // Pause between bursts, and the gaps inside a burst, in seconds.
  float timeDelayBullets = 1.0f;
  std::vector<float> arrTimeOneBullet;
  std::vector<engine::AudioClipPtr> arrClipGun;
  engine::Handle<AttackMachineGunParent> attackScipt;

  void Awake() override;
  void Attack() override;
  void StopAttack() override;
  // One shot.
  virtual void WhenAttack();
  // A frame of the pause.
  virtual void WhenNotAttack();

 protected:
  void ShowFlash(bool on);
};

// The machine gun whose shots are visible bullets, each carrying the damage of its shot.
class Enemy_AttackMachineGunOnBullet : public Enemy_AttackCannon_MachineGun {
 public:
  std::vector<engine::Handle<engine::Transform>> arrTraPosBullet;
  std::vector<engine::Handle<Enemy_BulletMachineGun>> arrBullet;
  int indexBullet = -1;

  void WhenAttack() override;
  void WhenNotAttack() override;
};

}  // namespace game
