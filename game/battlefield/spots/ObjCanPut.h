#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// The answer of the can-put check: a build spot to snap to (isFixPos) or the placeable
// ground under the dragged object.
struct ObjCanPut {
  engine::Handle<engine::GameObject> objLand;
  bool isFixPos = false;
  float disCheck = 0.0f;

  ObjCanPut(engine::GameObject* objLand_, bool isFixPos_, float disCheck_)
      : objLand(objLand_), isFixPos(isFixPos_), disCheck(disCheck_) {}
};

}  // namespace game
