#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioClip.h"
#include "game/battle/interfaces/IGetDamage.h"

namespace game {

class Load;

// The healer's pulse: at the end of each charge a circle grows and fades over 100 steps,
// carrying the heal source with it, then the next charge begins.
class ScaleAddHeartEnemy : public engine::Behaviour {
 public:
  float speedScale = 0.01f;
  engine::Handle<Load> loadScript;
  engine::Handle<engine::SpriteRenderer> srSprCircle;
  std::vector<engine::AudioClipPtr> aclipScale;

  void Start() override;
  void OnEnable() override;
  void ScaleAddHeart();

 private:
  engine::Routine Pulse();
  void Rest();
  engine::RoutineHandle corPulse;
};

// The heal source the pulse carries: heals land and sea enemies by heartAdd times the
// difficulty per frame of contact.
class AddHeartEnemy : public engine::Behaviour, public IGetDamage {
 public:
  float heartAdd = 2000;

  float GetDamage(engine::GameObject* _objOffAppterGetDamage) override;
  TypeDamageAttack GetTypeDamageAttack() override { return TypeDamageAttack::pk_Heart; }
  TypeTerrain GetTypeTerrain() override { return {true, true, false}; }
};

}  // namespace game
