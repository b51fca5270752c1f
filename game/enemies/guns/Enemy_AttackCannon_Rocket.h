#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/sound/AudioClip.h"
#include "game/enemies/guns/Enemy_AttackCannon_Parent.h"

namespace game {

// Rockets launched by the launch animation 0.5 s apart until each of the pool has flown,
// then a 3 s pause; a rocket hurts only when it lands within 0.5 of its target.
class Enemy_AttackCannon_Rocket : public Enemy_AttackCannon_Parent {
 public:
  static constexpr float kHitDistance = 0.5f;

  float timeOneRocket = 0.5f;
  float timeDelayBullets = 3.0f;
  engine::Handle<engine::GameObject> objAniamtion;
  // Each slides with its own MoveObjToPos.
  std::vector<engine::Handle<engine::GameObject>> arr_BulletRocketMove;
  std::vector<engine::AudioClipPtr> arrClipGun;
  std::vector<engine::AudioClipPtr> arrClipRocketExplose;
  engine::Vector3 scaleDefault = engine::Vector3::One();
  float timeOne = 0;
  float timeAll = 0;
  int indexBulletAttacked = -1;
  engine::Handle<engine::Transform> traParentBullet;

  void Awake() override;
  void AttackFromAnimation() override;
  void Attack() override;
  void StopAttack() override;

 private:
  void Arrive(engine::GameObject& rocket, const engine::Handle<engine::GameObject>& target);
};

}  // namespace game
