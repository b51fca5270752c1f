#pragma once

#include "game/progression/rewards/IntityGift.h"

namespace game {

// The reward table of the maps and the kept full-heart preview.
class Data_Win5Star {
 public:
  static IntityGiftVictory intityGiftWin5Star;

  // Builds the reward of a win with 20 hearts left on the map and keeps it.
  static void SetUpWinIf5Star(int mapIndex);
  static IntityGiftVictory GetIntityGiftWin5Star() { return intityGiftWin5Star; }
  // Sets the builder up for the map and the hearts left, with the heart maximum of the
  // map to play.
  static void SetUpGiftVictory(int mapIndex, int heart);
  static void SetUpGiftVictory(int mapIndex, int heart, int heartMax);
};

}  // namespace game
