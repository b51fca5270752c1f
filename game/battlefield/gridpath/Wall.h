#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Layers.h"
#include "game/battlefield/gridpath/IntityGrid.h"

namespace game {

// An obstacle of the path grid: the nodes under its collider are blocked, and moving it
// frees the nodes it left.
class Wall : public engine::Behaviour {
 public:
  IntityNode node1;  // lower left
  IntityNode node2;  // upper left
  IntityNode node4;  // lower right
  engine::LayerMask layerMask;
  engine::Vector3 posOld = {-100000.0f, 1000.0f, -100000.0f};

  void Start() override;
  void Update() override;
};

// A demo walker that follows its target around the walls.
class PlayerDemo : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> traTarget;
  float speedMove = 0.1f;
  engine::Vector3 posTargetOld;
  std::vector<engine::Vector3> lisPosMove;
  engine::RoutineHandle corMoveIE;

  void Start() override;
  void Update() override;
  // Plans a new path to the target and restarts the walk.
  void CheckMove();

 private:
  engine::Routine MoveIE();
};

}  // namespace game
