#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace game {

enum class StypeSwipe { Horizontal = 0, Vertical = 1 };

// The map screen's content, dragged along one axis: it follows the held pointer, is flung
// on release through its body's velocity, eases back into the soft bounds, never leaves the
// hard ones, and glides a chosen point onto the rest point.
class SwipeMapLarge : public engine::Behaviour {
 public:
  bool isStartTime = false;
  StypeSwipe stypeSwipe = StypeSwipe::Horizontal;
  bool isNotMoveWhenTutorial = false;
  float speed = 4.0f;
  float force = 8.0f;
  // Carries a Rigidbody2D.
  engine::Handle<engine::GameObject> selectMapObject;
  engine::Handle<engine::GameObject> posAnchorLeft, posAnchorRight;
  engine::Handle<engine::GameObject> posMoveLeft, posMoveRight;
  engine::Handle<engine::GameObject> posWhenOn;
  bool isFinishStart = true;
  engine::RoutineHandle corMoveToPos;
  float yFloat = 0.0f, xFloat = 0.0f;
  int touchIndex = 0;

  static engine::Handle<SwipeMapLarge> instan;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  static void MoveToPosWhenSetOnStatic(engine::GameObject* target);
  static void MoveToPosStatic(float x, float y, float z);
  static void MoveToPosWhenSetOnStatic(float disWithSelectMapObject);
  static void SetFinishMoveWhenSetOn();

  void SetMoveToPosWithObj(engine::GameObject* obj);
  void SetMoveToPos(float x, float y, float z);
  void MoveToPosWhenSetOnIE(float offset);
  void StopMoveToPos();

 private:
  engine::Routine MoveToPosRoutine(float offset);
  engine::Routine FlingTimer();
  void AxisStep();
  void EaseBack();
  float Axis(const engine::Vector3& p) const { return stypeSwipe == StypeSwipe::Horizontal ? p.x : p.y; }
  static float AxisOf(const engine::Handle<engine::GameObject>& marker, StypeSwipe axis);
  engine::Vector3 PointerWorld() const;
  void SetVelocity(engine::Vector2 v);

  engine::RoutineHandle corTime_;
};

}  // namespace game
