/*
 * Builds item records from the fixed table and keeps each item's stock in the settings store.
 * Figures come from Data_ItemTable and texts from Tex, while the stock is read afresh on each
 * request, so a record does not follow later changes.
 */
#include "game/heroes/Data_Item.h"

#include <algorithm>

#include "engine/storage/Settings.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/heroes/Data_ItemTable.h"
#include "game/presentation/text/Tex.h"

namespace game {

std::string Data_Item::KeyNumberItem(int id) { return kKeyNumberItem + std::to_string(id); }

// Applies until the first write: AddItem(1, -1) on a missing key starts from 6 and stores 5.
int Data_Item::DefaultNumberItem(int id) {
  if (id == 1) return 6;
  if (id == 2) return 2;
  return 1;
}

IntityItem Data_Item::GetIntityItem(int id) {
  const Data_ItemTable::Row& r = Data_ItemTable::RowOf(id);
  IntityItem item;
  item.typeDamageAttack = r.typeDamageAttack;
  item.typeTerrain = r.typeTerrain;
  item.damage = r.damage;
  item.ranger = r.ranger;
  item.moneyBuy = r.moneyBuy;
  // Row id 0 marks an id that is no item; returning here keeps the "NULL" texts and a stock of 0.
  if (r.id == 0) return item;
  item.nameItem = Tex::GetNameItem(r.text);
  item.inforItem = Tex::GetInforItem(r.text);
  item.numberItem = GetNumberItem(id);
  return item;
}

float Data_Item::GetDamage(int id) { return Data_ItemTable::RowOf(id).damage; }

TypeDamageAttack Data_Item::GetTypeDamageAttack(int id) { return Data_ItemTable::RowOf(id).typeDamageAttack; }

TypeTerrain Data_Item::GetTypeTerrain(int id) { return Data_ItemTable::RowOf(id).typeTerrain; }

int Data_Item::GetNumberItem(int id) { return engine::Settings::GetInt(KeyNumberItem(id), DefaultNumberItem(id)); }

// A negative n uses up stock, and nothing here stops it at 0.
void Data_Item::AddItem(int id, int n) {
  // A developer's trace of every stock change; it is no error.
  MyDebug::Log("_indexItem=" + std::to_string(id));
  // Held at the ends of the integer's range rather than wrapping around.
  long long wide = static_cast<long long>(GetNumberItem(id)) + n;
  engine::Settings::SetInt(KeyNumberItem(id), static_cast<int>(std::clamp(wide, -2147483648LL, 2147483647LL)));
}

// Replaces the stock outright, without the clamped sum of AddItem.
void Data_Item::SetNumberItem(int id, int n) {
  MyDebug::Log("_indexItem=" + std::to_string(id));
  engine::Settings::SetInt(KeyNumberItem(id), n);
}

}  // namespace game
