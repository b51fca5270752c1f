#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/startup/BundleCache.h"

namespace game {

// The start-up loader: one frame after it starts it hides its download screen and loads
// "StartGame" in the background, then stays for the whole run. It answers map-background
// lookups and carries the bundle download procedure, whose addresses are settings
// ("BundleUrl" + slot, backups "BundleUrlBK" + slot; none by default, so nothing is
// fetched). A download counts only when it arrives whole and reads back as a bundle.
class DownloadAssetBundle : public engine::Behaviour {
 public:
  static engine::Handle<DownloadAssetBundle> instance;

  std::vector<bool> isDownloaded;
  engine::Handle<engine::GameObject> DLC_canvas;
  std::string ShowText;
  engine::Handle<engine::GameObject> internetConnectDialogue;
  std::vector<std::string> urls;
  std::vector<std::string> urlsBK;
  std::vector<int> fail;
  engine::Handle<engine::GameObject> downloadingPanel;
  // Fill amount of the progress bar, 0 to 1.
  float progressSlider = 0.0f;
  int version = 1;
  // One slot per bundle; the scene sets how many.
  std::vector<std::shared_ptr<AssetBundle>> assetBundle;
  std::string downloadingText;
  // Resource path of the default map background.
  std::string bgDefault;
  int countPart = 0;
  bool isFirstDownloadComplete = false;
  bool isPlay = false;

  // Sets the number of bundle slots (scene data); call before the component wakes.
  void SetSlotCount(int count);

  // Resource path of a map background: "map/" + name when the loader has slots and the
  // picture exists, else the default.
  std::string GetSprite(const std::string& name) const;
  void ShowDownLoadAssetBundle();
  void SwapUrl();
  void ClearCache(const std::string& url);
  void ClearAllCache();
  int currentVersion() const;
  void setCurrentVersion(int value);

  void Awake() override;
  void Start() override;

  static constexpr const char* kKeyCurrentVersion = "currentVersionBundle";
  static constexpr const char* kKeyUrl = "BundleUrl";
  static constexpr const char* kKeyUrlBK = "BundleUrlBK";
  static constexpr float kRequestTimeoutSeconds = 60.0f;

 private:
  void StartHandOver();
  engine::Routine HandOver();
  engine::Routine DownloadSlot(int slot, bool backup, float delay);
  void PutBundle(int slot, std::shared_ptr<AssetBundle> bundle);
  void CheckDownloadComplete();
  void ShowDialogue(bool show);
  static std::string CacheNameOfSlot(int slot);
};

}  // namespace game
