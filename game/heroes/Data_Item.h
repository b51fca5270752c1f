#pragma once

#include <string>

namespace game {

// One battle item's figures, built anew on every request.
struct IntityItem {
  std::string nameItem = "NULL";
  float damage = 0.0f;
  float ranger = 0.0f;
  // Price in Zulon before any discount.
  int moneyBuy = 0;
  // The stock when the record was built.
  int numberItem = 0;
};

// The stored stock of the battle items, one integer per item id under "NumberItemThis" +
// id. A missing key reads as the starting stock: 6 of item 1, 2 of item 2, 1 of any other.
// The item table with its figures builds on this.
class Data_Item {
 public:
  // The item table; an id that is no item gives "NULL" with zero figures and stock.
  static IntityItem GetIntityItem(int id);
  static int GetNumberItem(int id);
  // Stock + n, with no bound either way.
  static void AddItem(int id, int n);
  static void SetNumberItem(int id, int n);

  static std::string KeyNumberItem(int id);
  static int DefaultNumberItem(int id);

  static constexpr const char* kKeyNumberItem = "NumberItemThis";
};

}  // namespace game
