#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/towers/targeting/FindTargetParent.h"

namespace game::Cannon {

class Cannon_Attack_Base;
class Cannon_Data_InObj;

// The rocket tower's homing rocket: snaps onto the tower's target each frame, turns
// smoothly onto the nearest enemy when it loses it, and hurts on impact with the tower's
// damage of that moment. A flight that has not hit within timeFlyMax ends in the air.
class Bullet_Rocket : public FindTargetParent {
 public:
  void Awake() override;
  void Update() override;
  // Leaves the holder and flies at the tower's current target.
  void StartMove(Cannon_Data_InObj* dataCannon, Cannon_Attack_Base* cannonAttack, engine::GameObject* objBParent,
                 Sub_Sound::Clips arrClip);
  // The end of a flight: explosion, the blast from the special level, back to the holder.
  void ResetThis();
  void ResetTraEfx();
  void ResetObjExplode();

  float speedMove = 6.0f;
  float speedRotation = 8.0f;
  // Longer than any flight across the field takes.
  float timeFlyMax = 8.0f;
  engine::Handle<engine::GameObject> objExplode;
  engine::Handle<engine::Transform> traEfx;
  engine::Handle<Cannon_Data_InObj> dataCannon;
  engine::Handle<Cannon_Attack_Base> cannonAttack;
  engine::Handle<engine::GameObject> objTarget;
  engine::Handle<engine::GameObject> objBulletParent;
  bool isSmootRotaTarget = false;
  engine::Handle<InformationEfxToCall> inforEfxScript;
  Sub_Sound::Clips arrClip;
  float timeFly = 0.0f;
  // Whether the last flight ended on its target (for the ones who watch).
  bool isHitLast = false;
};

}  // namespace game::Cannon
