#pragma once

#include <memory>

#include "engine/math/Vector.h"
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
  // The corner of the placed map's view rectangle (centred on the origin), or fallback
  // when no map is placed or its template names none.
  static engine::Vector2 GetViewCorner(engine::Vector2 fallback);

  static constexpr const char* kKeyLevelMapToPlay = "LevelMapToPlay";
};

}  // namespace game
