/*
 * Steps a sprite's alpha between two limits in a routine, leaving the rest of its colour as
 * recorded. Setup happens in Start or in the first StartFading, whichever comes first, and each
 * new fade replaces the running one and begins from the top.
 */
#include "game/presentation/effects/sprite/FadingSpr.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace game {

void FadingSpr::Start() {
  if (!isRunStart) SetUpStart();
}

void FadingSpr::OnEnable() {
  // Shown again: back at full colour, no fade.
  if (isRunStart) TakeColour();
}

void FadingSpr::TakeColour() {
  engine::SpriteRenderer* sr = srThis.Get();
  if (!sr) return;
  colorThis = sr->GetColor();
  colorThis.a = anfaMax;
  sr->SetColor(colorThis);
}

void FadingSpr::SetUpStart() {
  TakeColour();
  // Set before StartFading, which calls SetUpStart while the flag is off; in the other order the
  // two would call each other without end.
  isRunStart = true;
  if (isFadingWhenStart) StartFading();
}

void FadingSpr::StartFading() {
  if (!isRunStart) SetUpStart();
  StopRoutine(corFading);
  corFading = StartRoutine(Fading());
}

void FadingSpr::ShowAlpha(float a) {
  colorFade.a = a;
  if (engine::SpriteRenderer* sr = srThis.Get()) sr->SetColor(colorFade);
}

engine::Routine FadingSpr::Fading() {
  colorFade = colorThis;
  float a = anfaMax;
  if (isFadingRepeat) {
    float direction = 1.0f;
    while (true) {
      // The first step goes up, is clamped to anfaMax and turns the direction, so the visible fall
      // begins one step later.
      a += speedFading * direction;
      if (a >= anfaMax) {
        a = anfaMax;
        direction = -1.0f;
      }
      if (a <= anfaMin) {
        a = anfaMin;
        direction = 1.0f;
      }
      ShowAlpha(a);
      co_await engine::WaitForSeconds(0.001f);
    }
  }
  // A step that cannot lower the alpha would fade for ever: it ends at once.
  if (!(speedFading > 0.0f) || !std::isfinite(speedFading)) {
    engine::Log::Warning("FadingSpr " + Name() + ": speed " + std::to_string(speedFading) +
                         " never ends the fade, set to the end");
    ShowAlpha(anfaMin);
    co_return;
  }
  a -= speedFading;
  while (a > anfaMin) {
    ShowAlpha(a);
    a -= speedFading;
    co_await engine::WaitForSeconds(0.001f);
  }
  // The loop stops short of anfaMin, so the exact end value is shown here.
  ShowAlpha(anfaMin);
}

}  // namespace game
