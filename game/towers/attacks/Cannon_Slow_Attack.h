#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/towers/attacks/Cannon_AttackLaze_Parent.h"

namespace game::Cannon {

// Keeps a ray's box off for more than timeDelay seconds of game time each time the ray
// is switched on. Belongs on an object that stays active while the ray is off.
class DelayOnBox : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  float timeDelay = 0.1f;
  engine::Handle<engine::Collider2D> box;
  bool isRunStart = false;
  float timeTarget = 0.0f;
  bool isBoxOn = false;
  bool isPlusTime = false;
};

// The slow tower: a ray held on its target; the ray's box slows what it touches once
// the delay has passed.
class Cannon_Slow_Attack : public Cannon_AttackLaze_Parent {
 public:
  void WhenCannonRotateFixTarget(engine::GameObject* objTarget) override;
  void WhenCannonNormal() override;

  engine::Handle<DelayOnBox> delayOnBoxScript;
  float timeDelayMinusHeart = 0.0f;
  bool isPlaySoundAttack = false;
};

// The burn-fire tower: a flame held on its target, and from its special level a fire
// patch at the target every so often.
class Cannon_BurnFire_Attack : public Cannon_AttackLaze_Parent {
 public:
  void Awake() override;
  void WhenCannonRotateFixTarget(engine::GameObject* objTarget) override;
  void WhenCannonNormal() override;
  void OffBulletBurn();

  float timeOffBulletBurn = 2.0f;
  engine::Handle<engine::GameObject> objBulletBurnSkill;
  engine::Handle<DelayOnBox> delayOnBoxScript;
  bool isPlaySoundAttack = false;
  float timeCreat = 100000.0f;
  float timeDelayMinusHeart = 0.0f;
};

// The frame both ray towers share: the loop sound and the hit delay start with an
// engagement, the ray reaches the target or the wall in between, and the target is hurt
// once the delay has passed. True when no wall stood in the way.
class HeldRay {
 public:
  static bool Hold(Cannon_AttackLaze_Parent& tower, const DelayOnBox* delay, float& timeDelayMinusHeart,
                   bool& isPlaySoundAttack, engine::GameObject* target);
  static void Release(Cannon_AttackLaze_Parent& tower, bool& isPlaySoundAttack);
};

}  // namespace game::Cannon

namespace game {

// A ready-made slow zone: what touches it is slowed for a while (the timed slow).
class EfxSlowEnemy : public engine::Behaviour, public IGetDamage {
 public:
  float GetDamage(engine::GameObject* /*objOffAppterGetDamage*/) override { return damageSlow; }
  TypeDamageAttack GetTypeDamageAttack() override { return TypeDamageAttack::pk_showTime; }
  TypeTerrain GetTypeTerrain() override { return typeTerrainAttack; }

  float damageSlow = 2.0f;
  TypeTerrain typeTerrainAttack{true, true, false};
};

}  // namespace game
