#pragma once

#include <vector>

#include "game/progression/rewards/IntityGift.h"

namespace game {

// The reward table of the maps and the kept full-heart preview.
class Data_Win5Star {
 public:
  static IntityGiftVictory intityGiftWin5Star;

  // What the kept preview was built for; map -1 while none is kept.
  struct KeptFor {
    int map = -1;
    int difficulty = 0;
    bool branch = false;
    bool gift = false;
  };
  static KeptFor keptFor;

  // Builds the reward of a win with 20 hearts left on the map and keeps it.
  static void SetUpWinIf5Star(int mapIndex);
  // Whether the kept preview is the one of the map under the current difficulty, side-map
  // and gift-map flags.
  static bool IsKeptFor(int mapIndex);
  // For a way into a battle that the information board did not fill: builds the preview
  // unless the one kept is already this battle's (a continued battle keeps the draw the
  // player was shown).
  static void SetUpWinIf5StarWhenNotKept(int mapIndex);
  // Statics as at program start (tests).
  static void ResetForNewRun();
  static IntityGiftVictory GetIntityGiftWin5Star() { return intityGiftWin5Star; }
  // Sets the builder up for the map and the hearts left, with the heart maximum of the
  // map to play.
  static void SetUpGiftVictory(int mapIndex, int heart);
  static void SetUpGiftVictory(int mapIndex, int heart, int heartMax);
  // The Zulon of stars 2 to 5 of a first win on the map, before the difficulty factor.
  static std::vector<int> ZulonOfStars(int mapIndex);
};

}  // namespace game
