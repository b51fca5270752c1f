#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

enum class TypeMoveRocket : int { speedUp = 0, speedDown = 1, speedNotChange = 2 };

// A flight along a smooth curve from where the object is, through a turning point ahead
// of its nose, to a target; the base of every curved flight (rockets, blades, the hero).
// Path points are 0.001 world units apart and the flight advances a whole number of
// them each frame.
class MoveCircleTypeRocket : public engine::Behaviour {
 public:
  static constexpr float kPathStep = 0.001f;

  void Awake() override;
  void Update() override;

  // Plans a new path to the point and follows it from its first point.
  virtual void MoveToPosTarget(engine::Vector3 pTarget);
  virtual int GetSpeedMove() { return speedMove; }
  // Reaction at the end of the path.
  virtual void MoveFinish() = 0;
  // Called before every step.
  virtual void WhenMoving() {}

  void ResetLis();
  // With an object: once it is no longer alive, it is forgotten, the flight finishes and
  // the path is cleared. A null object leaves the after-step action as it is.
  void SetCheckObjTargetLife(engine::GameObject* obj);

  TypeMoveRocket typeMoveRocket = TypeMoveRocket::speedUp;
  int speedMove = 100;
  float speedRotate = 100.0f;
  float maxRotateX = 50.0f;
  // The turning point ahead of the object, under a pivot that can be turned. Made on the
  // object when the template gives none.
  engine::Handle<engine::Transform> posSetRotate;
  float disFixRotateZ = 2.0f;
  float disYDefaultSetPosRotate = 2.68f;
  float angleMaxToSetPosRotate = 100.0f;
  std::function<void()> CheckObjTargetLife;
  std::vector<engine::Vector3> lisPosToMove;
  std::vector<float> lisAngleZ;
  int indexInLisMove = 0;
  engine::Vector3 pMouse;
  int direction = 0;
  float xCurrent = 0.0f;

 protected:
  // Per-frame step of following the path (the hero's own step wraps it).
  void FollowPath();

 private:
  void EnsureTurningPoint();
  engine::Handle<engine::GameObject> objCheckLife_;
};

}  // namespace game
