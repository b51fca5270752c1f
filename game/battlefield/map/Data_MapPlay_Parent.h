#pragma once

#include "game/battlefield/map/IntityDataMapPlay.h"

namespace game {

// A kind of battle map and its settings. Only the normal kind is played.
class Data_MapPlay_Parent {
 public:
  virtual ~Data_MapPlay_Parent() = default;
  virtual IntityDataMapPlay GetIntityDataMapPlay() = 0;
  // The stored number of the map to play ("LevelMapToPlay", 1 by default).
  static int GetLevelMapToPlay();
};

// The campaign and side maps: start money by map band, difficulty and gift map, 20 hearts
// (1 on a side map).
class Data_MapNormal : public Data_MapPlay_Parent {
 public:
  IntityDataMapPlay GetIntityDataMapPlay() override;
  static int MoneyBegin(int map, int difficulty, int giftFactor);
  static int HeartMax(bool isMapBranch);
};

}  // namespace game
