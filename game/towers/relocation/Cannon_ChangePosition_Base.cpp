#include "game/towers/relocation/Cannon_ChangePosition_Base.h"

#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/relocation/CheckCannonChangPos.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

namespace {

engine::Transform* CurrentBody(Cannon_Data_InObj* data) {
  engine::GameObject* body = data ? data->GetObjLevelCannon() : nullptr;
  return body ? body->transform : nullptr;
}

}  // namespace

void Cannon_ChangePosition_Base::Appear() {
  cannonControl = GetComponent<Cannon_Control_Base>();
  boxThis = GetComponent<engine::Collider2D>();
  posOldSave = transform->Position();
  if (engine::Transform* pedestal = traPedestal.Get()) pedestal->gameObject->SetActive(true);
  if (engine::Transform* body = CurrentBody(dataCannon.Get())) scaleDefault = body->LocalScale();
  SetEnabled(false);
}

void Cannon_ChangePosition_Base::ResetChangePos() {
  isMoveToPosOld = false;
  if (dataCannon) dataCannon->isChangePosition = false;
  CheckCannonChangPos::isChangingPositionCannon = false;
  isCheckClick = false;
  posOldSave = transform->Position();
  if (objPictureChangPos) objPictureChangPos->SetActive(false);
  if (engine::Transform* body = CurrentBody(dataCannon.Get())) body->SetLocalScale(scaleDefault);
  SetEnabled(false);
}

}  // namespace game::Cannon
