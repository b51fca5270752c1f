/*
 * Passes orders from the panel, the turning part and the battle on to the tower's role components,
 * and keeps almost no state of its own. Role handles are tested before use, so a tower lacking a
 * role simply ignores the orders meant for it. Choices such as target mode and terrain go into the
 * shared tower data, where the roles read them.
 */
#include "game/towers/control/Cannon_Control_Base.h"

#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/boost/Cannon_Hellfire_Base.h"
#include "game/towers/health/Cannon_Attacked_Base.h"
#include "game/towers/health/Cannon_FixHeart_Base.h"
#include "game/towers/health/Cannon_Lock.h"
#include "game/towers/panel/Cannon_UI_Control_Common.h"
#include "game/towers/panel/InfoCannonChoosed.h"
#include "game/towers/relocation/Cannon_ChangePosition_Base.h"
#include "game/towers/targeting/Cannon_FindChooseTargetAttack_Base.h"
#include "game/towers/turning/Cannon_RotateToTarget_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

namespace game::Cannon {

void Cannon_Control_Base::Appear() {
  if (cannonAttack) cannonAttack->Appear();
  if (Cannon_Attacked_Base* attacked = GetComponent<Cannon_Attacked_Base>()) attacked->Appear();
  if (cannonChangPos) cannonChangPos->Appear();
  if (cannonRanger) cannonRanger->Appear();
  InfoCannonChoosed::ResetCannonChoosed();
}

void Cannon_Control_Base::SellThisCannon() {
  // The item tower earns no refund and skips OffThisCannon, so its roles are not reset and it does
  // not enter the tower pool.
  if (isCannonItem) {
    gameObject->SetActive(false);
    return;
  }
  // The refund is read first, because OffThisCannon resets the data it comes from.
  if (dataCannon) Sub_GamePlay::AddMoneyControlStatic(dataCannon->GetMoneySell(), nullptr);
  OffThisCannon();
}

void Cannon_Control_Base::OffThisCannon() {
  InfoCannonChoosed::ResetCannonChoosed();
  // This must come before the data reset below: a hellfire routine still running would go on
  // writing charge and countdown values into the cleared data.
  if (cannonHellFire) cannonHellFire->ResetHellfire();
  if (cannonLevelUp) cannonLevelUp->ResetLevelUp();
  if (cannonAttack) {
    cannonAttack->StopAttack();
    cannonAttack->StopSoundLoopWhenDie();
  }
  if (cannonChangPos) cannonChangPos->ResetChangePos();
  if (Cannon_Lock* lock = GetComponent<Cannon_Lock>()) lock->ResetLock();
  if (dataCannon) dataCannon->ResetDataCannon();
  OffRanger();
  // The effect is optional: a tower without the component leaves play without one.
  if (const InformationEfxToCall* efx = GetComponent<InformationEfxToCall>()) {
    Sub_Efx::CallEfx(*efx, transform->Position());
  }
  gameObject->SetActive(false);
  // Added to the pool only after every reset and the switch-off, so a tower taken from it is
  // already idle.
  Sub_CreatNewObj::AddCannonToLisOff(gameObject);
}

void Cannon_Control_Base::ChooseThisCannon() {
  ChangColorRanger(TypeColorRanger::white);
  Cannon_UI_Control_Common::ChooseNewCannonOnUI(gameObject);
}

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
  // Once the battle is over, this also keeps an automatic hellfire from starting.
  if (EndGame::isEndGame) return;
  if (cannonAttack) cannonAttack->Attack();
  if (cannonHellFire) cannonHellFire->CheckHellfire();
}

void Cannon_Control_Base::StopAttack() {
  if (cannonAttack) cannonAttack->StopAttack();
}

// Passing false leaves the range circle visible while the attack stops.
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
  // Without tower data the answer is a default-built TypeTerrain.
  return dataCannon ? dataCannon->GetTypeTerrain(false) : TypeTerrain();
}

bool Cannon_Control_Base::IsUpLeveling() const { return dataCannon && dataCannon->GetIsUpLeveling(); }

void Cannon_Control_Base::ChooseUpLevel() {
  if (cannonLevelUp) cannonLevelUp->UpLevelCannon();
}

void Cannon_Control_Base::ChooseUpNow() {
  if (cannonLevelUp) cannonLevelUp->UpNow();
}

void Cannon_Control_Base::ChangPosition() {
  if (cannonChangPos) cannonChangPos->ChangPosition();
}

void Cannon_Control_Base::UplevelFinish() {
  if (cannonFindTarget) cannonFindTarget->ChoseNewTarget();
  if (cannonRotateToTarget) cannonRotateToTarget->WhenLevelUp();
  // Only the step to level 1 switches the marker on, since that is when the boost becomes
  // available. Reaching level 2 leaves the marker alone, so an upgrade during a recharge does not
  // offer the boost early.
  if (dataCannon && dataCannon->GetLevelCannon() == 1 && cannonHellFire) cannonHellFire->OnOffEfxHellFireToClick(true);
  // Limited to the selected tower; otherwise an upgrade finishing elsewhere would show a circle
  // nobody asked for.
  if (InfoCannonChoosed::objCannonChoosed == gameObject) OnRanger();
}

void Cannon_Control_Base::FixHeart(const std::function<void(bool)>& callBack) {
  if (cannonFixHeart) {
    cannonFixHeart->FixHeart(callBack);
  } else if (callBack) {
    // With no repair role the caller is told of the failure at once instead of waiting for an
    // answer.
    callBack(false);
  }
}

void Cannon_Control_Base::ChooseHellFire() {
  // The level is tested here because HellFire itself checks only for data and a running routine.
  if (dataCannon && dataCannon->GetLevelCannon() >= 1 && cannonHellFire) cannonHellFire->HellFire();
}

void Cannon_Control_Base::ChooseAutoHellFire() {
  if (cannonHellFire) cannonHellFire->AutoHellfire();
}

}  // namespace game::Cannon
