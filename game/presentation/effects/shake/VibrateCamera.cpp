/*
 * Jolts a camera transform around its rest position, one random offset per step, and puts it back
 * at the end. The static calls reach the component held in instan and set the shared step count
 * before starting the routine. That count is read again at each step, so a later call can change
 * when a running shake ends.
 */
#include "game/presentation/effects/shake/VibrateCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

namespace game {

engine::Handle<VibrateCamera> VibrateCamera::instan;
int VibrateCamera::timeVibrate = 10;
int VibrateCamera::timeVibrateOld = 0;
bool VibrateCamera::isVibrate = false;

void VibrateCamera::Awake() {
  if (instan) return;
  instan = this;
  isRegistered_ = true;
  timeVibrate = tVibrate;
  if (engine::Transform* cam = transCameraVibrate.Get()) posCamera = cam->LocalPosition();
}

void VibrateCamera::OnDisable() {
  // A shake cut off with its object would leave the camera off rest and the battle camera
  // waiting for a shake that no longer runs.
  if (isRegistered_ && isVibrate) SopVibrate();
}

void VibrateCamera::ActionVibrateStatic() {
  VibrateCamera* v = instan.Get();
  if (!v) return;
  timeVibrate = v->tVibrate;
  v->ActionVibrate();
}

void VibrateCamera::ActionVibrateStatic(int steps) {
  VibrateCamera* v = instan.Get();
  if (!v) return;
  timeVibrate = steps;
  v->ActionVibrate();
}

void VibrateCamera::StopVibrateStatic() {
  if (VibrateCamera* v = instan.Get()) v->SopVibrate();
}

// The flag is static and can outlive its component, so it counts only while instan still holds
// one.
bool VibrateCamera::IsVibrating() { return isVibrate && instan; }

void VibrateCamera::ActionVibrate() {
  // A running shake with enough steps left carries on; it still ends at the new count.
  if (isVibrate && timeVibrateOld - count >= timeVibrate) return;
  // Vibrate takes the camera's current local position as rest. Without this return to rest, a
  // random offset would become the new rest position and the camera would drift with each restart.
  if (isVibrate) SopVibrate();
  corVibrate = StartRoutine(Vibrate());
}

void VibrateCamera::PutAtRest() {
  if (engine::Transform* cam = transCameraVibrate.Get()) cam->SetLocalPosition(posCamera);
}

void VibrateCamera::SopVibrate() {
  StopRoutine(corVibrate);
  PutAtRest();
  isVibrate = false;
}

engine::Routine VibrateCamera::Vibrate() {
  isVibrate = true;
  if (engine::Transform* cam = transCameraVibrate.Get()) posCamera = cam->LocalPosition();
  timeVibrate = engine::Mathf::Min(timeVibrate, kStepsMax);
  timeVibrateOld = timeVibrate;
  count = 0;
  while (count < timeVibrate) {
    ++count;
    if (engine::Transform* cam = transCameraVibrate.Get()) {
      // Offsets are added to the rest position, not to the last step, so they never add up.
      cam->SetLocalPosition(posCamera + engine::Vector3(engine::Random::Range(-levelVibrate, levelVibrate),
                                                        engine::Random::Range(-levelVibrate, levelVibrate), 0.0f));
    }
    co_await engine::WaitForSeconds(0.01f);
  }
  isVibrate = false;
  PutAtRest();
}

}  // namespace game
