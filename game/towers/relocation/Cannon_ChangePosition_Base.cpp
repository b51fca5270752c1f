/*
 * Runs a tower's relocation as a small state machine driven by Update. ChangPosition enables the
 * component and raises the shared move flag; on later frames Update reads the cancel button or the
 * pointer, where Press starts a drag, Drag moves the tower and records the spot under it, and
 * Release settles it or leaves Return to bring it back. Every ending passes through
 * ResetChangePos, which clears the flags and disables the component again. Appear has to run
 * first, since it fetches the control and collider and saves the body scale that the ending
 * restores.
 */
#include "game/towers/relocation/Cannon_ChangePosition_Base.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/battle/input/CheckClickDownBtnWhenPlayGame.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/startup/CameraUI.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/panel/Cannon_UI_Control_Common.h"
#include "game/towers/relocation/CheckCannonChangPos.h"
#include "game/towers/relocation/SetPosFixCannon.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

namespace {

// The body is asked for on each call instead of being kept, so scaling reaches whichever level
// body the tower has now.
engine::Transform* CurrentBody(Cannon_Data_InObj* data) {
  engine::GameObject* body = data ? data->GetObjLevelCannon() : nullptr;
  return body ? body->transform : nullptr;
}

engine::Vector3 PointerScreen() {
  const engine::Vector2 m = engine::Input::MousePosition();
  return {m.x, m.y, 0.0f};
}

// Depth is left out, so objects at different z compare by their place on the map alone.
float Distance2D(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

// Presses on these keep the move going: the dragged tower itself, the ground and spots,
// the entry arrows and the enemies on the road.
bool KeepsTheMove(const engine::GameObject* obj) {
  const int layer = obj->Layer();
  for (TypeLayer keep : {TypeLayer::Cannon, TypeLayer::PutCannon, TypeLayer::DirectionEnemy, TypeLayer::Enemy}) {
    if (layer == Static_Function::GetNameToLayer(keep)) return true;
  }
  return false;
}

}  // namespace

// Read afresh at each use because the anchor follows its spot: if the spot moves during a drag,
// the way back leads to where it is now.
engine::Vector3 Cannon_ChangePosition_Base::posOld() const {
  if (SetPosFixCannon* anchorFollow = setPosFixThis.Get()) {
    if (engine::Transform* anchor = anchorFollow->GetTraSetPosCannon()) return anchor->Position();
  }
  return posOldSave;
}

void Cannon_ChangePosition_Base::Appear() {
  cannonControl = GetComponent<Cannon_Control_Base>();
  boxThis = GetComponent<engine::Collider2D>();
  if (!setPosFixThis) setPosFixThis = GetComponent<SetPosFixCannon>();
  posOldSave = transform->Position();
  if (engine::Transform* pedestal = traPedestal.Get()) pedestal->gameObject->SetActive(true);
  if (engine::Transform* body = CurrentBody(dataCannon.Get())) scaleDefault = body->LocalScale();
  SetEnabled(false);
}

void Cannon_ChangePosition_Base::ChangPosition() {
  if (!dataCannon) return;
  SetEnabled(true);
  dataCannon->isChangePosition = true;
  if (Cannon_Control_Base* control = cannonControl.Get()) control->StopAttackOffRanger(true);
  dataCannon->SetObjTarget(nullptr);
  CheckCannonChangPos::isChangingPositionCannon = true;
  frameChangPosition = engine::Time::FrameCount();
}

bool Cannon_ChangePosition_Base::PressOnCancel() const {
  engine::GameObject* cancel = Cannon_UI_Control_Common::GetBtnCancelPosCannonStatic();
  if (!cancel || !cancel->ActiveInHierarchy() || !engine::Input::GetMouseButtonDown(0)) return false;
  engine::Camera* cam = CameraUI::CamUI() ? CameraUI::CamUI() : engine::Camera::Main();
  if (!cam) return false;
  // All hits along the ray are tried, so something in front of the button does not hide it, and
  // the walk up the parents accepts a collider on a child of the button.
  for (const engine::RaycastHit2D& hit :
       engine::Physics2D::GetRayIntersectionAll(cam->ScreenPointToRay(PointerScreen()))) {
    for (engine::Transform* t = hit.collider ? hit.collider->transform : nullptr; t; t = t->Parent()) {
      if (t->gameObject == cancel) return true;
    }
  }
  return false;
}

void Cannon_ChangePosition_Base::Update() {
  Cannon_Data_InObj* data = dataCannon.Get();
  if (!data) return;
  if (!data->isChangePosition) {
    if (objPictureChangPos) objPictureChangPos->SetActive(false);
    return;
  }
  if (objPictureChangPos) objPictureChangPos->SetActive(true);
  // The press on the move button itself is not read as the move's first press.
  const bool isOrderFrame = engine::Time::FrameCount() == frameChangPosition;
  if (isOrderFrame) {
    // Nothing more this frame.
  } else if (PressOnCancel()) {
    if (Cannon_Control_Base* control = cannonControl.Get()) control->OffRanger();
    SetCollider(true);
    SetAnchorCopy(true);
    // The tower must be back in place before ChangePosFinish, because ResetChangePos saves the
    // current position as posOldSave.
    transform->SetPosition(posOld());
    ChangePosFinish();
  } else {
    if (engine::Input::GetMouseButtonDown(0)) Press();
    // Tested after Press, which may just have ended the move. The flag stays set after a release,
    // so Return keeps running on the following frames.
    if (isCheckClick) {
      if (engine::Input::GetMouseButton(0)) Drag();
      if (engine::Input::GetMouseButtonUp(0)) Release();
      Return();
    }
  }
  // The pedestal stays at the place the tower would return to instead of following the drag.
  if (engine::Transform* pedestal = traPedestal.Get()) pedestal->SetPosition(posOld());
}

void Cannon_ChangePosition_Base::Press() {
  isFixPos = false;
  engine::Camera* cam = engine::Camera::Main();
  engine::GameObject* hit1 =
      cam ? CheckClickDownBtnWhenPlayGame::GetHit2D(cam->ScreenPointToRay(PointerScreen())) : nullptr;
  // A press that hits nothing also starts a drag. A press on another object ends the move without
  // selecting this tower again.
  if (hit1 && !KeepsTheMove(hit1)) {
    isCheckClick = false;
    ResetChangePos();
    return;
  }
  isCheckClick = true;
  Sub_CreatNewObj::OnOffLandStatic(true);
}

void Cannon_ChangePosition_Base::Drag() {
  isMoveToPosOld = false;
  // With copying left on, SetPosFixCannon's LateUpdate would pull the tower back to its anchor
  // after each drag step.
  SetAnchorCopy(false);
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return;
  const engine::Vector3 p = cam->ScreenToWorldPoint(PointerScreen());
  if (isFixPos) {
    // A snapped tower holds still until the pointer is farther away than disCheck: at 1.0, a
    // pointer 0.8 away changes nothing, while one 1.2 away frees it to follow from the next frame.
    if (Distance2D(transform->Position(), p) > disCheck) isFixPos = false;
  } else {
    SetPosition2D(p);
    SetCollider(false);
    engine::Camera* ui = CameraUI::CamUI();
    const bool isOverUi = ui && engine::Physics2D::GetRayIntersection(ui->ScreenPointToRay(PointerScreen()));
    std::optional<ObjCanPut> spot = Sub_CreatNewObj::GetObjCanPutCannonStatic(gameObject);
    if (spot && spot->objLand && !isOverUi) {
      objCanPutWhenChangePos = spot->objLand;
      disCheck = spot->disCheck;
      isFixPos = spot->isFixPos;
      // isCheckPut is true when the tower cannot be put here, and Release then sends it back.
      isCheckPut = false;
      if (Cannon_Control_Base* control = cannonControl.Get()) control->ChangColorRanger(TypeColorRanger::white);
      if (isFixPos) SetPosition2D(spot->objLand->transform->Position());
    } else {
      objCanPutWhenChangePos.Reset();
      isCheckPut = true;
      isFixPos = false;
      if (Cannon_Control_Base* control = cannonControl.Get()) control->ChangColorRanger(TypeColorRanger::red);
    }
  }
  SetBodyScale(scaleToPut, scaleToPut);
}

void Cannon_ChangePosition_Base::Release() {
  isFixPos = false;
  SetCollider(true);
  // Tested first, so even a valid spot is refused close to the old place: a drop 0.3 away goes
  // back, one 0.7 away may settle.
  if (Distance2D(transform->Position(), posOld()) < kReleaseNearOld) {
    isCheckPut = true;
    isMoveToPosOld = true;
  } else if (isCheckPut || !objCanPutWhenChangePos) {
    isMoveToPosOld = true;
  } else {
    isMoveToPosOld = false;
    if (!setPosFixThis) setPosFixThis = gameObject->AddComponent<SetPosFixCannon>();
    // The anchor moves to the drop point before copying resumes; with the old anchor position the
    // next LateUpdate would undo the move. From here on posOld() gives the new place.
    setPosFixThis->SetParentPosFixThis(objCanPutWhenChangePos->transform, transform->Position());
    SetAnchorCopy(true);
    if (Cannon_Control_Base* control = cannonControl.Get()) control->OnRanger();
    ChangePosFinish();
  }
}

// The anchor stays unfollowed on the way back, so the return is seen.
void Cannon_ChangePosition_Base::Return() {
  if (!isMoveToPosOld) return;
  const engine::Vector3 old = posOld();
  const engine::Vector3 at = transform->Position();
  // Each frame covers the share speedAutoMovePosOld of what is left: at 0.2 a distance of 1
  // becomes 0.8, then 0.64. Such steps only approach the goal, so the last small stretch is closed
  // by setting the position outright.
  if (Distance2D(at, old) > engine::Time::FixedDeltaTime()) {
    const float k = speedAutoMovePosOld;
    transform->SetPosition(
        engine::Vector3(at.x + (old.x - at.x) * k, at.y + (old.y - at.y) * k, at.z + (old.z - at.z) * k));
    return;
  }
  transform->SetPosition(old);
  SetAnchorCopy(true);
  ChangePosFinish();
}

void Cannon_ChangePosition_Base::ChangePosFinish() {
  if (Cannon_Control_Base* control = cannonControl.Get()) control->ChooseThisCannon();
  ResetChangePos();
}

void Cannon_ChangePosition_Base::ResetChangePos() {
  // Taken before the flags are cleared below, since they are what tells that a move was under way.
  const bool wasMoving = (dataCannon && dataCannon->isChangePosition) || isCheckClick || isMoveToPosOld;
  isMoveToPosOld = false;
  if (dataCannon) dataCannon->isChangePosition = false;
  isCheckClick = false;
  isFixPos = false;
  objCanPutWhenChangePos.Reset();
  if (wasMoving) {
    CheckCannonChangPos::isChangingPositionCannon = false;
    // Only a move in progress gives back the battle speed and hides the spots: a tower
    // removed while the player places another leaves that placing alone.
    Sub_CreatNewObj::OnOffLandStatic(false);
  }
  SetCollider(true);
  SetAnchorCopy(true);
  // A tower without an anchor returns to this position if its next move fails.
  posOldSave = transform->Position();
  if (objPictureChangPos) objPictureChangPos->SetActive(false);
  if (engine::Transform* body = CurrentBody(dataCannon.Get())) body->SetLocalScale(scaleDefault);
  SetEnabled(false);
}

void Cannon_ChangePosition_Base::SetBodyScale(float x, float y) {
  if (engine::Transform* body = CurrentBody(dataCannon.Get())) body->SetLocalScale({x, y, body->LocalScale().z});
}

void Cannon_ChangePosition_Base::SetCollider(bool isOn) {
  if (engine::Collider2D* box = boxThis.Get()) box->SetEnabled(isOn);
}

void Cannon_ChangePosition_Base::SetAnchorCopy(bool isOn) {
  if (SetPosFixCannon* anchorFollow = setPosFixThis.Get()) anchorFollow->SetOnOffFixPosThis(isOn);
}

// The tower keeps its own z, since the depth of the pointer's world point comes from the camera.
void Cannon_ChangePosition_Base::SetPosition2D(engine::Vector3 p) {
  transform->SetPosition({p.x, p.y, transform->Position().z});
}

}  // namespace game::Cannon
