#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game::Cannon {

// Lets enemies that lock towers stop this one for a while: once armed, a lock zone under
// the tower locks it for timeUnlock seconds of game time; without a zone the check gives
// up after its window.
class Cannon_Lock : public Cannon_GetDataCommond {
 public:
  // Gives the runtime state its arming operation.
  void Awake() override;
  void Update() override;
  // Arms the check; arming again moves its end to now + timeUnlock.
  void LockThis();
  // Part of the tower's removal: the check ends and the lock is gone, so a pooled tower
  // never comes back locked.
  void ResetLock();

  engine::Handle<engine::GameObject> objSprLock;
  float timeUnlock = 12.0f;
  bool isCheckLock = false;
  float tPlusLock = 0.0f;

  static constexpr float kZoneProbeRadius = 0.1f;

 private:
  void ShowLock(bool isOn);
};

}  // namespace game::Cannon
