#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game::Cannon {

// The timed in-battle upgrade. Only the tower's bodies per level and the reset at removal
// are here so far; the paid upgrade and its counter come with the upgrade itself.
class Cannon_LevelUP_Base : public Cannon_GetDataCommond {
 public:
  // Hands the bodies to the runtime state.
  void Awake() override;

  // Every body off, then the current level's on.
  void OnObjWithLevelCannon();
  // Ends any upgrade; the tower shows body 0 again.
  void ResetLevelUp();

  float fixSizeEfxUpLevel = 1.0f;
  // Seconds of an upgrade, by the level it starts from.
  std::vector<float> timeUpLevel;
  std::vector<engine::Handle<engine::GameObject>> arr_objLevelCannon;
  int persend = 0;
};

}  // namespace game::Cannon
