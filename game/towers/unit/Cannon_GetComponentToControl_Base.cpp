/*
 * Looks the eight role components up once, on the tower's own object, and keeps handles to them.
 * The header only forward-declares the role classes, so their full headers are included here for
 * the lookup by type.
 */
#include "game/towers/unit/Cannon_GetComponentToControl_Base.h"

#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/boost/Cannon_Hellfire_Base.h"
#include "game/towers/health/Cannon_FixHeart_Base.h"
#include "game/towers/relocation/Cannon_ChangePosition_Base.h"
#include "game/towers/targeting/Cannon_FindChooseTargetAttack_Base.h"
#include "game/towers/turning/Cannon_Ranger_Base.h"
#include "game/towers/turning/Cannon_RotateToTarget_Base.h"
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

namespace game::Cannon {

void Cannon_GetComponentToControl_Base::Awake() {
  // This override replaces the base hook, so without this call dataCannon would stay unset.
  Cannon_GetDataCommond::Awake();
  cannonAttack = GetComponent<Cannon_Attack_Base>();
  cannonRotateToTarget = GetComponent<Cannon_RotateToTarget_Base>();
  cannonRanger = GetComponent<Cannon_Ranger_Base>();
  cannonHellFire = GetComponent<Cannon_Hellfire_Base>();
  cannonLevelUp = GetComponent<Cannon_LevelUP_Base>();
  cannonFindTarget = GetComponent<Cannon_FindChooseTargetAttack_Base>();
  cannonChangPos = GetComponent<Cannon_ChangePosition_Base>();
  cannonFixHeart = GetComponent<Cannon_FixHeart_Base>();
}

}  // namespace game::Cannon
