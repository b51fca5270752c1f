#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/campaign/scroll/SwipeMapBase.h"

namespace game {

// The map screen's content, dragged along one axis: it follows the held pointer, is flung
// on release through its body's velocity, eases back into the soft bounds, never leaves the
// hard ones, and glides a chosen point onto the rest point.
class SwipeMapLarge : public SwipeMapBase {
 public:
  bool isStartTime = false;
  bool isNotMoveWhenTutorial = false;

  static engine::Handle<SwipeMapLarge> instan;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  static void MoveToPosWhenSetOnStatic(engine::GameObject* target);
  static void MoveToPosStatic(float x, float y, float z);
  static void MoveToPosWhenSetOnStatic(float disWithSelectMapObject);
  static void SetFinishMoveWhenSetOn();

  void StopMoveToPos();

 private:
  engine::Routine FlingTimer();
  void SetVelocity(engine::Vector2 v);

  engine::RoutineHandle corTime_;
};

}  // namespace game
