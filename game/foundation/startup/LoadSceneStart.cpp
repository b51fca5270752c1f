#include "game/foundation/startup/LoadSceneStart.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

using engine::Settings;

bool LoadSceneStart::IsFirstInstallApp() { return GetFirstInstallApp() <= 0; }

void LoadSceneStart::OkFirstInstallApp() {
  int now = GetFirstInstallApp();
  // Only the sign matters; stop short of wrapping around after very many launches.
  if (now < 2147483647) ++now;
  Settings::SetInt(kKeyFirstInstall, now);
}

int LoadSceneStart::GetFirstInstallApp() { return Settings::GetInt(kKeyFirstInstall, 0); }

void LoadSceneStart::SetIsInstallNewVersion(int isNew) {
  if (Settings::GetInt(kKeyOnlyOneSetNewVersion, 0) == 1) return;
  Settings::SetInt(kKeyOnlyOneSetNewVersion, 1);
  Settings::SetInt(kKeyIsInstallNewVersion, isNew);
}

bool LoadSceneStart::GetIsInstallNewVersion() { return Settings::GetInt(kKeyIsInstallNewVersion, 1) == 1; }

void LoadSceneStart::Awake() {
  // An install with map 2 already open has been played before: it leaves the first-install form.
  if (Data_MapExpStar::GetMapMax() > 1 || engine::Application::CompanyName() == "Test") OkFirstInstallApp();
  SetIsInstallNewVersion(GetFirstInstallApp() < 1 ? 1 : 0);
}

void LoadSceneStart::DelayLoadSceneStart() { engine::Engine::LoadScene("StartGame"); }

void LoadSceneStart::DelayLoadScenePlay() {
  engine::Log::Error("DelayLoadScenePlay");
  engine::Engine::LoadScene("PlayGame");
}

}  // namespace game
