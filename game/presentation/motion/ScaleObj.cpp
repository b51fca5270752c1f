/*
 * Runs one sizing routine at a time, held in corScale: the starting methods stop the old one
 * before starting another. A routine seeds scale from the current local size, repeats Step until
 * the target is written, then invokes its callback. The pulse uses the same loop to grow and
 * leaves the way back to ScaleToDefault.
 */
#include "game/presentation/motion/ScaleObj.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void ScaleObj::SetScale(float s) {
  Vector3 v = transform->LocalScale();
  if (isScaleFlowX && isScaleFlowY) {
    v = Vector3(s, s, v.z);
  } else if (isScaleFlowX) {
    v = Vector3(s, v.y, v.z);
  } else {
    // Also reached when both follow flags are off, so y is then the axis written.
    v = Vector3(v.x, s, v.z);
  }
  vScale = v;
  transform->SetLocalScale(v);
}

void ScaleObj::StopScale() { StopRoutine(corScale); }

void ScaleObj::Activate() {
  if (!gameObject->ActiveInHierarchy()) gameObject->SetActive(true);
}

void ScaleObj::StartScale(float target, CallBack callBack) {
  StopRoutine(corScale);
  corScale = StartRoutine(ScaleRoutine(target, std::move(callBack)));
}

void ScaleObj::ScaleToTarget(CallBack callBack) {
  StopRoutine(corScale);
  if (!gameObject->ActiveInHierarchy()) return;
  StartScale(scaleTarget, std::move(callBack));
}

void ScaleObj::ScaleToDefault(CallBack callBack) {
  Activate();
  StartScale(scaleDefault, std::move(callBack));
}

void ScaleObj::ScaleToZero(CallBack callBack) {
  Activate();
  StartScale(0.0f, std::move(callBack));
}

void ScaleObj::ScaleToTargetAutoReturnDefault(float timeReturnDelay, CallBack whenInTarget,
                                              CallBack whenReturnDefault) {
  StopRoutine(corScale);
  Activate();
  SetScale(scaleDefault);
  // Activating this object is not enough while a parent is inactive; the pulse is then skipped
  // with the default size already set.
  if (!gameObject->ActiveInHierarchy()) return;
  corScale = StartRoutine(PulseRoutine(timeReturnDelay, std::move(whenInTarget), std::move(whenReturnDefault)));
}

bool ScaleObj::Step(float target) {
  // Jumps to the target once it is within two steps: with speedScale 0.1 and target 1, a size of
  // 0.85 goes straight to 1. This also ends the proportional mode, whose steps shrink as the gap
  // closes.
  if (Mathf::Abs(scale - target) <= 2.0f * speedScale) {
    SetScale(target);
    return true;
  }
  float next = isMoveToWard ? Mathf::MoveTowards(scale, target, speedScale) : Mathf::Lerp(scale, target, speedScale);
  // A step that cannot change the size would keep the routine going for ever.
  if (!(speedScale > 0.0f) || next == scale) {
    engine::Log::Warning("ScaleObj " + Name() + ": speed " + std::to_string(speedScale) +
                         " never reaches the size, set at once");
    SetScale(target);
    return true;
  }
  scale = next;
  SetScale(scale);
  return false;
}

engine::Routine ScaleObj::ScaleRoutine(float target, CallBack callBack) {
  Vector3 v = transform->LocalScale();
  // With both axes followed x is the reference, so an object with unequal x and y takes one common
  // size from the first step.
  scale = isScaleFlowX ? v.x : v.y;
  while (!Step(target)) co_await engine::WaitForSeconds(0.001f);
  callBack.Invoke();
}

engine::Routine ScaleObj::PulseRoutine(float timeReturnDelay, CallBack whenInTarget, CallBack whenReturnDefault) {
  Vector3 v = transform->LocalScale();
  scale = isScaleFlowX ? v.x : v.y;
  while (!Step(scaleTarget)) co_await engine::WaitForSeconds(0.001f);
  whenInTarget.Invoke();
  // A callback that hid the object ends the pulse here.
  if (!gameObject->IsAlive() || !gameObject->ActiveInHierarchy()) co_return;
  co_await engine::WaitForSeconds(timeReturnDelay);
  // ScaleToDefault stops the routine in corScale, which is this one, before it starts the shrink,
  // so this call has to stay last.
  ScaleToDefault(std::move(whenReturnDefault));
}

}  // namespace game
