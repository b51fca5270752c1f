/*
 * Moves the game on to the StartGame scene one frame after start and, when asked, fills the bundle
 * slots from the cache or the network. ShowDownLoadAssetBundle starts one DownloadSlot routine per
 * slot, and a routine that has to try again starts a delayed successor and ends. PutBundle and
 * CheckDownloadComplete record the arrivals, and isPlay lets the hand-over start only once,
 * whichever path asks first. SetSlotCount has to come before Awake, which sizes the address lists
 * from assetBundle.
 */
#include "game/foundation/startup/DownloadAssetBundle.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/online/FirebaseControll.h"

namespace game {

using engine::Settings;

engine::Handle<DownloadAssetBundle> DownloadAssetBundle::instance;

namespace {
// Every bundle of one build is cached under the same version hash; a new build's version
// clears the cache instead.
constexpr const char* kVersionHash = "1";

void SetShown(const engine::Handle<engine::GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
}  // namespace

// A negative count becomes 0. The address lists are not touched here, so slots added after Awake
// would have no address.
void DownloadAssetBundle::SetSlotCount(int count) {
  size_t n = static_cast<size_t>(std::max(count, 0));
  assetBundle.assign(n, nullptr);
  isDownloaded.assign(n, false);
  fail.assign(n, 0);
}

// Slots count from 0 but names from 1: slot 0 is "mapp1".
std::string DownloadAssetBundle::CacheNameOfSlot(int slot) { return "mapp" + std::to_string(slot + 1); }

void DownloadAssetBundle::Awake() {
  if (!engine::Engine::KeepFirstInstance(instance, this)) return;
  // The addresses are settings: one per slot, empty when not set.
  size_t n = assetBundle.size();
  // Slot 2, for example, reads "BundleUrl2" and "BundleUrlBK2".
  urls.assign(n, "");
  urlsBK.assign(n, "");
  for (size_t i = 0; i < n; ++i) {
    urls[i] = Settings::GetString(kKeyUrl + std::to_string(i), "");
    urlsBK[i] = Settings::GetString(kKeyUrlBK + std::to_string(i), "");
  }
  // Keeps the values SetSlotCount gave and fills up the lists if only assetBundle was sized.
  isDownloaded.resize(n, false);
  fail.resize(n, 0);
}

void DownloadAssetBundle::Start() { StartHandOver(); }

void DownloadAssetBundle::StartHandOver() {
  if (isPlay) return;
  // Set before the routine starts, so a second caller in the same frame is already turned away.
  isPlay = true;
  StartRoutine(HandOver());
}

// Hides the download screen before it asks for the scene, so the screen does not stay up while the
// scene loads.
engine::Routine DownloadAssetBundle::HandOver() {
  co_await engine::NextFrame{};
  SetShown(downloadingPanel, false);
  progressSlider = 0.0f;
  SetShown(DLC_canvas, false);
  ShowText = "Completed!";
  engine::Engine::LoadSceneAsync("StartGame");
}

// The picture comes from the game's own assets, not from a bundle; only the number of slots
// matters here, not whether they are filled.
std::string DownloadAssetBundle::GetSprite(const std::string& name) const {
  if (!assetBundle.empty()) {
    std::string path = "map/" + name;
    if (engine::Assets::Exists(path, engine::AssetType::Image)) return path;
  }
  return bgDefault;
}

// An unset version reads as 1, the default of the version member, so a first run with that default
// clears nothing.
int DownloadAssetBundle::currentVersion() const { return Settings::GetInt(kKeyCurrentVersion, 1); }

void DownloadAssetBundle::setCurrentVersion(int value) { Settings::SetInt(kKeyCurrentVersion, value); }

// A routine still in its delay picks its address from the swapped list; one past it works on its
// own copy.
void DownloadAssetBundle::SwapUrl() { std::swap(urls, urlsBK); }

void DownloadAssetBundle::ClearCache(const std::string& url) { BundleCache::Clear(BundleCache::NameOfUrl(url)); }

void DownloadAssetBundle::ClearAllCache() {
  for (size_t i = 0; i < urls.size(); ++i) {
    ClearCache(urls[i]);
    // Slots are cached under their own names too; clear those, or a new version would
    // still be served the old bundle.
    BundleCache::Clear(CacheNameOfSlot(static_cast<int>(i)));
  }
}

void DownloadAssetBundle::ShowDownLoadAssetBundle() {
  SetShown(DLC_canvas, true);
  for (size_t i = 0; i < assetBundle.size(); ++i) {
    if (!assetBundle[i]) continue;
    isDownloaded[i] = false;
    assetBundle[i].reset();
    MyDebug::Log("Yes Unloaded");
  }
  SetShown(downloadingPanel, true);
  // Has to happen before the slot routines start, since they look in the cache first and would
  // take the old version's bundles.
  if (currentVersion() != version) {
    setCurrentVersion(version);
    ClearAllCache();
  }
  for (size_t i = 0; i < assetBundle.size(); ++i) StartRoutine(DownloadSlot(static_cast<int>(i), false, 0.0f));
}

void DownloadAssetBundle::ShowDialogue(bool show) { SetShown(internetConnectDialogue, show); }

// The slot must be below the slot count; it is not checked here.
void DownloadAssetBundle::PutBundle(int slot, std::shared_ptr<AssetBundle> bundle) {
  assetBundle[static_cast<size_t>(slot)] = std::move(bundle);
  isDownloaded[static_cast<size_t>(slot)] = true;
}

void DownloadAssetBundle::CheckDownloadComplete() {
  // Counted even after the hand-over, so countPart follows every arrival while isPlay only blocks
  // a second scene load.
  ++countPart;
  if (isPlay) return;
  if (isFirstDownloadComplete || countPart == static_cast<int>(urls.size())) StartHandOver();
}

engine::Routine DownloadAssetBundle::DownloadSlot(int slot, bool backup, float delay) {
  std::string slotText = std::to_string(slot);
  FirebaseControll::LogEvent("start_download_" + slotText);
  co_await engine::WaitForSeconds(delay);
  ShowText.clear();
  const std::vector<std::string>& list = backup ? urlsBK : urls;
  // Copied, so that swapping the lists during the waits below cannot change the address of a
  // running download.
  std::string url = static_cast<size_t>(slot) < list.size() ? list[static_cast<size_t>(slot)] : std::string();
  std::string cacheName = CacheNameOfSlot(slot);

  // A bundle already in the cache needs no request.
  if (auto cached = BundleCache::Load(cacheName, kVersionHash)) {
    ShowDialogue(false);
    downloadingText = "Loading . . .";
    PutBundle(slot, std::move(cached));
    CheckDownloadComplete();
    // Raised after the check, so slot 0's own arrival counts only towards the total, and the flag
    // takes effect from the next arrival.
    if (slot == 0) isFirstDownloadComplete = true;
    co_return;
  }
  if (url.empty()) {
    MyDebug::Log("No address for bundle slot " + slotText);
    co_return;
  }

  if (engine::Web::Reachability() == engine::NetworkReachability::NotReachable) {
    // Without a network only the cache could answer, and it had nothing.
    MyDebug::Log("No network for bundle slot " + slotText);
    ShowText = "Connect to Internet for Downloading Game Assets (32 MB)";
    ShowDialogue(true);
    // Waiting for the network is not counted as a failure, so this repeats every 3 seconds until a
    // network is back.
    StartRoutine(DownloadSlot(slot, backup, 3.0f));
    co_return;
  }

  downloadingText = "Loading...";
  engine::WebOptions options;
  options.timeoutSeconds = kRequestTimeoutSeconds;
  std::shared_ptr<engine::WebRequest> request = engine::Web::Get(url, options);
  while (!request->IsDone()) {
    // The slots load side by side but share one bar and one text, so only slot 0 drives them.
    if (slot == 0) {
      progressSlider = std::clamp(request->Progress(), 0.0f, 1.0f);
      char buf[16];
      // The text stops at 99 while the request runs: progress 0.426 shows "43%" and 1.0 shows
      // "99%".
      std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::clamp(progressSlider, 0.0f, 0.99f) * 100.0f));
      downloadingText = std::string(buf) + "%";
    }
    co_await engine::NextFrame{};
  }

