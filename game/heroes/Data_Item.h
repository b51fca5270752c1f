#pragma once

#include <string>

namespace game {

// The stored stock of the battle items, one integer per item id under "NumberItemThis" +
// id. A missing key reads as the starting stock: 6 of item 1, 2 of item 2, 1 of any other.
// The item table with its figures builds on this.
class Data_Item {
 public:
  static int GetNumberItem(int id);
  // Stock + n, with no bound either way.
  static void AddItem(int id, int n);
  static void SetNumberItem(int id, int n);

  static std::string KeyNumberItem(int id);
  static int DefaultNumberItem(int id);

  static constexpr const char* kKeyNumberItem = "NumberItemThis";
};

}  // namespace game
