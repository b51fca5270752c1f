#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/towers/shared/Bullet.h"

namespace game {

// A beam stretched to its target each frame; the owner's damage action runs once per
// attack call.
class AttackLazeParent : public engine::Behaviour {
 public:
  void SetUp(Bullet _bullet, std::function<void()> _MinusHeartTarget);
  void Attack(const engine::Handle<engine::GameObject>& _objTarget);
  void StopAttack();

  Bullet bullet;
  std::function<void()> MinusHeartTarget;
};

}  // namespace game
