#pragma once

#include <memory>

#include "game/battlefield/map/Data_MapPlay_Parent.h"
#include "game/battlefield/map/IntityDataMapPlay.h"

namespace game {

// The access point to the map to play and its battle settings.
class Sub_DataMapPlay {
 public:
  static int GetLevelMapPlay();
  // The pre-battle board stores the chosen map here.
  static void SetDataMapPlay(int levelMapToPlay);
  static std::unique_ptr<Data_MapPlay_Parent> GetScriptDataMap();
  // A new settings record, with the wave list loaded again.
  static IntityDataMapPlay GetIntityMapPlay();

  static constexpr const char* kKeyLevelMapToPlay = "LevelMapToPlay";
};

}  // namespace game
