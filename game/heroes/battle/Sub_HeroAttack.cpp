/*
 * Answers each damage query by asking the current hero at the moment of the call, so a hit uses
 * the hero's values of that instant; with no hero it falls back to fixed values.
 */
#include "game/heroes/battle/Sub_HeroAttack.h"

#include "game/heroes/Sub_Hero.h"

namespace game {

float Sub_HeroAttack::GetDamage(engine::GameObject* /*objOffAppterGetDamage*/) {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  return hero ? hero->GetDamage(typeGetDamage) : 0.0f;
}

TypeDamageAttack Sub_HeroAttack::GetTypeDamageAttack() {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  return hero ? hero->GetTypeDamageAttack() : TypeDamageAttack::pk_Heart;
}

TypeTerrain Sub_HeroAttack::GetTypeTerrain() {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  // With no hero, even a damageHero object reports all three terrains.
  if (typeGetDamage == TypeGetDamage::damageHero && hero) return hero->GetTypeTerrain();
  return TypeTerrain(true, true, true);
}

float Sub_HeroAttack::GetHeart() {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  return hero ? hero->GetHeart() : 0.0f;
}

}  // namespace game
