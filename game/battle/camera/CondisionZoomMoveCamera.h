#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace game {

// The bounds of the battle camera: the map rectangle, centred on the world origin, with
// one corner at the component's first child ("Pos1"), which moves to the placed map's own
// view corner when the component wakes. The camera never shows anything outside it.
class CondisionZoomMoveCamera : public engine::Behaviour {
 public:
  engine::Handle<engine::Camera> cameraZoomMove;
  float maxZoomSize = 10.0f;
  float epsilon = 0.01f;
  float rangerHand = 24.0f;
  engine::Vector2 pos1, pos3, pos2, pos4;
  float zCameraDefault = 0.0f;
  engine::Vector3 posNull{-10000.0f, -10000.0f, 10000.0f};

  void Awake() override;

  // Takes the rectangle from the first child and the largest view that fits it.
  void SetUpBounds();
  float GetOrthographicSizeMax() const { return maxZoomSize; }
  // Pushes a camera outside its bounds back inside, one axis per call.
  void PosCameraCanUse1(engine::Camera* camera) const;
  // Where the camera would be clamped to, or posNull when it is inside.
  engine::Vector3 GetPosCameraCanUse(engine::Camera* camera) const;
  bool IsInside(engine::Camera* camera) const;
  // The point g beyond B on the line from A through B; (0, 0) when A and B coincide.
  static engine::Vector2 PosC(engine::Vector2 a, engine::Vector2 b, float g);

  // The distance a finger travels before it counts as a drag.
  float DragDistance() const { return epsilon * rangerHand; }

 protected:
  // The screen in pixels, width and height.
  static float ScreenW();
  static float ScreenH();
  float LimX(float size) const;
  float LimY(float size) const;
  float MapWidth() const;
  float MapHeight() const;
};

}  // namespace game
