#pragma once

#include "engine/core/Component.h"

namespace game::GameArt {

// Keeps a plain one-unit box (a screen-wide glow) over the main camera's whole view, edge to
// edge, whatever the camera's zoom and place: the battle opens wider than the scene was built
// for and the player may zoom and pan.
class CoverView : public engine::Behaviour {
 public:
  void OnEnable() override;
  void LateUpdate() override;

  // Lays the box over the camera's view now; nothing without a main camera.
  void Fit();
};

}  // namespace game::GameArt
