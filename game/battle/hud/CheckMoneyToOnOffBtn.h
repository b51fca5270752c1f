#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace game {

// On a tower button of the battle bar: disabled under a cover while the in-battle money
// is below the tower's build price.
class CheckMoneyToOnOffBtn : public engine::Behaviour {
 public:
  // The tower's build price, written by the battle-bar slot.
  int moneyToCheck = 0;
  engine::Handle<engine::Collider2D> colliThis;
  engine::Handle<engine::GameObject> objSpr;

  void Awake() override;
  void WhenMoneyChange();
};

}  // namespace game
