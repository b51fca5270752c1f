#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Enemy_Data_InObj;

// Base of the enemy role components that read the unit's state.
class Enemy_GetComponentData : public engine::Behaviour {
 public:
  // The state component of the same object.
  engine::Handle<Enemy_Data_InObj> dataEnemy;

  void Awake() override;

 protected:
  // Pooled objects are made switched off and wake only when they first appear, so the
  // appearance operations look the state up themselves when it is not known yet.
  void WireData();
};

}  // namespace game
