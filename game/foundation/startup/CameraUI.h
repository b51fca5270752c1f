#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

// Marks the user-interface camera of a scene; the first one created is the one asked for.
class CameraUI : public engine::Behaviour {
 public:
  static engine::Handle<CameraUI> instan;
  engine::Handle<engine::Camera> cam;

  // The registered camera, or null when the scene has none.
  static engine::Camera* CamUI();

  void Awake() override;
};

}  // namespace game
