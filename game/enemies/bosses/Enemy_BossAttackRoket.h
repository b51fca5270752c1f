#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/sound/AudioClip.h"

namespace game {
class AttackMachineGunParent;
class AttackTypeRocketHero;
class Enemy_Data_InObj;
class Enemy_FindCanonToGun;
}  // namespace game

namespace game::Enemy {

// The rocket and laser boss's rocket gun: silent for the first 45 s after the boss comes
// into play, then bursts of rockets at towers or the hero no closer than rangerNotAttack;
// a rocket landing near its target deals three times the body's damage.
class Enemy_BossAttackRoket : public engine::Behaviour {
 public:
  static constexpr float kTimeSilent = 45.0f;
  static constexpr float kDisLanding = 0.2f;
  static constexpr float kRateDamage = 3.0f;

  float timeDelayBullets = 3.0f;
  std::vector<float> arrTimeOneBullet;
  std::vector<engine::Handle<engine::Transform>> arrPosAppearRocket;
  engine::Handle<Enemy_Data_InObj> dataEnemy;
  engine::Handle<AttackTypeRocketHero> attackRocketScript;
  engine::Handle<Enemy_FindCanonToGun> findTargetScript;
  std::vector<engine::AudioClipPtr> arrClipGun;
  std::vector<engine::AudioClipPtr> arrClipRocketExplose;
  engine::Handle<AttackMachineGunParent> attackScript;
  float timeDelayAttackWhenAppear = 0;
  float rangerNotAttack = 3.0f;
  engine::Handle<engine::GameObject> objTarget;

  void Start() override;
  void Update() override;
  void Appear() { timeDelayAttackWhenAppear = 0; }
  // One rocket at the target.
  void WhenAttack();
  void WhenNotAttack() {}
  // A rocket has landed there.
  void WhenRocketMoveFinish(engine::Vector3 posLanding);

 private:
  void SetUpBurst();
};

}  // namespace game::Enemy
