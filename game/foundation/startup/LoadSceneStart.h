#pragma once

#include "engine/core/Component.h"

namespace game {

// The start-up questions: is this the first install (the map screen not yet reached), and
// did this install start on the current version. Answered once when the component is
// created; the queries are static.
class LoadSceneStart : public engine::Behaviour {
 public:
  static bool IsFirstInstallApp();
  static void OkFirstInstallApp();
  static int GetFirstInstallApp();
  // Stored at most once per install.
  static void SetIsInstallNewVersion(int isNew);
  static bool GetIsInstallNewVersion();

  void Awake() override;
  // For an animation event or a delayed call of the start-up scene.
  void DelayLoadSceneStart();
  void DelayLoadScenePlay();

  static constexpr const char* kKeyFirstInstall = "FirstInstallApp";
  static constexpr const char* kKeyOnlyOneSetNewVersion = "OnlyOneSetNewVesionaaaaa";
  static constexpr const char* kKeyIsInstallNewVersion = "SetIsInstallNewVersion";
};

}  // namespace game
