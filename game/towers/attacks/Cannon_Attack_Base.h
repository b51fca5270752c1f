#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/towers/attacks/GetObjToSetOnOff.h"
#include "game/towers/attacks/TypeCannonAttack.h"
#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game::Cannon {

// The one attack component of a tower. The turning part calls Attack once per frame
// while the tower faces a target in range and StopAttack otherwise.
class Cannon_Attack_Base : public Cannon_GetDataCommond {
 public:
  // When the tower comes into play: firing look off, the kind's damage table loaded.
  virtual void Appear();
  virtual void Attack() = 0;
  virtual void StopAttack() = 0;
  // Looping sounds end when the tower is switched off.
  virtual void StopSoundLoopWhenDie() {}
  // The target loses the tower's damage of its level times xDamage.
  virtual void TakeDamage(engine::GameObject* objTarget, float xDamage);
  virtual void TakeSpeedMove(engine::GameObject* /*objTarget*/, float /*xDamage*/) {}
  // A per-frame or callback hit by typeAttack: nothing for a weapon that only hurts by
  // its contact zone, the damage and then the speed hook for the mixed kinds.
  void HitByTypeAttack(engine::GameObject* target, float xDamage);

  // The level from which the kind has its special attack (3 without runtime state).
  int levelAttackGunSpecial() const;
  // The firing look of the current level body: its "isGun" animation flag and its listed objects.
  void OnOffAnimationAttack(bool isOn);

  TypeCannonAttack typeAttack = TypeCannonAttack::TakeDamage;
  engine::Handle<engine::Animator> animatorThis;
  engine::Handle<GetObjToSetOnOff> objAniOnOffScript;
  engine::Handle<engine::GameObject> objLevelCannonOld;
};

}  // namespace game::Cannon
