#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// Leaves its parent when it starts and follows the parent's position, without taking its
// rotation or scale.
class ParentNullSetPosParentOld : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> traParent;

  void Start() override;
  void Update() override;
};

}  // namespace game
