#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class EnemyCannon_RotateToTarget;
class EnemyCannonAttacked;

// The turret's control, driven by its owner: pedestal only, armed (aiming 1 s later),
// dead back to the pedestal, put out.
class EnemyCannonControl : public engine::Behaviour {
 public:
  static constexpr float kDelayOkAttack = 1.0f;

  engine::Handle<EnemyCannon_RotateToTarget> enemyCannonRotateToTarget;
  engine::Handle<EnemyCannonAttacked> attackedScript;
  engine::Handle<engine::GameObject> objCannon;
  engine::Handle<engine::GameObject> objPedestal;
  engine::Handle<engine::Animator> animator;

  std::function<void()> GetAcWhenCannonDie() const;
  void SetAcWhenCannonDie(std::function<void()> ac);

  // In the battle the turret leaves its holder where it stands; only the pedestal shows.
  void AppearPedestal();
  // Full health and the gun shown; it aims and fires 1 s later unless it died or was put
  // out meanwhile.
  void AppearEnemyCannonAttack();
  void OkAttack();
  void NotAttack();
  // Switched off. A living turret is put out without reward or death callback.
  void OffEnemyCannon();
  void SetAnimation(bool isAttack);
  // The death's control steps: no aiming, animation off, back to the pedestal.
  void WhenTurretDie();
};

}  // namespace game
