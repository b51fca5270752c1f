/*
 * Keeps the healer's cycle going: Load's finish callback starts a pulse, and the pulse ends by
 * reloading Load for the next charge. Between pulses the object rests at scale zero with its
 * circle hidden.
 */
#include "game/enemies/auras/ScaleAddHeartEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/auras/Load.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

void ScaleAddHeartEnemy::Start() {
  if (Load* load = loadScript.Get()) {
    // The callback holds a handle instead of this, because Load's list may outlive this component.
    engine::Handle<ScaleAddHeartEnemy> self(this);
    load->deleWhenLoadFinish.emplace_back([self] {
      if (ScaleAddHeartEnemy* pulse = self.Get()) pulse->ScaleAddHeart();
    });
  }
  Rest();
}

void ScaleAddHeartEnemy::OnEnable() { Rest(); }

void ScaleAddHeartEnemy::Rest() {
  if (engine::SpriteRenderer* circle = srSprCircle.Get()) circle->SetEnabled(false);
  transform->SetLocalScale({0, 0, 0});
}

void ScaleAddHeartEnemy::ScaleAddHeart() {
  if (!aclipScale.empty()) Sub_Sound::PlaySoundSingleStatic(aclipScale);
  StopRoutine(corPulse);
  corPulse = StartRoutine(Pulse());
}

engine::Routine ScaleAddHeartEnemy::Pulse() {
  engine::SpriteRenderer* circle = srSprCircle.Get();
  if (circle) {
    engine::Color c = circle->GetColor();
    c.a = 1;
    circle->SetColor(c);
    circle->SetEnabled(true);
  }
  float s = 0;
  transform->SetLocalScale({0, 0, 0});
  // A step of 0 or less would never end the pulse.
  const float step = speedScale > 0 ? speedScale : 0.01f;
  // With a step of 0.25 the scales shown are 0.25, 0.5 and 0.75; the loop then ends, short of full
  // size.
  while (s < 1 - step) {
    s += step;
    transform->SetLocalScale({s, s, 0});
    // Fetched again on each pass, as the renderer may be gone after a wait.
    if ((circle = srSprCircle.Get())) {
      engine::Color c = circle->GetColor();
      c.a -= step;
      circle->SetColor(c);
    }
    co_await engine::NextFrame();
  }
  Rest();
  if (Load* load = loadScript.Get()) load->ReLoad();
}

// Negative damage heals: 2000 at difficulty 2 gives -4000.
float AddHeartEnemy::GetDamage(engine::GameObject*) {
  return -heartAdd * static_cast<float>(Data_MapExpStar::typeLevelPlay());
}

}  // namespace game
