#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Fades a sprite's alpha down once, or back and forth for ever, one step a frame.
class FadingSpr : public engine::Behaviour {
 public:
  // Alpha change per step.
  float speedFading = 0.01f;
  float anfaMin = 0.0f;
  float anfaMax = 1.0f;
  bool isFadingWhenStart = false;
  bool isFadingRepeat = false;
  engine::Handle<engine::SpriteRenderer> srThis;
  // The colour at full alpha, and the colour being shown.
  engine::Color colorThis;
  engine::Color colorFade;
  bool isRunStart = false;
  engine::RoutineHandle corFading;

  void StartFading();

  void Start() override;
  void OnEnable() override;

 private:
  void SetUpStart();
  void TakeColour();
  void ShowAlpha(float a);
  engine::Routine Fading();
};

}  // namespace game
