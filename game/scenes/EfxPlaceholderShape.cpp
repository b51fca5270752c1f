/*
 * Animates an effect's sprite by its age: OnEnable restarts the clock and poses the first frame at
 * once, and Update advances it.
 */
#include "game/scenes/EfxPlaceholderShape.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

using engine::Mathf;

void EfxPlaceholderShape::OnEnable() {
  time_ = 0.0f;
  Show(0.0f);
}

void EfxPlaceholderShape::Update() {
  time_ += engine::Time::DeltaTime();
  Show(time_);
}

void EfxPlaceholderShape::Show(float t) {
  engine::SpriteRenderer* sr = shape.Get();
  // The negated test also rejects NaN, and it guards the divisions by lifeTime below.
  if (!sr || !(lifeTime > 0.0f)) return;
  // 0 to 1 over one play; a loop rises and falls again.
  const float k = isLoop ? Mathf::PingPong(t / lifeTime, 1.0f) : Mathf::Clamp01(t / lifeTime);
  const float s = Mathf::Lerp(scaleFrom, scaleTo, k);
  sr->transform->SetLocalScale({s, s, 1.0f});
  sr->transform->SetLocalEulerAngles({0.0f, 0.0f, spin * t});
  // Only alpha is replaced, so the tint set by the builder survives.
  engine::Color c = sr->GetColor();
  c.a = isLoop ? 1.0f - 0.5f * k : 1.0f - k;
  sr->SetColor(c);
}

}  // namespace game
