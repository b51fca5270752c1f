/*
 * Reads the local angles again on each update and adds a step to z; with the default settings a
 * time scale of 0.5 returns before turning.
 */
#include "game/presentation/motion/RotateThisObj.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void RotateThisObj::Update() {
  float timeScale = engine::Time::TimeScale();
  if (isStopWhenTimeScaleSmall1f && timeScale < 0.99f) return;
  engine::Vector3 e = transform->LocalEulerAngles();
  e.z += isUnTimeScale ? speedRotate : speedRotate * timeScale;
  transform->SetLocalEulerAngles(e);
}

}  // namespace game
