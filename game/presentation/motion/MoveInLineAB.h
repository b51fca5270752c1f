#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

// Goes back and forth between two markers, pausing at each end.
class MoveInLineAB : public engine::Behaviour {
 public:
  // World units per frame.
  float speedMove = 0.1f;
  // Game-time seconds of the pause at each end.
  float timeIdle = 0.1f;
  engine::Handle<engine::Transform> traPosA, traPosB;
  engine::Vector3 posA, posB;
  engine::Vector3 posTarget;
  float countTimeIdle = 0.0f;

  void Start() override;
  void Update() override;

 private:
  bool canMove_ = true;
};

}  // namespace game
