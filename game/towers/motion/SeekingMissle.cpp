/*
 * Flies a missile either by handing it to the Seeking component or, without a target, by moving it
 * straight on itself. Shoot picks the mode through nonTarget and starts the life timer that
 * FixedUpdate counts down in both modes. Straight missiles are also removed once no camera shows
 * them.
 */
#include "game/towers/motion/SeekingMissle.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

using engine::Vector2;
using engine::Vector3;

namespace game {

void SeekingMissle::Shoot(engine::Transform* target, Vector3 initDirection, float acceleration, bool /*splashDamage*/) {
  timeLife = kLifeSeconds;
  if (trail) {
    trail->SetEmitting(true);
    // Points left from before the shot are dropped, so the trail does not join the old position to
    // the new one.
    trail->Clear();
  }
  if (target) {
    nonTarget = false;
    if (seeking) {
      seeking->TargetSeeking(target, rotateSpeed, moveSpeed, Vector2(initDirection), true, acceleration, 0.0f);
    }
    return;
  }
  float deg = engine::Mathf::Atan2(initDirection.y, initDirection.x) * engine::Mathf::Rad2Deg;
  transform->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, deg));
  // The stored direction is the distance per physics step: speed 10 at 0.02 s moves a unit
  // direction by 0.2.
  float step = moveSpeed * engine::Time::FixedDeltaTime();
  direction = Vector2(initDirection.x * step, initDirection.y * step);
  nonTarget = true;
}

void SeekingMissle::FixedUpdate() {
  // The object goes one physics step after its time runs out, since the step that uses up the time
  // only asks the seek to stop.
  if (timeLife <= 0.0f) {
    RecycleObject();
    return;
  }
  // The straight step is a world step along the heading the missile was turned to.
  if (nonTarget) transform->Translate(Vector3(direction.x, direction.y, 0.0f), engine::Space::World);
  timeLife -= engine::Time::FixedDeltaTime();
  if (timeLife <= 0.0f && seeking) seeking->stopSeeking = true;
}

void SeekingMissle::LateUpdate() {
  // A homing missile may leave the view and come back, so only straight flights are ended here.
  if (!nonTarget || !gameObject->ActiveInHierarchy() || IsInAnyView()) return;
  if (trail) trail->SetEmitting(false);
  if (seeking) seeking->stopSeeking = true;
  RecycleObject();
}

bool SeekingMissle::IsInAnyView() const {
  std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
  // Without any camera there is no view to leave; the life time still ends the flight.
  if (cameras.empty()) return true;
  Vector3 pos = transform->Position();
  for (engine::Camera* cam : cameras) {
    Vector3 v = cam->WorldToViewportPoint(pos);
    // Viewport coordinates run from 0 to 1 across a camera's view, and being inside one camera's
    // range is enough.
    if (v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f) return true;
  }
  return false;
}

void SeekingMissle::RecycleObject() { engine::Engine::Destroy(gameObject); }

}  // namespace game
