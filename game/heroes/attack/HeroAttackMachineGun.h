#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/TypeSkillHero.h"
#include "game/heroes/attack/HeroAttackParent.h"
#include "game/towers/shared/AttackMachineGunParent.h"

namespace game {

// A burst gun. The first shots of each burst only show: damage starts once the frame
// times of the burst's shots add up past timeDelayMinusHeart.
class HeroAttackMachineGun : public HeroAttackParent {
 public:
  float timeDelayMinusHeart = 0.05f;
  TypeObj typeObjThis = TypeObj::hero;
  float timeDelayBullets = 0.5f;
  // The idle pose, switched off while shooting; angleIdle's z, when set, turns it.
  engine::Handle<engine::GameObject> animatorHeroIdle;
  engine::Vector3 angleIdle;
  std::vector<float> arrTimeOneBullet;
  engine::Handle<engine::GameObject> objGunAnimation;
  Sub_Sound::Clips arrClipGun;
  engine::Handle<AttackMachineGunParent> attackScript;
  float stepDelay = 0.0f;

  void Start() override;
  void Attack() override;
  void StopAttack() override;
  virtual void WhenAttack();
  void WhenNotAttack();

 protected:
  void SetIdle(bool on);
  void SetMuzzle(bool on);
  bool IsHeroFlying() const;
};

class BulletLaze;

// A burst of laser bolts on the burst gun's clock: each shot launches the next bolt from a
// random muzzle at the target's next path point, scattered by rangerPos. The bolts carry
// the damage; this gun deals none itself.
class HeroAttackMachineGunLaze : public HeroAttackMachineGun {
 public:
  float rangerPos = 0.1f;
  std::vector<engine::Handle<engine::Transform>> arrTraPosBullet;
  std::vector<engine::Handle<BulletLaze>> arrBullet;
  int indexBullet = -1;

  void WhenAttack() override;
};

}  // namespace game
