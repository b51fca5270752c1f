#pragma once

#include <string>
#include <vector>

#include "engine/codecs/Json.h"

namespace game {

// The backup payload of the player's progress, as the cloud keeps it. The JSON members
// come in exactly the order declared here.

struct DataHeroFBase {
  int indexHero = 0;
  // The stored ownership value: any value but 0 means owned.
  int isUsed = 0;
  int levelHero = 1;
  int expCurrent = 0;
  int levelDamage = 0;
  int numberToUp = 1;
  int levelDamageSkill1 = 0;
  int levelDamageSkill2 = 0;
};
ENGINE_JSON_RECORD(DataHeroFBase, indexHero, isUsed, levelHero, expCurrent, levelDamage, numberToUp, levelDamageSkill1,
                   levelDamageSkill2)

struct DataItemFBase {
  int indexItem = 0;
  int numberItem = 0;
};
ENGINE_JSON_RECORD(DataItemFBase, indexItem, numberItem)

// The products bought, each once, in the order of their first purchase.
struct DataIAP {
  std::vector<std::string> listIAP;
};
ENGINE_JSON_RECORD(DataIAP, listIAP)

struct DataBackup {
  int VipPoint = 0;
  DataIAP dataIAP;

  // From the store: the VIP points and the stored product record.
  void LoadData();
  // Into the store.
  void SetData() const;
  void LoadIAP();
  // Records a bought product once.
  static void SaveIAP(const std::string& productId);

  static constexpr const char* kKeyDataIAP = "DataIAP";
};
ENGINE_JSON_RECORD(DataBackup, VipPoint, dataIAP)

struct UserBackUp {
  std::string username;
  int zulon = 0;
  int exp = 0;
  std::vector<int> lisStarMapNormal;
  std::vector<int> lisStarMapHard;
  std::vector<int> lisStarMapVeryHard;
  std::vector<DataHeroFBase> lisDataHero;
  std::vector<DataItemFBase> lisDataItem;
  std::vector<int> lisLevelCannon;
  DataBackup dataBackup;
};
ENGINE_JSON_RECORD(UserBackUp, username, zulon, exp, lisStarMapNormal, lisStarMapHard, lisStarMapVeryHard, lisDataHero,
                   lisDataItem, lisLevelCannon, dataBackup)

}  // namespace game