  std::shared_ptr<AssetBundle> bundle;
  std::string error;
  if (!request->Succeeded()) {
    error = request->Error().empty() ? std::string("request failed") : request->Error();
  } else {
    bundle = BundleCache::Parse(cacheName, request->Text());
    if (!bundle) error = "the answer is not a bundle";
  }

  if (bundle) {
    // The result is not needed: if the write fails, the bundle is still used from memory and only
    // the cached copy is lacking.
    BundleCache::Store(cacheName, kVersionHash, request->Text());
    PutBundle(slot, std::move(bundle));
    CheckDownloadComplete();
    if (slot == 0) isFirstDownloadComplete = true;
    // Each counted failure moves the slot to the backup list, so a count of 0 means the first
    // address delivered.
    bool first = fail[static_cast<size_t>(slot)] == 0;
    engine::Log::Error((first ? "download_url_complete_=" : "download_bk_complete_=") + slotText);
    FirebaseControll::LogEvent((first ? "download_url_complete_" : "download_bk_complete_") + slotText);
    co_return;
  }

  MyDebug::Log("Bundle slot " + slotText + ": " + error);
  if (engine::Web::Reachability() == engine::NetworkReachability::NotReachable) {
    ShowText = "Connect to Internet for Downloading Game Assets (10 MB)";
    ShowDialogue(true);
    // A network lost during the request is not the address's fault, so the same list is tried
    // again and fail stays as it is.
    StartRoutine(DownloadSlot(slot, backup, 3.0f));
    co_return;
  }
  FirebaseControll::LogEvent("download_fail_" + slotText);
  ShowDialogue(false);
  int& fails = fail[static_cast<size_t>(slot)];
  ++fails;
  // Failures 1 and 2 each start another try from the backup list after a second; the third ends
  // the attempts for this slot.
  if (fails <= 2) {
    engine::Log::Error("Download bk time =" + slotText + "/" + std::to_string(fails));
    StartRoutine(DownloadSlot(slot, true, 1.0f));
  }
}

}  // namespace game
