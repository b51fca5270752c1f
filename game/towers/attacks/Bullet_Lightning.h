#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"

namespace game::Cannon {

class Cannon_Attack_Base;

// Chain lightning: from one struck enemy, one bolt to each of up to n neighbours within
// reach, each frame it is asked. The struck enemy itself is not hurt by the chain.
class Bullet_Lightning : public engine::Behaviour {
 public:
  using HitCall = std::function<void(engine::GameObject*, float)>;

  // WhenNotTargetOtherCheckE gets false when the target is an enemy wall, true when it
  // had no neighbour to chain to (or the chain is off); either callback may be empty.
  void AttackEnemyOther(engine::GameObject* objTarget, Cannon_Attack_Base* cannonAttack, int numberBullet,
                        float hightBullet, const std::function<void()>& WhenNotTargetOther = nullptr,
                        const std::function<void(bool)>& WhenNotTargetOtherCheckE = nullptr);
  void OffAllBulletLight();
  // Bolts from index first on are switched off.
  void OffBulletLightFrom(size_t first);

  HitCall acMinusHeartObj;
  std::vector<engine::Handle<engine::Transform>> arr_traBulletLight;
  float rangerToCheckEnemy = 2.5f;

 private:
  std::vector<engine::Collider2D*> found_;
  std::vector<engine::Collider2D*> first_;
  bool isShortLogged_ = false;
};

// A lightning ball: flies to its target, stays on it chaining lightning for up to
// timeAttackLighting seconds of game time, and ends with its target, on a wall, or when
// its whole life since launch passes timeLifeMax.
class Bullet_MachineLight : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;
  // The caller places the ball and switches it on.
  void MoveToTarget(engine::GameObject* objTarget, Cannon_Attack_Base* cannonAttackBase,
                    Bullet_Lightning::HitCall acMinusHeartObj);
  void OffThis();

  float speedMove = 2.5f;
  float timeAttackLighting = 8.0f;
  int numberBulletLight = 3;
  float highBullet = 5.1f;
  // A ball following a moving target restarts its chaining count; its life is bounded.
  float timeLifeMax = 20.0f;
  engine::Handle<InformationEfxToCall> infoEfxBulletMachineGunToCall;
  engine::Handle<Bullet_Lightning> bulletLightning;
  engine::Handle<engine::GameObject> objTarget;
  engine::Handle<Cannon_Attack_Base> cannonAttackBase;
  Bullet_Lightning::HitCall acMinusHeartObj;
  float countTime = 0.0f;
  float timeLife = 0.0f;
  bool isCallEfx = false;
  engine::Vector3 posTarget;

 private:
  void WhenChainResult(bool isEnemy);
};

}  // namespace game::Cannon
