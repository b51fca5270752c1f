#pragma once

#include <memory>
#include <string>

#include "game/enemies/waves/ScriptableMapMorvane3.h"

namespace game {

// The battle settings of the map to play; a new record per request.
class IntityDataMapPlay {
 public:
  std::string nameTypeMap;
  int heartMax = 0;
  int moneyBegin = 0;
  // The map's wave list, or null when it could not be loaded.
  std::shared_ptr<ScriptableMapMorvane3> dataCallEnemy;
  int levelMap = 0;

  // Stores the three values, loads the wave list and takes the stored map number.
  IntityDataMapPlay(std::string nameTypeMap_, int heartMax_, int moneyBegin_);

  // Loads the wave list of levelMap (the map to play when levelMap is 0) for the play mode.
  std::shared_ptr<ScriptableMapMorvane3> GetDataCallEnemy();
};

}  // namespace game
