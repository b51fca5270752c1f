/*
 * Runs a tower's turn-and-fire step: Update takes the target stored in Cannon_Data_InObj, swaps in
 * an enemy wall on the line to it, turns the current level's part, then has the control component
 * attack or stop. The stored target is shared with the target choice, which fills it again after
 * StopAndClear empties it. Awake looks up both sibling components; without the data component
 * Update does nothing.
 */
#include "game/towers/turning/Cannon_RotateToTarget_Base.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/targeting/TowerLayerMask.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

namespace {

constexpr float kPausedTimeScale = 0.001f;

}  // namespace

void Cannon_RotateToTarget_Base::Awake() {
  dataCannon = GetComponent<Cannon_Data_InObj>();
  if (dataCannon) dataCannon->SetObjRotate(arr_ObjRotate);
  cannonControl = GetComponent<Cannon_Control_Base>();
  // Parts, shadow kinds and shadow scripts pair up by index, which lets PlaceShadow find the
  // script from the current part's index.
  for (size_t i = 0; i < arrEShadow.size() && i < arr_ObjRotate.size(); ++i) {
    engine::GameObject* part = arr_ObjRotate[i].Get();
    if (!part) continue;
    Shadow* shadow = part->AddComponent<Shadow>();
    if (i >= arrShadowScript.size()) arrShadowScript.resize(i + 1);
    arrShadowScript[i] = shadow;
    shadow->SetUp(arrEShadow[i]);
    shadow->SetPosShadow();
  }
}

void Cannon_RotateToTarget_Base::StopAndClear() {
  objTargetRotate.Reset();
  if (dataCannon) dataCannon->SetObjTarget(nullptr);
  if (cannonControl) cannonControl->StopAttack();
}

void Cannon_RotateToTarget_Base::Update() {
  if (engine::Time::TimeScale() <= kPausedTimeScale || !dataCannon) return;
  Cannon_Data_InObj& data = *dataCannon;
  // This test also drops a stored target that fails it, and it comes before the upgrade check, so
  // a lost target is forgotten during an upgrade too.
  if (!data.isTagetToRotate()) return;
  if (data.GetIsUpLeveling() || data.isChangePosition) return;
  if (data.GetIsLock()) {
    StopAndClear();
    return;
  }
  objTargetRotate = data.GetObjTarget();
  if (!objTargetRotate) {
    if (cannonControl) cannonControl->StopAttack();
    return;
  }

  // An enemy wall in the line of fire is shot first; the turret keeps aiming at the enemy.
  const engine::LayerMask walls = TowerLayerMask(TypeLayer::WallEnemy);
  engine::RaycastHit2D hit = engine::Physics2D::Linecast(
      engine::Vector2(transform->Position()), engine::Vector2(objTargetRotate->transform->Position()), walls);
  // From here isTagetToAttack measures to the wall, while objTargetRotate still holds the earlier
  // target for this frame's turn.
  if (hit) data.SetObjTarget(hit.collider->gameObject);

  if (isNotRotate) {
    if (data.isTagetToAttack()) {
      if (cannonControl) cannonControl->AutoAttack();
    } else {
      StopAndClear();
    }
    return;
  }

  bool aligned = SmootRotation(data.GetObjRotate(), objTargetRotate, speedRotate, data.angleOld, true);
  if (aligned && data.isTagetToAttack()) {
    if (cannonControl) cannonControl->AutoAttack();
  } else {
    // Not facing it yet: the target choice supplies the target again next frame.
    StopAndClear();
  }
  PlaceShadow();
}

void Cannon_RotateToTarget_Base::PlaceShadow() {
  if (!dataCannon) return;
  int i = dataCannon->GetIndexObjRotate();
  if (i < 0 || i >= static_cast<int>(arrShadowScript.size())) return;
  if (Shadow* shadow = arrShadowScript[static_cast<size_t>(i)].Get()) shadow->SetPosShadow();
}

// Uses angleOld, the heading SmootRotation works with, so the new part doesn't jump to another
// direction.
void Cannon_RotateToTarget_Base::WhenLevelUp() {
  if (!dataCannon) return;
  if (engine::GameObject* part = dataCannon->GetObjRotate()) {
    part->transform->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, dataCannon->angleOld));
  }
}

}  // namespace game::Cannon
