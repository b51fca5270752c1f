#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/online/GiftAppterWatchVideo.h"
#include "game/online/ads/AdSettings.h"
#include "game/online/ads/ICustomAds.h"

namespace game {

// One network in use: its adapter lives on the ad layer's own object.
struct Advertiser {
  SupportedAdvertisers typeAds = SupportedAdvertisers::Admob;
  engine::Handle<engine::Behaviour> component;
  ICustomAds* advertiserScript = nullptr;  // the adapter behind `component`; read only while it lives
  std::vector<PlatformSettings> platformSettings;

  ICustomAds* Script() const { return component ? advertiserScript : nullptr; }
};

// The ad layer: which networks serve, in which order (from the game's server, with the
// built-in file as fallback), and the banners, interstitials and rewarded videos they show.
class Advertisements : public engine::Behaviour {
 public:
  static engine::Handle<Advertisements> Ins;
  static constexpr const char* KeyRemoteAds = "APIInfo";
  static constexpr const char* kKeyRemoveAds = "RemoveAds";
  static constexpr int REMOVE_ADS = 1;
  static constexpr float kRemoteTimeoutSeconds = 4.0f;
  // The built-in settings, a documented file of the game's data.
  static constexpr const char* kBuiltInSettings = "online/AdSettings";

  AdSettings adSettings;
  AdSettings adSettingsCurrent;
  std::vector<Advertiser> allAdvertisers, bannerAdvertisers, interstitialAdvertisers, rewardedAdvertisers;
  // The analytics service has finished its start-up check, and it is usable.
  static inline bool IsFirebaseInitCompleted = false;
  static inline bool IsFirebaseInitSuccess = false;
  // Engine remote settings: 0 waiting, 1 timed out, 2 answered.
  int fetchedEngineStatus = 0;
  float lastTimeShowInterstitial = 0.0f;
  bool bannerStart = false;
  bool enableLog = true;
  bool hideBanners = false;
  bool isBannerOnScreen = false;
  // The networks have been set up (once per run).
  bool isSetUp = false;

  // The test fill of the house network (setting "TestVideoFill"): every ad kind fills with
  // a labelled test ad even when no other game is known.
  bool isVideoReady = false;
  // The developer flag: the "TEST MODE" strip shows; battles ignore heart changes, escapes
  // pay battle money only and nothing of the battle is kept.
  bool isTest = false;
  // Interstitial requests that reached the layer while ads were on.
  int interstitialsShown = 0;

  // An analytics event of the ad layer, sent only while the analytics service is usable.
  static void LogEvent(const std::string& name);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowInterstitial(InterstitialClosed interstitialClosed = nullptr);
  void ShowRewardedVideo(CompleteMethod completeMethod);
  bool IsRewardVideoAvailable();
  bool IsInterstitialAvailable();
  bool IsBannerAvailable();
  void ShowBanner(BannerPosition position = BannerPosition::Bot, BannerType bannerType = BannerType::Adaptive,
                  SupportedAdvertisers typeAds = SupportedAdvertisers::Facebook);
  void HideBanner();
  void RemoveAds();
  static bool CanShowAds();
  void ShowBannerInGame() {}
  void HideBannerInGame() {}
  static bool IsAndroid() { return true; }
  static bool IsIOS() { return false; }

  // Shows an interstitial when the rules allow and calls back when it has closed (at once
  // without an ad layer).
  static void ShowInterstitialStatic(std::function<void()> callBack);

  // Scripts' view of a rewarded video: the watch-video offer or a house video is open.
  bool HasVideoOpen() const;
  const GiftAppterWatchVideo& VideoGift() const;
  // Scripts answer the open offer: the player confirms and the house video runs out
  // (watched) or is closed early.
  void FinishVideo(bool watched);
  // The player closes the offer without watching: no callback.
  void CloseVideoOffer();

 private:
  void OnEngineSettings();
  engine::Routine WaitForSettings();
  void SetUpNetworks();
  ICustomAds* Choose(SupportedAdTypes kind, const std::vector<Advertiser>& list);
  void LoadBannerByOrder(BannerPosition position, BannerType bannerType);
  void OnBannerResult(bool shown, BannerPosition position, BannerType bannerType);
};

}  // namespace game
