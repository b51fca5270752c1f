#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/interfaces/IGetDamage.h"

namespace game {
class Sub_Cannon;
}

namespace game::Cannon {

// The damage answer of a tower's contact zone (a ray's box, a bolt, a blast, a ring, a
// fire patch). Enemies read a zone's damage from its own object or its parent; a zone
// placed deeper in the tower, or detached from it, answers for its tower here: the
// tower's damage of the moment times xDamage, with the tower's terrain and damage kind
// (or the zone's own kind when set).
class CannonDamageZone : public engine::Behaviour, public IGetDamage {
 public:
  float GetDamage(engine::GameObject* objOffAppterGetDamage) override;
  TypeDamageAttack GetTypeDamageAttack() override;
  TypeTerrain GetTypeTerrain() override;

  engine::Handle<Sub_Cannon> subCannon;
  float xDamage = 1.0f;
  bool isOwnTypeDamage = false;
  TypeDamageAttack typeDamageOwn = TypeDamageAttack::pk_Heart;
};

}  // namespace game::Cannon
