/*
 * Moves the player's cloud texts to and from the backend and asks the game server for the newest
 * version text. Uploads and reads go through MyPlayFabManager's user data, under the keys that
 * GetPath gives, while the version check sends its own request to the server's address. An upload
 * waits in a routine for the login flag, but a read is handed on at once.
 */
#include "game/online/cloud/Sub_FireBase.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/platform/Clock.h"
#include "engine/web/Web.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/backup/JsonParse.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/web/ServerAddress.h"

namespace game {

namespace {

// An empty string means the day has not been read yet. It is returned by reference, so thisDay
// fills and ResetDayForNewRun clears the same string.
std::string& TimeThisDay() {
  static std::string day;
  return day;
}

// Lives on the backend connection's object, so a scene change does not end it.
engine::Routine UploadBackUp(std::function<void(bool)> callBack) {
  co_await engine::WaitUntil([] { return MyPlayFabManager::IsLoggedOnPlayFab; });
  // Looked up after the wait, not held across it, because the wait has no time limit.
  MyPlayFabManager* manager = MyPlayFabManager::Instance.Get();
  if (!manager) co_return;
  // Built after the login, so the write carries the backup as it stands then, not as it stood when
  // the upload was asked for.
  const std::string payload = JsonParse::ToJson(DataPlayerFB::GetUserBackUp());
  manager->UpdateUserData(false, Sub_FireBase::kKeyBackUp, payload, callBack);
}

}  // namespace

std::string Sub_FireBase::GetPath(typeLoadData type) {
  switch (type) {
    case typeLoadData::allData:
      return "AllUserNew";
    case typeLoadData::today:
      return "DailyNew/" + thisDay();
    case typeLoadData::backUp:
      return kKeyBackUp;
  }
  return "";
}

std::string Sub_FireBase::thisDay() {
  std::string& day = TimeThisDay();
  if (day.empty()) {
    const engine::DateTime now = engine::Clock::NowLocal();
    // 7 March 2024 gives "202437". Because the text is kept, a run that passes midnight stays on
    // one daily key.
    day = std::to_string(now.year) + std::to_string(now.month) + std::to_string(now.day);
  }
  return day;
}

void Sub_FireBase::ResetDayForNewRun() { TimeThisDay().clear(); }

void Sub_FireBase::UpDataUserBackUp(const std::string& id, std::function<void(bool)> callBack) {
  (void)id;
  MyPlayFabManager* manager = MyPlayFabManager::Instance.Get();
  // The routine needs the manager to run on, so without one nothing is queued and callBack is not
  // called.
  if (!manager) {
    engine::Log::Warning("Backup upload: no backend connection in this run");
    return;
  }
  manager->StartRoutine(UploadBackUp(std::move(callBack)));
}

void Sub_FireBase::LoadUser(typeLoadData typeLoad, std::function<void(const std::string&)> callback) {
  MyPlayFabManager* manager = MyPlayFabManager::Instance.Get();
  if (!manager) return;
  manager->GetUserData(false, GetPath(typeLoad), [callback](bool ok, const std::optional<std::string>& text) {
    if (ok && text && callback) callback(*text);
  });
}

void Sub_FireBase::UpNewVersion(const std::string& version) { (void)version; }

void Sub_FireBase::RemoveDataLeaderboardOld() { MyDebug::Log("RemoveDataLeaderboardOld"); }

void Sub_FireBase::UpDataUser() {
  const int mapMax = Data_MapExpStar::GetMapMax();
  std::string line = "UpDataUser map=" + std::to_string(mapMax);
  for (int d = 1; d <= 3; ++d)
    line += " star" + std::to_string(d) + "=" + std::to_string(Data_MapExpStar::TotalStarInTypeMap(d));
  MyDebug::Log(line);
}

bool Sub_FireBase::ReadVersionAnswer(const std::string& text, std::string& version) {
  // With exceptions turned off, malformed text gives a discarded value, which the is_object test
  // then refuses.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("version") || !j["version"].is_string()) return false;
  const std::string& v = j["version"].get_ref<const std::string&>();
  if (v.size() > 32) return false;
  // "1.2.10" passes and "1.2b" is refused. An empty text passes too, and `version` is written only
  // after the whole text has been checked.
  for (char c : v) {
    if (!(c == '.' || (c >= '0' && c <= '9'))) return false;
  }
  version = v;
  return true;
}

void Sub_FireBase::LoadVersion(engine::Component* owner, std::function<void(const std::string&)> callback) {
  if (!owner) return;
  const std::string base = ServerAddress::Known();
  if (base.empty()) return;
  engine::WebOptions options;
  options.timeoutSeconds = MyPlayFabManager::requestTimeoutSeconds;
  options.maxResponseBytes = 16u << 10;
  engine::Web::Get(base + "/api/version", options, engine::ObjectRef(owner), [callback](const engine::WebRequest& r) {
    std::string version;
    if (!r.Succeeded()) {
      engine::Log::Warning("Version check: no answer from the server (" + r.Error() + ")");
      return;
    }
    if (!ReadVersionAnswer(std::string(r.Text()), version)) {
      engine::Log::Warning("Version check: the server's answer is unreadable");
      return;
    }
    if (callback) callback(version);
  });
}

}  // namespace game
