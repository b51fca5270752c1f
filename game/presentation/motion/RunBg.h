#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Scrolls the main texture of a renderer's own material a fixed amount per frame.
class RunBg : public engine::Behaviour {
 public:
  float speedRun = 0.01f;
  engine::Vector2 direcRun = engine::Vector2::Right();
  engine::Handle<engine::SpriteRenderer> renderThis;

  void Update() override;

 private:
  bool warned_ = false;
};

}  // namespace game
