#include "game/presentation/art/AlarmFlash.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game::GameArt {

void AlarmFlash::OnEnable() {
  shownFor_ = 0.0f;
  Show();
}

void AlarmFlash::Update() {
  shownFor_ += engine::Time::DeltaTime();
  // A length of 0 or less would never end the flash.
  if (!(seconds > 0.0f) || shownFor_ >= seconds) {
    gameObject->SetActive(false);
    return;
  }
  Show();
}

void AlarmFlash::Show() {
  engine::SpriteRenderer* sr = glow.Get();
  if (!sr) return;
  const float t = seconds > 0.0f ? std::clamp(shownFor_ / seconds, 0.0f, 1.0f) : 1.0f;
  engine::Color c = sr->GetColor();
  // The glow's own strength is its most; a plain stand-in box stays as faint as it was made.
  if (fullAlpha_ < 0.0f) fullAlpha_ = c.a;
  // Never quite gone while shown, so the first frame of an alarm is already red.
  c.a = fullAlpha_ * (0.3f + 0.7f * std::sin(std::numbers::pi_v<float> * t));
  sr->SetColor(c);
}

}  // namespace game::GameArt
