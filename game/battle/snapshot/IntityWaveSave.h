#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace game {

// One tower of a battle snapshot.
struct IntityCannonSave {
  int index = 0;
  int level = 0;
  float heartCannon = 0.0f;
  engine::Vector3 posCannon;
  bool isAutoHellfire = false;
  // The stored target number 1 to 4.
  int typeTarget = 1;
  // Build spot number in the active set, -1 for none.
  int idLandParent = -1;
  bool isUpLeving = false;
};

// One battle item still on the map in a snapshot.
struct IntityItemSave {
  int index = 0;
  engine::Vector3 posItem;
};

// The battle as a wave began.
struct IntityWaveSave {
  int numberItemBoomFree = 0;
  int numberItemFlyFree = 0;
  // The 1-based wave asked for.
  int wave = 0;
  int money = 0;
  int heartWave = 0;
  engine::Vector3 posHeroAppear;
  std::vector<IntityCannonSave> lisIntityCannon;
  std::vector<IntityItemSave> lisIntityItemSave;
};

}  // namespace game
