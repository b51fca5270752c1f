#include "game/towers/control/Cannon_Control_Base.h"

#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/boost/Cannon_Hellfire_Base.h"
#include "game/towers/turning/Cannon_RotateToTarget_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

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

void Cannon_Control_Base::ChooseTarget(TypeTarget typeTarget) {
  if (!dataCannon) return;
  dataCannon->SetTypeTargetAttack(typeTarget);
  dataCannon->SetObjTarget(nullptr);
}

void Cannon_Control_Base::ChooseTargetNewTyterrain(TypeTerrain typeTerrain) {
  if (!dataCannon) return;
  dataCannon->SetTypeTerrain(typeTerrain);
  dataCannon->SetObjTarget(nullptr);
}

TypeTerrain Cannon_Control_Base::GetTypetrrainCannonChoosed() {
  return dataCannon ? dataCannon->GetTypeTerrain(false) : TypeTerrain();
}

bool Cannon_Control_Base::IsUpLeveling() const { return dataCannon && dataCannon->GetIsUpLeveling(); }

void Cannon_Control_Base::ChooseHellFire() {
  if (dataCannon && dataCannon->GetLevelCannon() >= 1 && cannonHellFire) cannonHellFire->HellFire();
}

void Cannon_Control_Base::ChooseAutoHellFire() {
  if (cannonHellFire) cannonHellFire->AutoHellfire();
}

}  // namespace game::Cannon
