#include "game/battle/SpaceShipFlight.h"

#include <algorithm>
#include <cmath>

namespace game {

void SpaceShipFlight::LateUpdate() {
  engine::Animator* ani = animator.Get();
  engine::Transform* p = picture.Get();
  if (!ani || !p) return;
  const float t = ani->StateTime();
  float height = 0.0f;
  float sway = 0.0f;
  if (ani->IsInState("Appear")) {
    // Slowing as it nears the ground.
    const float k = 1.0f - std::min(t / kTouchDown, 1.0f);
    height = kHeight * k * k;
  } else if (ani->IsInState("Stay")) {
    height = 0.04f * (1.0f + std::sin(6.2832f * t * 0.5f));
  } else if (ani->IsInState("Leave")) {
    if (t < kLiftOff) {
      sway = 0.03f * std::sin(t * 90.0f);  // the engines shake it on the ground
    } else {
      const float k = std::min((t - kLiftOff) / (kLeaveLength - kLiftOff), 1.0f);
      height = kHeight * k * k;
    }
  }
  height_ = height;
  // Nearer the camera it shows larger.
  const float scale = 1.0f + 0.06f * height;
  p->SetLocalPosition({sway, height, 0});
  p->SetLocalScale({scale, scale, 1});
}

}  // namespace game
