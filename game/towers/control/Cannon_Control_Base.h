#pragma once

#include <functional>

#include "game/battlefield/TypeTerrain.h"
#include "game/towers/targeting/TypeTarget.h"
#include "game/towers/turning/Cannon_Ranger_Base.h"
#include "game/towers/unit/Cannon_GetComponentToControl_Base.h"

namespace game::Cannon {

// The tower's control over its role components.
class Cannon_Control_Base : public Cannon_GetComponentToControl_Base {
 public:
  // Coming into play: every role takes its start values, and any selection ends.
  void Appear();
  // The item tower is only switched off; any other pays its refund, then leaves play.
  void SellThisCannon();
  // Leaves play (sale or destruction): every role resets, the removal effect shows and
  // the object goes back to the tower pool.
  void OffThisCannon();
  // Shows the white range circle and hands the tower to the panel.
  void ChooseThisCannon();

  void OnRanger();
  void OffRanger();
  // Shows the circle, then colours it.
  void ChangColorRanger(TypeColorRanger typeColor);

  // One attack step, then the hellfire check, until the battle has ended; run by the
  // turning part each frame in which the tower faces a target in range.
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
  // A paid timed upgrade, and paying its rest to finish it.
  void ChooseUpLevel();
  void ChooseUpNow();
  // Starts moving the tower to another build spot.
  void ChangPosition();
  // After an upgrade: a new target at once, the new turning part at the last heading,
  // the hellfire marker from level 1, and the selected tower's circle at the new range.
  void UplevelFinish();
  void FixHeart(const std::function<void(bool)>& callBack);
  // Only from level 1.
  void ChooseHellFire();
  void ChooseAutoHellFire();

  // Set on the template of the tower a battle item places.
  bool isCannonItem = false;
};

}  // namespace game::Cannon
