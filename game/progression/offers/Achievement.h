#pragma once

#include <string>
#include <vector>

namespace game {

// Achievement records: plain data that nothing reads yet. Their reward kinds also name
// the lines of the starter pack.
struct Achievement {
  enum class TypeAchievement { KillEnemy = 0, WinTime = 1, LuckeyWheel = 2, CollectStar = 3, WatchVideo = 4 };
  enum class TypeReward { Zulon = 0, Exp = 1, Item = 2, RemoveAds = 3 };

  int Id = 0;
  TypeAchievement type = TypeAchievement::KillEnemy;
  TypeReward reward = TypeReward::Zulon;
  std::string name;
  int amount = 0;
  int numReward = 0;
};

struct DataAchievement {
  std::vector<Achievement> lstAchievement;
};

// One starter-pack reward line: an item id for an item line, and the amount.
struct RewardInfo {
  Achievement::TypeReward TypeReward = Achievement::TypeReward::Zulon;
  int id = 0;
  int value = 0;
};

}  // namespace game
