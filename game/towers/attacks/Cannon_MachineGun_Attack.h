#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/towers/attacks/Cannon_AttackLaze_Parent.h"
#include "game/towers/attacks/Cannon_AttackTypeMachineGun_Parent.h"

namespace game::Cannon {

// The machine gun's laser, driven by the gun from its special level: once started it
// holds its target every frame until the next stop.
class Cannon_MachineGun_AttackTypeLaze : public Cannon_AttackLaze_Parent {
 public:
  void StopAttack() override;
  void AttackTypeLaze(engine::GameObject* target, float xDamage);
  // Hurts the tower's current target, then stretches the beam to target.
  void MinusHeartTarget(engine::GameObject* target, float xDamage);

  engine::RoutineHandle corAttack;
  // A routine that ended on a lost target stays held until the next stop.
  bool isHoldCorAttack = false;

 private:
  engine::Routine AttackTypeLazeLoop(engine::Handle<engine::GameObject> target, float xDamage);
};

// The machine gun: instant bullets in bursts, stopped by walls; from its special level
// its laser joins in, and fights flying targets alone.
class Cannon_MachineGun_Attack : public Cannon_AttackTypeMachineGun_Parent {
 public:
  void Appear() override;
  void WhenCannonGun(engine::GameObject* objTarget) override;
  void WhenCannonNormal() override;

  engine::Handle<Cannon_MachineGun_AttackTypeLaze> attackTypeLazeScript;
  float XDamageFly = 0.8f;
  engine::Handle<InformationEfxToCall> infoEfxBulletMachineGunToCall;
  Sub_Sound::Clips arr_ClipNormal;
};

}  // namespace game::Cannon
