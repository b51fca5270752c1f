#pragma once

#include "engine/core/Component.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/heroes/Data_Item.h"

namespace game {

// The item id on a placed item or on one of its damage objects. It keeps no copy of the
// table: every query builds the record again.
class Item_Data_InObj : public engine::Behaviour {
 public:
  // Set on the item's template.
  int indexToGetData = 0;

  IntityItem GetIntityItemThis() const { return Data_Item::GetIntityItem(indexToGetData); }
  float GetDamage() const { return Data_Item::GetDamage(indexToGetData); }
  TypeTerrain GetTypeTerrain() const { return Data_Item::GetTypeTerrain(indexToGetData); }
  TypeDamageAttack GetTypeDamageAttack() const { return Data_Item::GetTypeDamageAttack(indexToGetData); }
};

}  // namespace game
