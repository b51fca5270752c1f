/*
 * Starts loading every bundle slot as soon as it wakes up and runs, and moves on to the StartGame
 * scene when the arrivals match the number of addresses. ShowDownLoadAssetBundle empties the slots
 * and starts one DownloadSlot routine for each, which takes its bundle from the cache or the
 * network. Counted failures go through Retry, which starts a delayed successor until the limit is
 * reached. The addresses come from the same settings as those of DownloadAssetBundle, so
 * SetSlotCount must likewise come before Awake.
 */
#include "game/foundation/startup/DownloadAssetBundle1.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/foundation/startup/DownloadAssetBundle.h"
#include "game/foundation/startup/MyDebug.h"

namespace game {

engine::Handle<DownloadAssetBundle1> DownloadAssetBundle1::instance;

namespace {
void SetShown(const engine::Handle<engine::GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
// This loader keeps its bundles without a version: every build shares one entry.
constexpr const char* kNoVersion = "0";
}  // namespace

// A negative count becomes 0. Awake reads the size of assetBundle to know how many addresses to
// load.
void DownloadAssetBundle1::SetSlotCount(int count) {
  size_t n = static_cast<size_t>(std::max(count, 0));
  assetBundle.assign(n, nullptr);
  isDownloaded.assign(n, false);
}

void DownloadAssetBundle1::Awake() {
  // A later copy leaves here, before it reads any address.
  if (!engine::Engine::KeepFirstInstance(instance, this)) return;
  size_t n = assetBundle.size();
  urls.assign(n, "");
  for (size_t i = 0; i < n; ++i)
    urls[i] = engine::Settings::GetString(DownloadAssetBundle::kKeyUrl + std::to_string(i), "");
  isDownloaded.resize(n, false);
  failures_.assign(n, 0);
}

void DownloadAssetBundle1::Start() { ShowDownLoadAssetBundle(); }

// Searches the bundles in slot order and returns the first text stored under the name plus ".png".
// An empty slot or an entry that is not a string is skipped, so a later bundle can still answer.
std::optional<std::string> DownloadAssetBundle1::GetSprite(const std::string& name) const {
  std::string file = name + ".png";
  for (const auto& bundle : assetBundle) {
    if (!bundle) continue;
    auto it = bundle->assets.find(file);
    if (it != bundle->assets.end() && it->is_string()) return it->get<std::string>();
  }
  return std::nullopt;
}

// Removes the whole folder of that name, including a file the other loader may have stored there
// under its own hash.
void DownloadAssetBundle1::ClearCache(const std::string& url) { BundleCache::Clear(BundleCache::NameOfUrl(url)); }

void DownloadAssetBundle1::ClearAllCache() {
  for (const std::string& url : urls) ClearCache(url);
}

void DownloadAssetBundle1::ShowDownLoadAssetBundle() {
  SetShown(DLC_canvas, true);
  for (size_t i = 0; i < assetBundle.size(); ++i) {
    if (!assetBundle[i]) continue;
    isDownloaded[i] = false;
    assetBundle[i].reset();
    MyDebug::Log("Yes Unloaded");
  }
  SetShown(downloadingPanel, true);
  // A new run gives every slot its full number of tries again.
  failures_.assign(assetBundle.size(), 0);
  for (size_t i = 0; i < assetBundle.size(); ++i) StartRoutine(DownloadSlot(static_cast<int>(i), 0.0f));
}

engine::Routine DownloadAssetBundle1::HandOver() {
  co_await engine::NextFrame{};
  SetShown(downloadingPanel, false);
  progressSlider = 0.0f;
  SetShown(DLC_canvas, false);
  ShowText = "Completed!";
  engine::Engine::LoadSceneAsync("StartGame");
}

// Counts the failure first, so the one that reaches kMaxFailures starts no further routine. The
// slot must lie within failures_, which ShowDownLoadAssetBundle sizes before it starts any
// download.
void DownloadAssetBundle1::Retry(int slot, const std::string& text) {
  int& fails = failures_[static_cast<size_t>(slot)];
  if (++fails >= kMaxFailures) {
    engine::Log::Error("Bundle slot " + std::to_string(slot) + " could not be loaded; giving up");
    return;
  }
  ShowText = text;
  SetShown(internetConnectDialogue, true);
  StartRoutine(DownloadSlot(slot, 3.0f));
}

engine::Routine DownloadAssetBundle1::DownloadSlot(int slot, float delay) {
  co_await engine::WaitForSeconds(delay);
  std::string url = static_cast<size_t>(slot) < urls.size() ? urls[static_cast<size_t>(slot)] : std::string();
  // The entry is named after the address here, not the slot: an address ending in "mapp1.bundle"
  // is kept as "mapp1". Its hash differs from that of DownloadAssetBundle, so equal names still
  // lead to separate files.
  std::string cacheName = BundleCache::NameOfUrl(url);
  bool online = engine::Web::Reachability() != engine::NetworkReachability::NotReachable;

  // Without an address there is no cache name either, so the lookup is skipped.
  std::shared_ptr<AssetBundle> bundle = url.empty() ? nullptr : BundleCache::Load(cacheName, kNoVersion);
  if (!bundle && url.empty()) {
    MyDebug::Log("No address for bundle slot " + std::to_string(slot));
    co_return;
  }
  // The cache has been tried by now, so a cached bundle loads offline. Being offline before a
  // request starts counts towards the limit in Retry.
  if (!bundle && !online) {
    Retry(slot, "Connect to Internet for Downloading Game Assets");
    co_return;
  }
  if (!bundle) {
    downloadingText = "Loading. . .";
    engine::WebOptions options;
    options.timeoutSeconds = DownloadAssetBundle::kRequestTimeoutSeconds;
    std::shared_ptr<engine::WebRequest> request = engine::Web::Get(url, options);
    while (!request->IsDone()) {
      // Checked every frame, so a lost network ends the wait at once and not only at the request's
      // timeout. The successor is started directly, without Retry, and so uses up no try.
      if (engine::Web::Reachability() == engine::NetworkReachability::NotReachable) {
        // The running load is abandoned; a lost network is not the bundle's fault.
        request->Dispose();
        ShowText = "Connect to Internet for Downloading Game Assets (32 MB)";
        SetShown(internetConnectDialogue, true);
        StartRoutine(DownloadSlot(slot, 3.0f));
        co_return;
      }
      SetShown(internetConnectDialogue, false);
      if (slot == 0) {
        progressSlider = std::clamp(request->Progress(), 0.0f, 1.0f);
        char buf[16];
        // Rounded to whole percent and held at 99 until the request is done, so 0.995 still shows
        // "99%".
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::clamp(progressSlider, 0.0f, 0.99f) * 100.0f));
        downloadingText = std::string(buf) + "%";
      }
      co_await engine::NextFrame{};
    }
    // A finished request is not enough: the body must also parse, or the slot is retried like a
    // failed one.
    if (request->Succeeded()) bundle = BundleCache::Parse(cacheName, request->Text());
    if (!bundle) {
      MyDebug::Log("Bundle slot " + std::to_string(slot) + ": " +
                   (request->Succeeded() ? std::string("the answer is not a bundle") : request->Error()));
      Retry(slot, "Connect to Internet for Downloading Game Assets (32 MB)");
      co_return;
    }
    // Reached only with a parsed bundle, which keeps unreadable bodies out of the cache.
    BundleCache::Store(cacheName, kNoVersion, request->Text());
  }

  MyDebug::Log("Download complete=" + std::to_string(slot));
  SetShown(internetConnectDialogue, false);
  downloadingText = "Loading . . .";
  assetBundle[static_cast<size_t>(slot)] = std::move(bundle);
  isDownloaded[static_cast<size_t>(slot)] = true;
  ++countPart;
  // With three slots the third arrival starts the hand-over. handedOver_ is set before the routine
  // starts, so the scene is requested only once.
  if (!handedOver_ && countPart == static_cast<int>(urls.size())) {
    handedOver_ = true;
    StartRoutine(HandOver());
  }
}

}  // namespace game
