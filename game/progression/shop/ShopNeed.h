#pragma once

#include <string>

namespace game {

// The shop's money, experience and item steps.
class ShopNeed {
 public:
  // More than the price: a balance exactly equal to it is not enough.
  static bool IsCheckEnoughZulon(int price);
  // A signed change through the Zulon store; one below 0 is refused. Returns whether the
  // store took it.
  static bool AddZulon(int amount);
  static void AddExp(int amount);
  static int PriceItem(int id);
  static int GetNumberItem(int id);
  static float DamageItem(int id);
  static float RangerItem(int id);
  static std::string InfoItem(int id);
  static void AddItem(int id);
};

}  // namespace game
