#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

// Sets a camera's orthographic size by the aspect ratio to 16:9 when it starts.
class SizeCamFlowRateScreen : public engine::Behaviour {
 public:
  // The size at 16:9.
  float sizeCamDefault = 5.0f;
  float widthDefault = 16.0f;
  float heightDefault = 9.0f;
  engine::Handle<engine::Camera> cam;

  void Start() override;
};

}  // namespace game
