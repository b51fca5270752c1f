// Written by tools/make_item_table.py from the design document; do not edit by hand.
#pragma once

#include <span>

#include "game/battlefield/TypeTerrain.h"
#include "game/towers/TypeDamageAttack.h"

namespace game::Data_ItemTable {

// One item of the table. text is the number of its name and description texts.
struct Row {
  int id;
  int text;
  TypeTerrain typeTerrain;
  TypeDamageAttack typeDamageAttack;
  float damage;
  float ranger;
  int moneyBuy;
};

// Every item, in the order of the table.
std::span<const Row> Rows();
// The row of the id, or the row of an unknown id (id 0, text 0).
const Row& RowOf(int id);

}  // namespace game::Data_ItemTable
