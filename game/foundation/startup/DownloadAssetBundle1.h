#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/startup/BundleCache.h"

namespace game {

// The simpler loader: it starts downloading every bundle as soon as it starts and hands
// over to "StartGame" once all of them are in. Its addresses are the same settings as the
// live loader's ("BundleUrl" + slot). A load that brings no bundle is a failure: it is
// not counted, and the slot tries again after 3 s, three times at most.
class DownloadAssetBundle1 : public engine::Behaviour {
 public:
  static engine::Handle<DownloadAssetBundle1> instance;

  std::vector<bool> isDownloaded;
  engine::Handle<engine::GameObject> DLC_canvas;
  std::string ShowText;
  engine::Handle<engine::GameObject> internetConnectDialogue;
  std::vector<std::string> urls;
  engine::Handle<engine::GameObject> downloadingPanel;
  float progressSlider = 0.0f;
  std::vector<std::shared_ptr<AssetBundle>> assetBundle;
  std::string downloadingText;
  int countPart = 0;

  void SetSlotCount(int count);
  // The asset named name + ".png" in the first loaded bundle that has it.
  std::optional<std::string> GetSprite(const std::string& name) const;
  void ShowDownLoadAssetBundle();
  void ClearCache(const std::string& url);
  void ClearAllCache();

  void Awake() override;
  void Start() override;

  static constexpr int kMaxFailures = 3;

 private:
  engine::Routine DownloadSlot(int slot, float delay);
  engine::Routine HandOver();
  void Retry(int slot, const std::string& text);
  std::vector<int> failures_;
  bool handedOver_ = false;
};

}  // namespace game
