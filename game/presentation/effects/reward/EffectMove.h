#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/presentation/motion/OwnedCall.h"

namespace game {

// The flight of one reward icon: along a curve through a bend point to where its target
// stood, then straight on to the target wherever it has moved. Real time throughout.
class EffectMove : public engine::Behaviour {
 public:
  using CallBack = OwnedCall<>;

  // Called on arrival.
  CallBack onEnd;

  // A speed below 1 (the curve is walked by whole points) or a missing target is
  // refused with one log line: the icon is switched off.
  void Move(engine::Vector3 mediate, engine::Transform* end, float speed);

  // Whether a flight at this speed arrives.
  static bool IsSpeedArriving(float speed);

 private:
  engine::Routine MoveControl(engine::Vector3 mediate, engine::Handle<engine::Transform> end, float speed);
  engine::RoutineHandle corMove_;
};

}  // namespace game
