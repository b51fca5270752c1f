#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "game/campaign/scroll/SwipeMapLarge.h"

namespace game {

// What the three scroll-bar scrollers share: a content dragged between soft and hard
// bounds, and a thumb on a track that mirrors where the content stands (the content at
// its high soft bound puts the thumb at the track's low end) and moves it while held.
class ScrollBarParts : public engine::Behaviour {
 public:
  using StypeSwipe = game::StypeSwipe;

  StypeSwipe stypeSwipe = StypeSwipe::Horizontal;
  float speed = 0.0f;
  float force = 0.0f;
  float epsilon = 0.01f;
  // Carries a Rigidbody2D.
  engine::Handle<engine::GameObject> selectMapObject;
  engine::Handle<engine::Transform> tra_DownAnchor, tra_UpAnchor;
  engine::Handle<engine::Transform> tra_DownMove, tra_UpMove;
  engine::Handle<engine::Transform> tra_ScrollBar;
  engine::Handle<engine::Transform> tra_DownBGBar, tra_UpBGBar;
  engine::Handle<engine::Camera> cameraA;
  engine::Vector3 positionMouseDown, thisPos;
  float disPosUpDown = 0.0f;
  float distanBGBar = 0.0f;
  engine::Ray ray;
  bool isCheckClickScrollBar = false;
  float disMouseToSBar = 0.0f;
  float yFloat = 0.0f, xFloat = 0.0f;
  int touchIndex = 0;

  void Start() override;

 protected:
  // Every marker, the thumb and the content are there, and the spans are not empty.
  bool Ready() const;
  engine::Vector3 Pointer() const;
  float AxisOf(const engine::Vector3& p) const;
  void ThumbFollowsContent();
  void ContentFollowsThumb();
  void Grab();
  void ContentDrag();

 private:
  mutable bool loggedBadSpans_ = false;
};

// Pressing on the thumb's 3D collider grabs it; a release after a thumb drag flings the
// content against the pointer's movement, as a scroll bar does.
class SwipeScrollBar : public ScrollBarParts {
 public:
  void Start() override;
  void Update() override;
};

// Holding the pointer inside the band around the track grabs the thumb; only the thumb
// moves the content.
class SwipeScrollBarCheckMouse : public ScrollBarParts {
 public:
  engine::Handle<engine::Transform> tra_XRight, tra_XLeft;

  void Update() override;
};

// Acts only while the pointer is inside its rectangle (a corner and the centre, its parent):
// flings there, freezes content and thumb while held outside.
class SwipeScrollBarCheckPosMouse : public ScrollBarParts {
 public:
  bool isNotMoveWhenTutorial = false;
  engine::Handle<engine::Transform> tra_CheckMouse;
  float forceDefault = 8.0f;
  engine::Vector3 pCheckMouse1, pCheckMouse2, pCheckMouse3, pCheckMouse4;

  SwipeScrollBarCheckPosMouse() {
    speed = 4.0f;
    force = 8.0f;
  }
  void Start() override;
  void Update() override;
  // Whether a world point lies inside the rectangle as last rebuilt.
  bool Inside(engine::Vector3 p) const;
};

}  // namespace game
