/*
 * Keeps campaign progress in the settings store and the choices for the current play in statics. A
 * difficulty of -1 in the star calls stands for typeLevelPlay, so a temporary difficulty also
 * changes which star keys are read and written. Star totals and the search for an unfinished map
 * walk from 1 to the capped GetMapMax. AddExp announces the new experience through the slot, while
 * SetExp stores it silently.
 */
#include "game/foundation/store/Data_MapExpStar.h"

#include <algorithm>

#include "engine/storage/Settings.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/campaign/opening/ConditionOpenNewMap.h"
#include "game/foundation/store/EnemyHeartRate.h"

namespace game {

using engine::Settings;

int Data_MapExpStar::mapCurrent = 1;
bool Data_MapExpStar::isMapBranch = false;
std::string Data_MapExpStar::nameMapBranch;
bool Data_MapExpStar::isPlayMapGift = false;
bool Data_MapExpStar::isSetLvPlayTemporary = false;
int Data_MapExpStar::levelPlayTemporary = 1;
engine::Slot<int> Data_MapExpStar::WhenChangeExp;

void Data_MapExpStar::ResetStatics() {
  mapCurrent = 1;
  isMapBranch = false;
  nameMapBranch.clear();
  isPlayMapGift = false;
  isSetLvPlayTemporary = false;
  levelPlayTemporary = 1;
  // The handler goes too, so a listener has to register again after a reset.
  WhenChangeExp.Clear();
}

int Data_MapExpStar::typeLevelPlay() {
  if (isSetLvPlayTemporary) return levelPlayTemporary;
  return Settings::GetInt(kKeyTypeLevelPlay, 1);
}

void Data_MapExpStar::SetTypeLevelPlay(int difficulty) {
  Settings::SetInt(kKeyTypeLevelPlay, difficulty);
  // A stored choice ends the override; otherwise typeLevelPlay would go on returning the temporary
  // value.
  isSetLvPlayTemporary = false;
}

// Nothing is written to the store, so the saved difficulty applies again once UseLevelPlayExactly
// clears the flag.
void Data_MapExpStar::SetTypeLevelPlayTemporary(int difficulty) {
  isSetLvPlayTemporary = true;
  levelPlayTemporary = difficulty;
}

void Data_MapExpStar::UseLevelPlayExactly() { isSetLvPlayTemporary = false; }

int Data_MapExpStar::GetMapMax() {
  // The cap acts on reading only: with 45 templates a stored 60 reads as 45, and the 60 stays in
  // the store.
  return std::min(Settings::GetInt(kKeyMapMax, 1), LoadMapFromResource::GetNumberMapNormal());
}

// The difficulty is ignored: one highest map serves them all.
int Data_MapExpStar::GetMapMax(int /*difficulty*/) { return GetMapMax(); }

void Data_MapExpStar::SetMapMax(int map) { Settings::SetInt(kKeyMapMax, map); }

void Data_MapExpStar::CheckOpenNewMap() {
  int m = GetMapMax();
  // Only a win on normal at the highest map counts; hard-only stars never open a map.
  if (GetStarMap(m, 1) <= 0) return;
  if (!ConditionOpenNewMap::IsOpenNewMap()) return;
  // At the last template this can store one past it, yet GetMapMax still returns the last.
  Settings::SetInt(kKeyMapMax, m + 1);
}

std::string Data_MapExpStar::KeyStarMap(int map, int difficulty) {
  // Map 12 at difficulty 3 gives "Map123". Keys stay distinct as long as the difficulty is a
  // single digit.
  return "Map" + std::to_string(map) + std::to_string(difficulty);
}

int Data_MapExpStar::GetStarMap(int map, int difficulty) {
  if (difficulty == -1) difficulty = typeLevelPlay();
  return Settings::GetInt(KeyStarMap(map, difficulty), 0);
}

void Data_MapExpStar::SetStarMap(int map, int stars) { SetStarMap(map, stars, typeLevelPlay()); }

void Data_MapExpStar::SetStarMap(int map, int stars, int difficulty) {
  if (difficulty == -1) difficulty = typeLevelPlay();
  Settings::SetInt(KeyStarMap(map, difficulty), stars);
}

namespace {
// Star counts come from payloads and old stores too: summed wide, then held at the ends of
// the integer's range like the store's other sums.
long long WideTotalStar(int difficulty) {
  long long total = 0;
  int mapMax = Data_MapExpStar::GetMapMax();
  for (int m = 1; m <= mapMax; ++m) total += Data_MapExpStar::GetStarMap(m, difficulty);
  return total;
}
int Capped(long long wide) { return static_cast<int>(std::clamp(wide, -2147483648LL, 2147483647LL)); }
}  // namespace

int Data_MapExpStar::TotalStarInTypeMap(int difficulty) {
  if (difficulty == -1) difficulty = typeLevelPlay();
  return Capped(WideTotalStar(difficulty));
}

// The three sums are added wide and capped once, so the additions between them cannot overflow.
int Data_MapExpStar::GetTotalStar() { return Capped(WideTotalStar(1) + WideTotalStar(2) + WideTotalStar(3)); }

int Data_MapExpStar::GetMapNotEnough5Star(int difficulty) {
  if (difficulty == -1) difficulty = typeLevelPlay();
  int mapMax = GetMapMax();
  for (int m = 1; m <= mapMax; ++m) {
    if (GetStarMap(m, difficulty) < 5) return m;
  }
  // With 5 stars on every open map the highest one is returned, so that result alone does not show
  // that a map is unfinished.
  return mapMax;
}

int Data_MapExpStar::GetExp() { return Settings::GetInt(kKeyExp, 0); }

void Data_MapExpStar::SetExp(int exp) { Settings::SetInt(kKeyExp, exp); }

void Data_MapExpStar::AddExp(int amount) {
  // No bound: callers check the balance before spending. The sum is held at the ends of
  // the stored integer's range rather than wrapping around.
  long long wide = static_cast<long long>(GetExp()) + amount;
  int now = static_cast<int>(std::clamp(wide, -2147483648LL, 2147483647LL));
  Settings::SetInt(kKeyExp, now);
  // Invoked after the write, with the capped total rather than the amount added.
  WhenChangeExp.Invoke(now);
}

int Data_MapExpStar::GetMapCurrent() { return mapCurrent; }
void Data_MapExpStar::SetMapCurrent(int map) { mapCurrent = map; }
bool Data_MapExpStar::GetIsMapBranch() { return isMapBranch; }
void Data_MapExpStar::SetMapBranch(bool isBranch) { isMapBranch = isBranch; }
bool Data_MapExpStar::GetIsPlayMapGift() { return isPlayMapGift; }
void Data_MapExpStar::SetPlayMapGift(bool isGift) { isPlayMapGift = isGift; }
int Data_MapExpStar::GetXZulonMapGift8h() { return isPlayMapGift ? 5 : 1; }

float Data_MapExpStar::RateHeartEnemyDefault() { return EnemyHeartRate(GetMapCurrent(), typeLevelPlay()); }

float EnemyHeartRate(int map, int difficulty) {
  int m = std::min(map, 45);
  float d = static_cast<float>(difficulty);
  if (m <= 15) return d * 0.2f;
  // Integer division makes the steps: maps 16 to 19 give k = 1, map 20 gives 2 and map 45 gives 7.
  // Map 22 at difficulty 2 gives 2 * (0.2 + 0.12 * 2) = 0.88. Maps above 45 count as 45.
  int k = (m - 10) / 5;
  return d * (0.2f + 0.12f * static_cast<float>(k));
}

// Follows the temporary difficulty too, since it asks typeLevelPlay.
int Data_MapExpStar::GetTypeLand() { return typeLevelPlay() == 3 ? 1 : 0; }

}  // namespace game
