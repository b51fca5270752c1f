#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game::Cannon {

// Lets enemies that lock towers stop this one for a while. Only the arming is here so
// far; the lock zones' check comes with the locking enemies.
class Cannon_Lock : public Cannon_GetDataCommond {
 public:
  // Gives the runtime state its arming operation.
  void Awake() override;
  // Arms the check for timeUnlock seconds of game time.
  void LockThis();

  engine::Handle<engine::GameObject> objSprLock;
  float timeUnlock = 12.0f;
  bool isCheckLock = false;
  float tPlusLock = 0.0f;
};

}  // namespace game::Cannon
