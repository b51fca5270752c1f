#pragma once

#include <functional>
#include <vector>

#include "game/progression/rewards/IntityGift.h"
#include "game/progression/rewards/TypeGift.h"

namespace game::EndGameVictory {

// The victory gift builder: the star, the gift type, the item and card records and the
// Zulon and Exp of the five stars, from which a reward is built. Each set-up overwrites
// what it sets; a built reward holds copies, so later set-ups leave it as it is.
class DataGiftVictory {
 public:
  static TypeGift typeGift;
  static int star;
  static IntityObjItem intityItems1, intityItems2, intityItems3;
  static IntityObjCard intityCard1, intityCard2, intityCard3;
  static int zulons1, zulons2, zulons3, zulons4, zulons5;
  static int exps1, exps2, exps3, exps4, exps5;
  static int zulonBetting;
  static int expHerro;

  // The dice of the item and card picks: an int in [lo, hi), lo when hi <= lo. Unset, the
  // engine's seeded dice; tests script it.
  static std::function<int(int lo, int hi)> dice;
  static int Roll(int lo, int hi);

  static void SetUpItem(int levelItem, const std::vector<int>& arrIndexItem);
  static void SetUpCard(int numberCard, int levelCard, const std::vector<int>& arrIndexCard);
  // The values fill the last stars in order; 0 or more than 5 values change nothing.
  static void SetUpLisZulon(const std::vector<int>& zulon);
  static void SetUpLisExp(const std::vector<int>& exp);
  static IntityGiftVictory GetDataGift();

  // Back to the values at program start (tests).
  static void ResetStatics();
};

}  // namespace game::EndGameVictory
