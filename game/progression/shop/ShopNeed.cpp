/*
 * Passes the shop's questions and changes straight to the money, experience and item stores,
 * keeping no state of its own.
 */
#include "game/progression/shop/ShopNeed.h"

#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Item.h"

namespace game {

bool ShopNeed::IsCheckEnoughZulon(int price) { return Data_MoneyGame::GetZulon() > price; }

bool ShopNeed::AddZulon(int amount) {
  bool ok = false;
  // The callback writes to a local, and ok is read on the next line, so the answer holds when the
  // store answers before AddZulon returns; without an answer it stays false.
  Data_MoneyGame::AddZulon(amount, [&ok](bool accepted) { ok = accepted; });
  return ok;
}

void ShopNeed::AddExp(int amount) { Data_MapExpStar::AddExp(amount); }
int ShopNeed::PriceItem(int id) { return Data_Item::GetIntityItem(id).moneyBuy; }
int ShopNeed::GetNumberItem(int id) { return Data_Item::GetNumberItem(id); }
float ShopNeed::DamageItem(int id) { return Data_Item::GetIntityItem(id).damage; }
float ShopNeed::RangerItem(int id) { return Data_Item::GetIntityItem(id).ranger; }
std::string ShopNeed::InfoItem(int id) { return Data_Item::GetIntityItem(id).inforItem; }
void ShopNeed::AddItem(int id) { Data_Item::AddItem(id, 1); }

}  // namespace game
