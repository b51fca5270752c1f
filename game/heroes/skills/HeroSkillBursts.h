#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/movement/HeroCheckChoosed.h"

namespace game {

class AttackTypeRocketHero;

// A barrage of rockets scattered round the point; each arrival blows up the one
// explosion zone there for a tenth of a second.
class HeroSkillManyRocket : public HeroSkillParent {
 public:
  engine::Handle<engine::GameObject> objMinusHeartEnmey;
  int numberBullet = 8;
  engine::Handle<AttackTypeRocketHero> attackRocketScript;
  Sub_Sound::Clips arrClipGun;
  Sub_Sound::Clips arrClipRocketExplose;

  static constexpr float kTimeExplose = 0.1f;

  void Start() override;
  void AttackSkill(engine::Vector3 posTarget, TypeSkillHero typeSkillHero) override;
  void WhenRocketMoveFinish(engine::Vector3 posRocket);
  void OffExplose();
};

// A blast ring that spreads from the hero 2.2 s after the cast, fading as it grows; it
// may also repair every tower round the hero.
class HeroSkillRadiate : public HeroSkillParent {
 public:
  float scaleMax = 0.3f;
  float speedScale = 0.006f;
  bool isAddHeartForCannon = false;
  engine::Handle<engine::GameObject> objScale;
  engine::Handle<engine::GameObject> objParticle;
  Sub_Sound::Clips arrClipGun;
  engine::Handle<engine::SpriteRenderer> srScale;
  engine::Color colorScale{1, 1, 1, 1};
  float scale = 0.0f;

  static constexpr float kTimeCharge = 2.2f;

  void Start() override;
  void AttackSkill(engine::Vector3 posTarget, TypeSkillHero typeSkillHero) override;

 private:
  engine::Routine Radiate();
};

}  // namespace game
