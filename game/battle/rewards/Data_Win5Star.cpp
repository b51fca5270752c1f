/*
 * Works out what a win on a map pays and keeps a preview of the full-heart win. The amounts depend
 * on the map, the difficulty, the stars stored so far, the gift-map factor and the premium, and
 * they go through Sub_Victory into the shared builder. Building a preview therefore overwrites the
 * builder's state, while the kept gift is a copy that later set-ups do not touch.
 */
#include "game/battle/rewards/Data_Win5Star.h"

#include <vector>

#include "game/battle/rewards/Sub_Victory.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"

namespace game {

IntityGiftVictory Data_Win5Star::intityGiftWin5Star;
Data_Win5Star::KeptFor Data_Win5Star::keptFor;

void Data_Win5Star::SetUpWinIf5Star(int mapIndex) {
  SetUpGiftVictory(mapIndex, 20);
  intityGiftWin5Star = Sub_Victory::GetIntityGift();
  // The flags are stored with the preview because the same map pays differently under another
  // difficulty or as a side map or gift map.
  keptFor = {mapIndex, Data_MapExpStar::typeLevelPlay(), Data_MapExpStar::GetIsMapBranch(),
             Data_MapExpStar::GetIsPlayMapGift()};
}

bool Data_Win5Star::IsKeptFor(int mapIndex) {
  return keptFor.map == mapIndex && keptFor.difficulty == Data_MapExpStar::typeLevelPlay() &&
         keptFor.branch == Data_MapExpStar::GetIsMapBranch() && keptFor.gift == Data_MapExpStar::GetIsPlayMapGift();
}

void Data_Win5Star::SetUpWinIf5StarWhenNotKept(int mapIndex) {
  if (!IsKeptFor(mapIndex)) SetUpWinIf5Star(mapIndex);
}

void Data_Win5Star::ResetForNewRun() {
  intityGiftWin5Star = IntityGiftVictory();
  keptFor = KeptFor();
}

void Data_Win5Star::SetUpGiftVictory(int mapIndex, int heart) {
  SetUpGiftVictory(mapIndex, heart, Sub_DataMapPlay::GetIntityMapPlay().heartMax);
}

std::vector<int> Data_Win5Star::ZulonOfStars(int mapIndex) {
  return mapIndex < 40 ? std::vector<int>{30, 60, 120, 240} : std::vector<int>{30, 80, 150, 290};
}

void Data_Win5Star::SetUpGiftVictory(int mapIndex, int heart, int heartMax) {
  // The stars have to be set first, since the comparison with the stored stars below reads them
  // back.
  Sub_Victory::SetUpStar(heart, heartMax, TypeGift(10, true, true, true, false));
  const int difficulty = Data_MapExpStar::typeLevelPlay();
  const int stored = Data_MapExpStar::GetStarMap(mapIndex, difficulty);

  std::vector<int> items;
  // A replay that does not beat the stored stars pays 0.3 of the amounts and leaves the item list
  // empty, which sets the item counts to 0. A first or better win pays them in full, a side map
  // twice.
  float c = 0.3f;
  if (Data_MapExpStar::GetIsMapBranch()) {
    items = {4, 5, 6};
    c = 2.0f;
  } else if (stored < 1 || stored < Sub_Victory::GetStar()) {
    items = {1, 2, 3, 4, 5, 6};
    c = 1.0f;
  }
  // Difficulties 1, 2 and 3 give item levels 3, 5 and 7, which fall into the three different cases
  // of the item set-up.
  Sub_Victory::SetUpItem(2 * difficulty + 1, items);

  const int d = Data_MapExpStar::GetXZulonMapGift8h();
  const std::vector<int> zulonBase = ZulonOfStars(mapIndex);
  std::vector<int> expBase;
  if (mapIndex < 5)
    expBase = {10, 20, 50, 60, 70};
  else if (mapIndex < 10)
    expBase = {10, 30, 70, 80, 90};
  else if (mapIndex < 20)
    expBase = {10, 40, 80, 90, 100};
  else if (mapIndex < 40)
    expBase = {10, 50, 90, 100, 110};
  else
    expBase = {10, 60, 100, 110, 120};

  // An active premium gives five times the Zulon, as its board announces.
  const int premium = Data_MoneyGame::GetXZulonVip();
  std::vector<int> zulon, exp;
  // The gift-map factor counts squared for Zulon but once for experience: a factor of 5 gives 25
  // times the Zulon and 5 times the experience. A plain replay with base 240 gives 0.3 x 240 = 72,
  // before Sub_Victory applies the difficulty factor.
  for (int base : zulonBase) zulon.push_back(static_cast<int>(c * static_cast<float>(base * d * d * premium)));
  for (int base : expBase) exp.push_back(static_cast<int>(c * static_cast<float>(base * d)));
  Sub_Victory::SetUpLisZulon(zulon);
  Sub_Victory::SetUpLisExp(exp);
}

}  // namespace game
