#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/campaign/scroll/SwipeMapLarge.h"
#include "game/foundation/sceneflow/TypePobup.h"

namespace game {

// The shop tabs' list scroller: the map scroller's drag under one popup kind, without the
// fling timer, with a glide to its rest point once after it is made, and a reset to its
// start that holds the list still until the pointer is released.
class SwipeMapLarge1 : public engine::Behaviour {
 public:
  StypeSwipe stypeSwipe = StypeSwipe::Horizontal;
  TypePobup typePobupToClick = TypePobup::None;
  float speed = 4.0f;
  float force = 8.0f;
  // Carries a Rigidbody2D.
  engine::Handle<engine::GameObject> selectMapObject;
  engine::Handle<engine::GameObject> posAnchorLeft, posAnchorRight;
  engine::Handle<engine::GameObject> posMoveLeft, posMoveRight;
  engine::Handle<engine::GameObject> posWhenOn;
  engine::Vector3 positionMouseDown, thisPos;
  engine::Vector3 posDefault;
  bool isFinishStart = true;
  engine::Handle<engine::Rigidbody2D> rigidbodyMapObj;
  bool isMoveToPosWhenOn = true;
  float yFloat = 0.0f, xFloat = 0.0f;
  int touchIndex = 0;

  static engine::Handle<SwipeMapLarge1> instan;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // Back to the start position, still until the next release.
  void SetSeleceMapObjReturnPosDefault();
  void MoveToPosWhenOnAAAAA() { isMoveToPosWhenOn = true; }
  void MoveToPosWhenSetOnIE(float offset);

  static void MoveToPosWhenSetOnStatic(float offset);
  static void MoveToPosWhenSetOnStatic(engine::GameObject* target);
  static void SetFinishMoveWhenSetOn();

 private:
  engine::Routine MoveToPosRoutine(float offset);
  bool started_ = false;
};

}  // namespace game
