#pragma once

#include <string>

#include "engine/core/Event.h"

namespace game {

// The campaign progress: difficulty, highest unlocked map, stars per map and difficulty,
// the shared hero experience, and the static state of the play under way. Stored values
// live in the settings store under fixed keys; getters give their defaults without writing.
class Data_MapExpStar {
 public:
  // Difficulty of play: the temporary override while it is set, else the stored value.
  static int typeLevelPlay();
  static void SetTypeLevelPlay(int difficulty);
  static void SetTypeLevelPlayTemporary(int difficulty);
  static void UseLevelPlayExactly();

  // Highest unlocked map, capped at the number of normal map templates.
  static int GetMapMax();
  static int GetMapMax(int difficulty);
  static void SetMapMax(int map);
  static void CheckOpenNewMap();

  static int GetStarMap(int map, int difficulty);
  static void SetStarMap(int map, int stars);
  static void SetStarMap(int map, int stars, int difficulty);
  static int GetTotalStar();
  static int TotalStarInTypeMap(int difficulty);
  static int GetMapNotEnough5Star(int difficulty);

  static int GetExp();
  static void SetExp(int exp);
  static void AddExp(int amount);

  static int GetMapCurrent();
  static void SetMapCurrent(int map);
  static bool GetIsMapBranch();
  static void SetMapBranch(bool isBranch);
  static bool GetIsPlayMapGift();
  static void SetPlayMapGift(bool isGift);
  static int GetXZulonMapGift8h();
  static float RateHeartEnemyDefault();
  static int GetTypeLand();

  // The stored key of a map's stars at a difficulty ("Map" + map + difficulty).
  static std::string KeyStarMap(int map, int difficulty);

  // Static state of the play under way, kept across scene loads.
  static int mapCurrent;
  static bool isMapBranch;
  static std::string nameMapBranch;
  static bool isPlayMapGift;
  static bool isSetLvPlayTemporary;
  static int levelPlayTemporary;
  // One handler slot for the new Exp; a handler bound to an owner dies with it.
  static engine::Slot<int> WhenChangeExp;

  // Puts the static state back to its values at program start (a new run; tests).
  static void ResetStatics();

  static constexpr const char* kKeyTypeLevelPlay = "TypeLevelPlayMorvane3";
  static constexpr const char* kKeyMapMax = "MapMorvane3Max1";
  static constexpr const char* kKeyExp = "ExpToUpLevelHero";
};

}  // namespace game
