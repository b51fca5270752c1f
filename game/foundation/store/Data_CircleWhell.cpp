#include "game/foundation/store/Data_CircleWhell.h"

#include <algorithm>

#include "engine/storage/Settings.h"

namespace game {

int Data_CircleWhell::GetNumberTickit() { return engine::Settings::GetInt(kKeyTickit, 3); }
void Data_CircleWhell::SetNumberTickit(int count) { engine::Settings::SetInt(kKeyTickit, count); }
void Data_CircleWhell::AddTickit(int amount) {
  // Held at the ends of the stored integer's range rather than wrapping around.
  long long wide = static_cast<long long>(GetNumberTickit()) + amount;
  SetNumberTickit(static_cast<int>(std::clamp(wide, -2147483648LL, 2147483647LL)));
}

}  // namespace game
