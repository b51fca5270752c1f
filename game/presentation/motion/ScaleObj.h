#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/presentation/motion/OwnedCall.h"

namespace game {

// Grows and shrinks an object between set sizes on request, on game time.
class ScaleObj : public engine::Behaviour {
 public:
  using CallBack = OwnedCall<>;

  // Constant steps (true) or proportional steps (false).
  bool isMoveToWard = true;
  bool isScaleFlowX = true;
  bool isScaleFlowY = true;
  float scaleDefault = 1.0f;
  float scaleTarget = 1.0f;
  // Step size, or fraction per step.
  float speedScale = 0.1f;
  engine::RoutineHandle corScale;
  float scale = 1.0f;
  engine::Vector3 vScale = engine::Vector3::One();

  // Ignored (after stopping the running routine) on an inactive object.
  void ScaleToTarget(CallBack callBack = nullptr);
  // These two activate the object first.
  void ScaleToDefault(CallBack callBack = nullptr);
  void ScaleToZero(CallBack callBack = nullptr);
  // Default size at once, grow to the target, wait, shrink back to the default.
  void ScaleToTargetAutoReturnDefault(float timeReturnDelay, CallBack whenInTarget = nullptr,
                                      CallBack whenReturnDefault = nullptr);
  void StopScale();
  // Writes s to the followed axes; z is never changed.
  void SetScale(float s);

 private:
  void StartScale(float target, CallBack callBack);
  engine::Routine ScaleRoutine(float target, CallBack callBack);
  engine::Routine PulseRoutine(float timeReturnDelay, CallBack whenInTarget, CallBack whenReturnDefault);
  // One step toward target; true once the target is written.
  bool Step(float target);
  void Activate();
};

}  // namespace game
