#pragma once

#include "game/battlefield/TypeTerrain.h"
#include "game/towers/targeting/TypeTarget.h"
#include "game/towers/turning/Cannon_Ranger_Base.h"
#include "game/towers/unit/Cannon_GetComponentToControl_Base.h"

namespace game::Cannon {

// The tower's control over its role components.
class Cannon_Control_Base : public Cannon_GetComponentToControl_Base {
 public:
  void OnRanger();
  void OffRanger();
  // Shows the circle, then colours it.
  void ChangColorRanger(TypeColorRanger typeColor);

  // One attack step, then the hellfire check; run by the turning part each frame in
  // which the tower faces a target in range.
  void AutoAttack();
  void StopAttack();
  void StopAttackOffRanger(bool isOffRanger);
  void SetNotRotateTarget();

  // The player's orders from the tower panel.
  // A new target mode or terrain filter drops the current target.
  void ChooseTarget(TypeTarget typeTarget);
  void ChooseTargetNewTyterrain(TypeTerrain typeTerrain);
  // The chosen filter, or the default terrain when none was chosen.
  TypeTerrain GetTypetrrainCannonChoosed();
  bool IsUpLeveling() const;
  // Only from level 1.
  void ChooseHellFire();
  void ChooseAutoHellFire();

  // Set on the template of the tower a battle item places.
  bool isCannonItem = false;
};

}  // namespace game::Cannon
