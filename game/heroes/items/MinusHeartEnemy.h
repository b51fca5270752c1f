#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/heroes/Item_Data_InObj.h"

namespace game {

// A damage zone shown for a while where it is started, with its item's table figures.
class MinusHeartEnemy : public engine::Behaviour, public IGetDamage {
 public:
  // Game seconds the zone stays.
  float timeAppear = 0.5f;
  engine::Handle<Item_Data_InObj> dataItemScript;
  engine::Handle<engine::Transform> traParent;

  float GetDamage(engine::GameObject* objOffAppterGetDamage) override;
  TypeDamageAttack GetTypeDamageAttack() override;
  TypeTerrain GetTypeTerrain() override;

  // Shows the zone at the point, free of its parent, for timeAppear seconds.
  void StartMinusHeart(engine::Vector3 pos);
  // Back under its parent, switched off.
  void OffThis();
};

// A slowing source of 4 speed points per frame of contact on every terrain.
class MinusSpeedEnemy : public engine::Behaviour, public IGetDamage {
 public:
  float GetDamage(engine::GameObject*) override { return 4.0f; }
  TypeDamageAttack GetTypeDamageAttack() override { return TypeDamageAttack::pk_slow; }
  TypeTerrain GetTypeTerrain() override { return {true, true, true}; }
};

}  // namespace game
