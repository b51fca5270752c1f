#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

// Shakes the battle camera for a number of short steps of game time. The battle camera
// neither pans nor zooms while IsVibrating.
class VibrateCamera : public engine::Behaviour {
 public:
  // The longest shake, in steps.
  static constexpr int kStepsMax = 195;

  // Steps of a default shake.
  int tVibrate = 10;
  // Largest offset per axis.
  float levelVibrate = 0.03f;
  engine::Handle<engine::Transform> transCameraVibrate;
  // Steps done by the running shake.
  int count = 0;
  // The rest local position.
  engine::Vector3 posCamera;
  engine::RoutineHandle corVibrate;

  static engine::Handle<VibrateCamera> instan;
  // The step count that the running or next shake ends at.
  static int timeVibrate;
  // The step count the running shake started with.
  static int timeVibrateOld;
  static bool isVibrate;

  // These do nothing while no shake component is registered.
  static void ActionVibrateStatic();
  static void ActionVibrateStatic(int steps);
  static void StopVibrateStatic();
  static bool IsVibrating();

  void ActionVibrate();
  void SopVibrate();

  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine Vibrate();
  void PutAtRest();
  // This one took instan (which reads empty as soon as it is being destroyed).
  bool isRegistered_ = false;
};

}  // namespace game
