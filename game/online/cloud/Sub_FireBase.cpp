#include "game/online/cloud/Sub_FireBase.h"

#include <string>

#include "game/foundation/startup/MyDebug.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

void Sub_FireBase::UpDataUser() {
  const int mapMax = Data_MapExpStar::GetMapMax();
  std::string line = "UpDataUser map=" + std::to_string(mapMax);
  for (int d = 1; d <= 3; ++d)
    line += " star" + std::to_string(d) + "=" + std::to_string(Data_MapExpStar::TotalStarInTypeMap(d));
  MyDebug::Log(line);
}

}  // namespace game
