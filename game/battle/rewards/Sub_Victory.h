#pragma once

#include <functional>
#include <vector>

#include "game/progression/rewards/IntityGift.h"
#include "game/progression/rewards/TypeGift.h"

namespace game {

// The access point over the victory gift builder and the victory board.
class Sub_Victory {
 public:
  // Stars from the hearts left: 5 at the maximum, then 4, 3 and 2 from 1/1.2, a half and a
  // quarter of it (single precision), else 1.
  static int StarOf(int life, int lifeMax);
  static void SetUpStar(int life, int lifeMax, const TypeGift& typeGift);
  static int GetStar();
  static void SetUpItem(int levelItem, const std::vector<int>& arrIndexItem);
  static void SetUpCard(int numberCard, int levelItem, const std::vector<int>& arrIndexCard);
  // Each value times the difficulty factor (1; else difficulty x 4 / 5), truncated.
  static void SetUpLisZulon(const std::vector<int>& zulon);
  static void SetUpLisExp(const std::vector<int>& exp);
  static void SetUpZulonBetting(int zulonBetting);
  static void SetUpExpHerro(int expHerro);
  static IntityGiftVictory GetIntityGift();

  // Opens the victory board; without a board nothing opens.
  static void SetUpRunStarUI(const IntityGiftVictory& gift, std::function<void()> callBack,
                             const std::vector<int>& arrIndexShowInfo);
  // Whether the board has shown its stars; true without a board, so nothing waits forever.
  static bool GetIsFinishRunStar();

  static float DifficultyFactor();
};

}  // namespace game
