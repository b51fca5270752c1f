#pragma once

#include <string>

#include "game/battlefield/TypeTerrain.h"
#include "game/towers/TypeDamageAttack.h"

namespace game {

// One battle item's figures, built anew on every request.
struct IntityItem {
  std::string nameItem = "NULL";
  TypeDamageAttack typeDamageAttack = TypeDamageAttack::pk_Heart;
  TypeTerrain typeTerrain{true, true, true};
  std::string inforItem = "NULL";
  // Damage, or the slow amount of a pk_slow item.
  float damage = 0.0f;
  // The range the item cards show.
  float ranger = 0.0f;
  // Price in Zulon before any discount.
  int moneyBuy = 0;
  // The stock when the record was built.
  int numberItem = 0;
};

// The battle item table and the stored stock, one integer per item id under
// "NumberItemThis" + id. A missing key reads as the starting stock: 6 of item 1, 2 of
// item 2, 1 of any other.
class Data_Item {
 public:
  // The item table; an id that is no item gives "NULL" with zero figures and stock.
  static IntityItem GetIntityItem(int id);
  // The damage kind, terrains and damage of the table alone, without the texts and stock a
  // full record reads: what a damage source asks on every frame of contact.
  static float GetDamage(int id);
  static TypeDamageAttack GetTypeDamageAttack(int id);
  static TypeTerrain GetTypeTerrain(int id);
  static int GetNumberItem(int id);
  // Stock + n, with no bound either way.
  static void AddItem(int id, int n);
  static void SetNumberItem(int id, int n);
  // The free bomb and the free plane: their buttons, not the stock, decide their use.
  static bool IsItemFree(int id) { return id == kIdBoomFree || id == kIdFlyFree; }

  static std::string KeyNumberItem(int id);
  static int DefaultNumberItem(int id);

  static constexpr const char* kKeyNumberItem = "NumberItemThis";
  static constexpr int kIdBoomFree = 111;
  static constexpr int kIdFlyFree = 112;
};

}  // namespace game
