#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/campaign/scroll/SwipeAxis.h"

namespace game {

// What the scrollers of the map screen and its boards share: the dragged content and its
// markers, the drag state, and the glide that brings a chosen point onto the rest point.
class SwipeMapBase : public engine::Behaviour {
 public:
  StypeSwipe stypeSwipe = StypeSwipe::Horizontal;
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

  // Glides the content so that `obj` (or the point) comes onto the rest point.
  void SetMoveToPosWithObj(engine::GameObject* obj);
  void SetMoveToPos(float x, float y, float z);
  // Glides the content so that the point `offset` along the axis from it comes onto the rest point.
  void MoveToPosWhenSetOnIE(float offset);

 protected:
  // The hard bounds from the anchors, the soft ones from the move markers.
  SwipeAxis::Bounds MarkerBounds() const;
  float& Grab() { return stypeSwipe == StypeSwipe::Horizontal ? xFloat : yFloat; }
  // Whether a glide holds the drag until it ends; the shop list's drag stays free.
  bool glideHoldsDrag_ = true;

 private:
  engine::Routine MoveToPosRoutine(float offset);
};

}  // namespace game
