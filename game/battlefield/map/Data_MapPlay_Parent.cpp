/*
 * Works out the start money and hearts of a normal map and packs them, with the name of the map
 * type, into a new settings record. The stored map number picks the money band; difficulty and the
 * gift factor scale it.
 */
#include "game/battlefield/map/Data_MapPlay_Parent.h"

#include "engine/storage/Settings.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/text/TexTable.h"

namespace game {

int Data_MapPlay_Parent::GetLevelMapToPlay() {
  return engine::Settings::GetInt(Sub_DataMapPlay::kKeyLevelMapToPlay, 1);
}

int Data_MapNormal::MoneyBegin(int map, int difficulty, int giftFactor) {
  // Map 55 returns before the difficulty scaling below. Map 15 at difficulty 2 with giftFactor 1
  // starts with 400 * 2 = 800.
  if (map == 55) return 9999;
  int base = 0;
  if (map == 1 && difficulty == 1)
    base = 500;
  else if (map < 10)
    base = giftFactor * 350;
  else if (map <= 19)
    base = giftFactor * 400;
  else if (map <= 29)
    base = giftFactor * 450;
  else
    base = giftFactor * 500;
  return base * difficulty;
}

int Data_MapNormal::HeartMax(bool isMapBranch) { return isMapBranch ? 1 : 20; }

IntityDataMapPlay Data_MapNormal::GetIntityDataMapPlay() {
  int m = GetLevelMapToPlay();
  return IntityDataMapPlay(TexTable::NameMapNormal(), HeartMax(Data_MapExpStar::GetIsMapBranch()),
                           MoneyBegin(m, Data_MapExpStar::typeLevelPlay(), Data_MapExpStar::GetXZulonMapGift8h()));
}

}  // namespace game
