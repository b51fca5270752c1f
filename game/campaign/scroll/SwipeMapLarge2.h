#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/campaign/scroll/SwipeMapLarge.h"
#include "game/foundation/sceneflow/TypePobup.h"

namespace game {

// The map scroller bound to one popup kind: inert unless that kind is on top of the popup
// stack, with no fling timer and no tutorial gate.
class SwipeMapLarge2 : public engine::Behaviour {
 public:
  StypeSwipe stypeSwipe = StypeSwipe::Horizontal;
  TypePobup typePobupUseThis = TypePobup::None;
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

  static engine::Handle<SwipeMapLarge2> instan;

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

 private:
  engine::Routine MoveToPosRoutine(float offset);
};

}  // namespace game
