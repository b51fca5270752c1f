#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/campaign/scroll/SwipeMapBase.h"
#include "game/foundation/sceneflow/TypePobup.h"

namespace game {

// The shop tabs' list scroller: the map scroller's drag under one popup kind, without the
// fling timer, with a glide to its rest point once after it is made, and a reset to its
// start that holds the list still until the pointer is released.
class SwipeMapLarge1 : public SwipeMapBase {
 public:
  TypePobup typePobupToClick = TypePobup::None;
  engine::Vector3 positionMouseDown, thisPos;
  engine::Vector3 posDefault;
  engine::Handle<engine::Rigidbody2D> rigidbodyMapObj;
  bool isMoveToPosWhenOn = true;

  static engine::Handle<SwipeMapLarge1> instan;

  SwipeMapLarge1();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // Back to the start position, still until the next release.
  void SetSeleceMapObjReturnPosDefault();
  void MoveToPosWhenOnAAAAA() { isMoveToPosWhenOn = true; }

  static void MoveToPosWhenSetOnStatic(float offset);
  static void MoveToPosWhenSetOnStatic(engine::GameObject* target);
  static void SetFinishMoveWhenSetOn();

 private:
  bool started_ = false;
};

}  // namespace game
