#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace game {

// Throws its object along a ballistic arc in x and y that ends on a target point.
class MoveCurve : public engine::Behaviour {
 public:
  using CallBack = std::function<void(engine::GameObject*)>;

  // A larger ratioAngle (at least 1.1) gives a steeper throw; speedMove scales the flight's
  // clock. The callback receives the object when the flight ends.
  void Fire(engine::Vector3 positionTarget, float ratioAngle, float speedMove, CallBack callBack);
  engine::Routine ControlMove(float angle, float v0, float tEnd, float timeScale, CallBack callBack);

  // Half of an acceleration of 9.8 downward.
  float gravityScale = 4.9f;
  engine::RoutineHandle controlMove;
};

}  // namespace game
