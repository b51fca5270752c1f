#pragma once

#include "engine/core/Component.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/heroes/TypeSkillHero.h"

namespace game {

// On each damage object the hero or its skills place on the bullet layer: enemies that
// touch it take the hero's damage of the kind it names.
class Sub_HeroAttack : public engine::Behaviour, public IGetDamage {
 public:
  TypeGetDamage typeGetDamage = TypeGetDamage::damageHero;

  float GetDamage(engine::GameObject* objOffAppterGetDamage) override;
  TypeDamageAttack GetTypeDamageAttack() override;
  // The hero's own attack takes the hero's terrains; a skill's reaches every terrain.
  TypeTerrain GetTypeTerrain() override;
  float GetHeart();
};

}  // namespace game
