#include "game/heroes/Data_Item.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace game {

std::string Data_Item::KeyNumberItem(int id) { return kKeyNumberItem + std::to_string(id); }

int Data_Item::DefaultNumberItem(int id) {
  if (id == 1) return 6;
  if (id == 2) return 2;
  return 1;
}

int Data_Item::GetNumberItem(int id) { return engine::Settings::GetInt(KeyNumberItem(id), DefaultNumberItem(id)); }

void Data_Item::AddItem(int id, int n) {
  engine::Log::Error("_indexItem=" + std::to_string(id));
  // Held at the ends of the integer's range rather than wrapping around.
  long long wide = static_cast<long long>(GetNumberItem(id)) + n;
  engine::Settings::SetInt(KeyNumberItem(id), static_cast<int>(std::clamp(wide, -2147483648LL, 2147483647LL)));
}

void Data_Item::SetNumberItem(int id, int n) {
  engine::Log::Error("_indexItem=" + std::to_string(id));
  engine::Settings::SetInt(KeyNumberItem(id), n);
}

}  // namespace game
