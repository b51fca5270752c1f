#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battlefield/TypeTerrain.h"

namespace game {

// The hero's normal attack, fired by its turning component every frame while aimed.
class HeroAttackParent : public engine::Behaviour {
 public:
  TypeTerrain typeTerrain{true, true, true};
  engine::Handle<engine::GameObject> objTarget;

  // An animation event hook.
  virtual void AttackFromAnimation() {}
  virtual void Attack() = 0;
  virtual void StopAttack() = 0;

  void SetTarget(engine::GameObject* obj) { objTarget = obj; }
  // -1 is the hero's attack damage; without a target the attack's own is hit.
  void MinusHeartTarget(float damage, engine::GameObject* target);
};

}  // namespace game
