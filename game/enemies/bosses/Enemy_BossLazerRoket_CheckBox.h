#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace game::Enemy {

// The rocket and laser boss's shield: the body's collider stays off until two different
// parts have been destroyed.
class Enemy_BossLazerRoket_CheckBox : public engine::Behaviour {
 public:
  engine::Handle<engine::BoxCollider2D> boxThis;
  std::vector<engine::Handle<engine::Transform>> lisTraDie;

  void Awake() override;
  // The body comes into play: not hittable, no part counted.
  void Appear();
  // A part is gone; a part reported again counts once.
  void WhenAccessoriesDie(engine::Transform* traDie);
  bool IsBodyHittable() const;
};

}  // namespace game::Enemy
