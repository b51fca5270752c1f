#pragma once

#include "engine/core/Transform.h"
#include "game/battle/camera/CondisionZoomMoveCamera.h"

namespace game {

// The battle camera's one-finger pan, and its drift toward the finger near the edge of the
// view while something is being dragged on the map.
class MoveCamera_ : public CondisionZoomMoveCamera {
 public:
  float rateCheckMoveCannon = 0.6666667f;
  // A marker on the interface view: it and its mirror through its parent span the area
  // where a pan may start. Unset, a pan may start anywhere.
  engine::Handle<engine::Transform> tra_CheckMouse;
  engine::Handle<engine::Camera> camUI;
  engine::Vector3 positionMouseDown;
  engine::Vector3 pCheckMouse1, pCheckMouse2, pCheckMouse3, pCheckMouse4;
  float xScreen = 0.0f, yScreen = 0.0f;
  // 1 for a finger pan, -1 for edge drift.
  int typeMoveCame = 1;
  int touchCount = 0;
  bool isMoveCamera = false;

  void Start() override;
  void Update() override;

  // Whether the battle-view point lies inside the inner rectangle of the view.
  bool IsInsideInnerRect(engine::Camera* cam, engine::Vector3 p) const;

 private:
  bool IsInPanArea(engine::Vector3 uiPoint);
};

}  // namespace game
