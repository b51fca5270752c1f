#include "game/heroes/Data_Item.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/presentation/text/Tex.h"

namespace game {

std::string Data_Item::KeyNumberItem(int id) { return kKeyNumberItem + std::to_string(id); }

int Data_Item::DefaultNumberItem(int id) {
  if (id == 1) return 6;
  if (id == 2) return 2;
  return 1;
}

IntityItem Data_Item::GetIntityItem(int id) {
  struct Row {
    int id, text;
    float damage, ranger;
    int moneyBuy;
  };
  static constexpr Row kTable[] = {
      {1, 1, 46000.0f, 2.0f, 350},     {2, 2, 50000.0f, 2.0f, 500},   {3, 3, 18.0f, 2.0f, 800},
      {4, 4, 80000.0f, 6.8f, 1200},    {5, 5, 168000.0f, 2.0f, 2000}, {6, 6, 100000.0f, 8.0f, 4000},
      {7, 7, 1880000.0f, 12.0f, 6000}, {8, 8, 50000.0f, 12.0f, 8000}, {111, 9, 86000.0f, 2.0f, 0},
      {112, 10, 100000.0f, 0.8f, 0},
  };
  IntityItem item;
  for (const Row& r : kTable) {
    if (r.id != id) continue;
    item.nameItem = Tex::GetNameItem(r.text);
    item.damage = r.damage;
    item.ranger = r.ranger;
    item.moneyBuy = r.moneyBuy;
    item.numberItem = GetNumberItem(id);
  }
  return item;
}

int Data_Item::GetNumberItem(int id) { return engine::Settings::GetInt(KeyNumberItem(id), DefaultNumberItem(id)); }

void Data_Item::AddItem(int id, int n) {
  MyDebug::Log("_indexItem=" + std::to_string(id));
  // Held at the ends of the integer's range rather than wrapping around.
  long long wide = static_cast<long long>(GetNumberItem(id)) + n;
  engine::Settings::SetInt(KeyNumberItem(id), static_cast<int>(std::clamp(wide, -2147483648LL, 2147483647LL)));
}

void Data_Item::SetNumberItem(int id, int n) {
  MyDebug::Log("_indexItem=" + std::to_string(id));
  engine::Settings::SetInt(KeyNumberItem(id), n);
}

}  // namespace game
