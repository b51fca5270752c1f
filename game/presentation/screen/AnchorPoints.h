#pragma once

#include "engine/core/Component.h"

namespace game {

enum class TypeAnchor {
  ScaleX = 0,
  Scale = 1,
  PointAnchor = 2,
  PointAnchorReverse = 3,
  ScaleAndPointAnchor = 4,
  AutoFixScale21Or43 = 5,
  OnlyScaleWhenSmall169 = 6,
  None = 7,
};

// Scales an object and moves it horizontally once, by the aspect ratio to 16:9, when it
// is created.
class AnchorPoints : public engine::Behaviour {
 public:
  TypeAnchor typeAnchor = TypeAnchor::ScaleAndPointAnchor;
  float disCameraView = 0.0f;
  float widthDefault = 16.0f;
  float heightDefault = 9.0f;
  float scale = 1.0f;

  void Awake() override;

  // World x becomes x * k, or x + disCameraView * (k - 1) when disCameraView is set.
  static void MoveHorizontal(engine::Transform* tra, float k, float disCameraView);
};

}  // namespace game
