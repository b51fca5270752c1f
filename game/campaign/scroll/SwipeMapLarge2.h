#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/campaign/scroll/SwipeMapBase.h"
#include "game/foundation/sceneflow/TypePobup.h"

namespace game {

// The map scroller bound to one popup kind: inert unless that kind is on top of the popup
// stack, with no fling timer and no tutorial gate.
class SwipeMapLarge2 : public SwipeMapBase {
 public:
  TypePobup typePobupUseThis = TypePobup::None;

  static engine::Handle<SwipeMapLarge2> instan;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  static void MoveToPosWhenSetOnStatic(engine::GameObject* target);
  static void MoveToPosStatic(float x, float y, float z);
  static void MoveToPosWhenSetOnStatic(float disWithSelectMapObject);
  static void SetFinishMoveWhenSetOn();
};

}  // namespace game
