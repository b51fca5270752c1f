#include "game/campaign/opening/ConditionOpenNewMap.h"

#include <algorithm>

#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

const std::array<int, 120>& ConditionOpenNewMap::arrToCheck() {
  static const std::array<int, 120> table = [] {
    std::array<int, 120> t{};
    t[9] = 50;
    t[19] = 100;
    t[29] = 200;
    t[39] = 300;
    t[44] = 400;
    t[49] = 600;
    t[50] = 750;
    t[59] = 885;
    t[69] = 1035;
    t[79] = 1185;
    t[89] = 1335;
    t[99] = 1485;
    t[109] = 1635;
    t[119] = 1785;
    return t;
  }();
  return table;
}

int ConditionOpenNewMap::GetNumberStarToNextMap() {
  int m = Data_MapExpStar::GetMapMax();
  const auto& table = arrToCheck();
  // Maps outside the table (120 and beyond, or a stored value below 1) need no stars.
  int need = (m >= 0 && m < static_cast<int>(table.size())) ? table[static_cast<size_t>(m)] : 0;
  // Wide: a stored total far below zero must not wrap the difference around.
  long long missing = static_cast<long long>(need) - Data_MapExpStar::GetTotalStar();
  return static_cast<int>(std::clamp(missing, 0LL, 2147483647LL));
}

bool ConditionOpenNewMap::IsOpenNewMap() { return GetNumberStarToNextMap() == 0; }

}  // namespace game
