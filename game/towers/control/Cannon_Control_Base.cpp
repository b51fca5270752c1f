#include "game/towers/control/Cannon_Control_Base.h"

#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/boost/Cannon_Hellfire_Base.h"
#include "game/towers/turning/Cannon_RotateToTarget_Base.h"

namespace game::Cannon {

void Cannon_Control_Base::OnRanger() {
  if (cannonRanger) cannonRanger->OnObjRanger();
}

void Cannon_Control_Base::OffRanger() {
  if (cannonRanger) cannonRanger->OffObjRanger();
}

void Cannon_Control_Base::ChangColorRanger(TypeColorRanger typeColor) {
  OnRanger();
  if (cannonRanger) cannonRanger->ColorRanger(typeColor);
}

void Cannon_Control_Base::AutoAttack() {
  if (cannonAttack) cannonAttack->Attack();
  if (cannonHellFire) cannonHellFire->CheckHellfire();
}

void Cannon_Control_Base::StopAttack() {
  if (cannonAttack) cannonAttack->StopAttack();
}

void Cannon_Control_Base::StopAttackOffRanger(bool isOffRanger) {
  StopAttack();
  if (isOffRanger) OffRanger();
}

void Cannon_Control_Base::SetNotRotateTarget() {
  if (cannonRotateToTarget) cannonRotateToTarget->SetNotRotate();
}

}  // namespace game::Cannon
