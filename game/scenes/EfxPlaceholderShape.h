#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// The stand-in look of an effect until it is drawn: its shape grows and fades out once
// each time the effect is shown, or pulses for as long as it is shown.
class EfxPlaceholderShape : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> shape;
  // Seconds of one play.
  float lifeTime = 0.5f;
  bool isLoop = false;
  float scaleFrom = 0.4f;
  float scaleTo = 1.3f;
  // Degrees per second.
  float spin = 0.0f;

  void OnEnable() override;
  void Update() override;

 private:
  void Show(float t);
  float time_ = 0.0f;
};

}  // namespace game
