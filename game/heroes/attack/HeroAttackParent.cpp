/*
 * Applies an attack's damage through the target's IHeart; objects without one are left alone.
 */
#include "game/heroes/attack/HeroAttackParent.h"

#include "game/battle/interfaces/IHeart.h"
#include "game/heroes/Sub_Hero.h"

namespace game {

void HeroAttackParent::MinusHeartTarget(float damage, engine::GameObject* target) {
  if (damage == -1.0f) {
    Sub_Hero* hero = Sub_Hero::instan.Get();
    damage = hero ? hero->GetDamage(TypeGetDamage::damageHero) : 0.0f;
  }
  engine::GameObject* obj = target ? target : objTarget.Get();
  if (!obj) return;
  // AddHeart takes a signed change, so 5 damage is passed as -5.
  if (IHeart* heart = obj->GetComponent<IHeart>()) heart->AddHeart(typeTerrain, -damage);
}

}  // namespace game
