#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/sound/AudioClip.h"

// The boss of map 54: a fixed object of that map's battle that releases seeking bullets
// from its launch points for the whole battle. It has no health and does not walk.
namespace game::EnemyBoss54 {

// The boss's hiding; kept for its animation, it does nothing yet.
class Enemy_Boss54_Off : public engine::Behaviour {
 public:
  engine::Handle<engine::Animator> ani;
  std::function<void()> acOffFinish;

  void OffBoss(std::function<void()> ac) { (void)ac; }
  void AnimationOffFinish() {}
};

// The boss stands where the map puts it; the walk is kept for its settings only.
class Enemy_Boss54_Move : public engine::Behaviour {
 public:
  float speedMove = 0;
  float timeDelayStartMove = 0;
  std::function<void()> WhenMoveFinish;
  bool isOkMove = false;
  engine::Vector3 posTarget;
  engine::Vector3 posThis;

  void Move(std::function<void()> acMoveFinish) { (void)acMoveFinish; }
  void SetOkMove() {}
  void StopMove() {}
  void Update() override {}
};

// Releases one seeking bullet from a random launch point 10 s after it starts, then one
// every 4 to 9 whole seconds.
class Enemy_Boss54_Attack : public engine::Behaviour {
 public:
  static constexpr const char* kRoutineName = "Release";

  std::vector<engine::AudioClipPtr> soundAttack;
  // The template path of the bullet.
  std::string objBulletPrefab;
  std::vector<engine::Handle<engine::Transform>> lisPosAppearBullet;

  // Settings the release does not read.
  float timeOneBullet = 0;
  bool isOkAttack = false;
  int countBulletMax = 0;
  int countBullet = 0;
  int countBulletOn = 0;
  float timeOkGun = 0;
  float timeCount = 0;
  int indexPosBullet = 0;
  std::vector<engine::Handle<engine::GameObject>> lisObjBullet;

  void Attack();
  void StopAttack();
  void Gun(engine::Vector3 position) { (void)position; }
  // One bullet from a random launch point; none without launch points or template.
  engine::GameObject* ReleaseOne();

 private:
  engine::Routine Release();
};

class Enemy_Boss54Controller : public engine::Behaviour {
 public:
  engine::Handle<Enemy_Boss54_Off> bossOff;
  engine::Handle<Enemy_Boss54_Move> enemyBossMove;
  engine::Handle<Enemy_Boss54_Attack> attack;
  int waveAction = 0;

  void Awake() override;
  // On the map screen the boss switches itself off; in the battle it appears 5 s in.
  void Start() override;
  void Appear();
  // For the boss's animation.
  void Shake();
  void OnCallWave(int wave) { (void)wave; }
  void StartAttack() {}
  void OffBoss(std::function<void()> ac) { (void)ac; }
};

}  // namespace game::EnemyBoss54
