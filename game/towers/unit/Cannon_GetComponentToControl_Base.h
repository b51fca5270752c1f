#pragma once

#include "engine/core/Object.h"
#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game::Cannon {

class Cannon_Attack_Base;
class Cannon_RotateToTarget_Base;
class Cannon_Ranger_Base;
class Cannon_Hellfire_Base;
class Cannon_LevelUP_Base;
class Cannon_FindChooseTargetAttack_Base;
class Cannon_ChangePosition_Base;
class Cannon_FixHeart_Base;

// Finds the tower's role components on its object when the object is created, for the
// control to drive them.
class Cannon_GetComponentToControl_Base : public Cannon_GetDataCommond {
 public:
  void Awake() override;

  engine::Handle<Cannon_Attack_Base> cannonAttack;
  engine::Handle<Cannon_RotateToTarget_Base> cannonRotateToTarget;
  engine::Handle<Cannon_Ranger_Base> cannonRanger;
  engine::Handle<Cannon_Hellfire_Base> cannonHellFire;
  engine::Handle<Cannon_LevelUP_Base> cannonLevelUp;
  engine::Handle<Cannon_FindChooseTargetAttack_Base> cannonFindTarget;
  engine::Handle<Cannon_ChangePosition_Base> cannonChangPos;
  engine::Handle<Cannon_FixHeart_Base> cannonFixHeart;
};

}  // namespace game::Cannon
