/*
 * Copies the VIP points and the bought-product record between their stores and a backup payload,
 * where SetData replaces both stored values with whatever the payload holds at that moment.
 */
#include "game/foundation/backup/UserBackUp.h"

#include <algorithm>

#include "engine/storage/Settings.h"
#include "game/foundation/backup/JsonParse.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/progression/VipManager.h"

namespace game {

void DataBackup::LoadData() {
  VipPoint = VipManager::vipPoint();
  LoadIAP();
}

void DataBackup::SetData() const {
  VipManager::SetVipPoint(VipPoint);
  engine::Settings::SetString(kKeyDataIAP, JsonParse::ToJson(dataIAP));
}

void DataBackup::LoadIAP() {
  std::string text = engine::Settings::GetString(kKeyDataIAP, "");
  // Resetting first means an empty or unreadable record leaves no products from an earlier load.
  dataIAP = DataIAP{};
  if (text.empty()) return;
  if (auto parsed = JsonParse::FromJson<DataIAP>(text)) {
    dataIAP = std::move(*parsed);
  } else {
    // A damaged record reads as no purchases rather than failing the payload.
    MyDebug::Log("DataIAP unreadable: " + text);
  }
}

void DataBackup::SaveIAP(const std::string& productId) {
  // Works on a fresh read of the store, so payloads already in memory do not see the new product.
  DataBackup backup;
  backup.LoadIAP();
  std::vector<std::string>& list = backup.dataIAP.listIAP;
  if (std::find(list.begin(), list.end(), productId) == list.end()) list.push_back(productId);
  engine::Settings::SetString(kKeyDataIAP, JsonParse::ToJson(backup.dataIAP));
}

}  // namespace game
