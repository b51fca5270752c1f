#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Item 2: a damage ring that grows from the drop point after a second, then goes back to
// the item pool.
class Item2 : public engine::Behaviour {
 public:
  float radiusMax = 2.0f;
  // Radius growth per step, and game seconds per step.
  float disStep = 0.2f;
  float timeWaitStep = 0.05f;
  engine::Handle<engine::SpriteRenderer> srThis;
  float radiusDefault = 0.1f;
  engine::Handle<engine::CircleCollider2D> circleColliderThis;

  void Awake() override;
  void Appear(engine::Vector3 posAppear);

 private:
  engine::Routine Grow();
  engine::RoutineHandle corGrow;
};

}  // namespace game
