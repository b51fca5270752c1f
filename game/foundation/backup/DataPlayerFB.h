#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/backup/UserBackUp.h"
#include "game/online/social/InfoUser.h"

namespace game {

// The player name and the backup payload: built from the stored progress, checked, and
// written back by a restore.
class DataPlayerFB {
 public:
  // The social records of the player and the friends (the social service fills them).
  static inline InfoUser infoPlayerFB;
  static inline LisInfoFriend lisInfoFriendFB;
  // The stored name, else the default name (made once per store: "User" and a number).
  static std::string namePlayer();
  static void SetNamePlayer(const std::string& name);
  static std::string GetNamePlayerDefault();
  static void SetNamePlayerDefault(const std::string& name);

  static UserBackUp GetUserBackUp();
  // Writes the payload into the stored keys (the name is not written back).
  static void SetUpDataRestore(const UserBackUp& payload);

  // Stars of maps 1 to the highest unlocked map at one difficulty.
  static std::vector<int> GetLisStarMap(int difficulty);
  static void SetStarMap(const std::vector<int>& stars, int difficulty);
  static DataHeroFBase DataHeroFB(int indexHero);
  static void SetDataHero(const DataHeroFBase& hero);
  static DataItemFBase DatItemFB(int indexItem);

  // The profile board's figures.
  static std::string GetStringMapMax(int difficulty);
  static std::string GetNumberHero();

  // The payload in a JSON text, only when every member is there with its kind and the
  // lists are usable; otherwise no payload and one log line naming what is wrong.
  static std::optional<UserBackUp> ParseUserBackUp(std::string_view json);
  // The whole restore: checks the payload first and changes nothing when it is unreadable
  // or incomplete (false). Then wipes the store (keeping the language when asked), writes
  // the payload, and settles what a restored player needs: install and map-screen tutorial
  // done, daily gift due at the next midnight, next map opened when the stars allow,
  // star gifts already reached taken, no wheel tickets.
  // `ownSteps` runs inside the same transaction, after the common steps: what the caller's
  // own restore adds.
  static bool RestoreBackUp(std::string_view json, bool keepLanguage, const std::function<void()>& ownSteps = nullptr);

  // The device's own id, under which the rank board knows this player.
  static std::string GetIdUser();
  // The followed players: the stored list, read once into memory.
  static inline std::vector<std::string> lisIdFlow;
  static std::vector<std::string> LisFlow();
  static void AddFlow(const std::string& id);
  static void RemoveFlow(const std::string& id);
  // The followed ids with the device's own id (added in memory only).
  static std::vector<std::string>& GetLisFlow();

  static constexpr int kNumberHeroBackUp = 5;
  static constexpr int kNumberItemBackUp = 8;
  static constexpr int kNumberCannonBackUp = 10;
  // Longest list a payload may carry; far above the number of maps, heroes, items or kinds.
  static constexpr size_t kMaxListLength = 1000;

  static constexpr const char* kKeyNumberFlow = "NumberFlow";
  static constexpr const char* kKeyFlowPlayer = "FlowPlayer";
  // A stored count above this is not a list the game wrote.
  static constexpr int kMaxFlow = 1000;
  static constexpr const char* kKeyNameUserPlayer = "NameUserPlayer";
  static constexpr const char* kKeyNameUserDefault = "NameUserDefault";
};

}  // namespace game
