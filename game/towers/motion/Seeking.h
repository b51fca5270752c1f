#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

// Steers its object toward a target with a fixed turn per physics step, in x and y. When
// the target goes (destroyed, switched off) or a stop is asked, it coasts straight on for
// up to 5 s.
class Seeking : public engine::Behaviour {
 public:
  void Awake() override;

  void TargetSeeking(engine::Transform* target, float rotateSpeed, float movingSpeed, bool lookAtTarget);
  void TargetSeeking(engine::Transform* target, float rotateSpeed, float movingSpeed, engine::Vector2 initDirection,
                     bool lookAtTarget);
  void TargetSeeking(engine::Transform* target, float rotateSpeed, float movingSpeed, engine::Vector2 initDirection,
                     bool lookAtTarget, float acceleration, float maxSpeed);
  void ChangeTarget(engine::Transform* newTarget) { target = newTarget; }
  void Cancel();
  // The fall-back target of a lost seek: there is none.
  engine::Transform* EnemyNearestToObject() { return nullptr; }
  void CalculteSinCos(float rotateSpeed);
  // One step of steering toward the target: the heading for this step.
  engine::Vector2 CalculateNewDirection(const engine::Transform* targetTra);
  // Straight on for 1 s, then a seek toward its own transform, which keeps the heading.
  void MoveOut(float rotateSpeed, float movingSpeed, engine::Vector2 initDirection, bool lookAtTarget);
  void StopSeeking();

  engine::Handle<engine::Transform> myTransform;
  bool isSeeking = false;
  bool stopSeeking = false;
  engine::Vector2 moveDirection;
  float speed = 0.0f;
  float rotSpeed = 0.0f;
  float cos = 1.0f;
  float sin = 0.0f;
  float cosMinus = 1.0f;
  float sinMinus = 0.0f;
  engine::Handle<engine::Transform> target;

 private:
  engine::Routine SeekRoutine(engine::Handle<engine::Transform> newTarget, float rotateSpeed, float movingSpeed,
                              engine::Vector2 initDirection, bool lookAtTarget, float acceleration, float maxSpeed);
  // Straight on along moveDirection for the seconds of frame time, each frame by one
  // physics step's or one frame's worth of speed.
  engine::Routine DriftRoutine(float seconds, bool byPhysicsStep, bool thenSeekSelf, float rotateSpeed,
                               bool lookAtTarget);
  void StepTo(engine::Vector2 direction, bool lookAtTarget);
};

}  // namespace game
