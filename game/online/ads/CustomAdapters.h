/*
 * Declares one adapter per ad network, each both an engine behaviour ticked through Update and an
 * ICustomAds that callers can use without knowing the network. Three of them hold a
 * HouseAds::Library, the ad objects made from it and one callback slot per ad kind, filled by a
 * show and emptied by the event that answers it. InitializeAds has to come first, since the
 * library pointer is null until then. The remaining adapters are stubs that accept calls and do
 * nothing.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/online/ads/HouseAds.h"
#include "game/online/ads/ICustomAds.h"

namespace game {

// The social network's audience network: a failed or invalid load is tried again once after
// 30 s; a show with nothing loaded does nothing and calls nothing back.
class CustomFacebook : public engine::Behaviour, public ICustomAds {
 public:
  static constexpr float kRetrySeconds = 30.0f;
  // Retries allowed after failed loads, counted separately for interstitials and rewarded videos.
  // Banners are not retried.
  int maxRetryCount = 1;
  int retryInterstitial = 0, retryRewarded = 0;
  std::string idBanner, idInterstitial, idRewarded;
  // Null until the first load or banner request, so the availability checks test the pointer
  // first.
  std::shared_ptr<HouseAds::Ad> interstitialAd, rewardedVideoAd, adView;
  // One slot per ad kind: a show fills it, and the answering event empties it before calling.
  InterstitialClosed interstitialClosed;
  CompleteMethod completeMethod;
  DisplayResult displayResult;
  bool bannerUsed = false;
  bool rewarded = false;

  void Update() override;
  void InitializeAds(const std::vector<PlatformSettings>& platformSettings) override;
  bool IsRewardVideoAvailable() override;
  void ShowRewardVideo(CompleteMethod complete) override;
  bool IsInterstitialAvailable() override;
  void ShowInterstitial(InterstitialClosed closed) override;
  // Banners are not loaded ahead, so there is nothing to test; whether one appears is reported
  // through DisplayResult.
  bool IsBannerAvailable() override { return true; }
  void ShowBanner(BannerPosition position, BannerType bannerType, DisplayResult result) override;
  void HideBanner() override;
  // Clears only the mark that a banner was requested; a visible banner stays as it is. ShowBanner
  // sets the mark even when the banner then fails.
  void ResetBannerUsage() override { bannerUsed = false; }
  bool BannerAlreadyUsed() override { return bannerUsed; }
  const char* QualifiedName() const override { return "CustomFacebook"; }

 private:
  void LoadInterstitial();
  void LoadRewarded();
  // Passing true retries the interstitial, false the rewarded video.
  void RetryLater(bool interstitial);
  // Set once an Android entry has been accepted; from then on InitializeAds returns at once.
  bool initialized_ = false;
  std::unique_ptr<HouseAds::Library> library_;
};

// The network configured by zones: ads expire, a failed zone is asked again once after 30 s.
class CustomAdColony : public engine::Behaviour, public ICustomAds {
 public:
  static constexpr float kRetrySeconds = 30.0f;
  static constexpr int reloadTime = 20;  // kept with the network's settings; unused
  int maxRetryCount = 1;
  // Raised on each retry and not set back by a good load, so the limit covers the adapter's whole
  // life.
  int retryInterstitial = 0, retryRewarded = 0;
  std::string appId, zoneBanner, zoneInterstitial, zoneRewarded;
  std::shared_ptr<HouseAds::Ad> interstitialAd, rewardedAd, bannerView;
  InterstitialClosed interstitialClosed;
  CompleteMethod completeMethod;
  DisplayResult displayResult;
  bool bannerUsed = false;
  // Tells a finishing load whether its banner is still wanted: ShowBanner sets it and HideBanner
  // clears it.
  bool bannerWanted = false;
  bool configured = false;

  void Update() override;
  void InitializeAds(const std::vector<PlatformSettings>& platformSettings) override;
  bool IsRewardVideoAvailable() override;
  void ShowRewardVideo(CompleteMethod complete) override;
  bool IsInterstitialAvailable() override;
  void ShowInterstitial(InterstitialClosed closed) override;
  // Always true because the view is created on request; an empty zone is reported as false through
  // DisplayResult.
  bool IsBannerAvailable() override { return true; }
  void ShowBanner(BannerPosition position, BannerType bannerType, DisplayResult result) override;
  void HideBanner() override;
  void ResetBannerUsage() override { bannerUsed = false; }
  bool BannerAlreadyUsed() override { return bannerUsed; }
  const char* QualifiedName() const override { return "CustomAdColony"; }

 private:
  void RequestInterstitial();
  void RequestRewarded();
  void CallDisplay(bool shown, BannerPosition position, BannerType type);
  std::unique_ptr<HouseAds::Library> library_;
  // Placement of the latest banner request, handed back with its answer, which may come long after
  // ShowBanner returned.
  BannerPosition position_ = BannerPosition::Bot;
  BannerType type_ = BannerType::Adaptive;
};

// The engine maker's network: placements load by themselves and report how a show finished.
class CustomEngineAds : public engine::Behaviour, public ICustomAds {
 public:
  std::string appId, placementBanner, placementInterstitial, placementRewarded;
  // Created in InitializeAds for the placements that have an id and reused for every show; the
  // others stay null.
  std::shared_ptr<HouseAds::Ad> interstitialAd, rewardedAd, bannerAd;
  InterstitialClosed interstitialClosed;
  CompleteMethod completeMethod;
  DisplayResult displayResult;
  bool bannerUsed = false;
  bool testMode = false;

  void Update() override;
  void InitializeAds(const std::vector<PlatformSettings>& platformSettings) override;
  bool IsRewardVideoAvailable() override { return rewardedAd && rewardedAd->IsLoaded(); }
  void ShowRewardVideo(CompleteMethod complete) override;
  bool IsInterstitialAvailable() override { return interstitialAd && interstitialAd->IsLoaded(); }
  void ShowInterstitial(InterstitialClosed closed) override;
  // Here the banner is loaded ahead, so this can be false, and ShowBanner then returns without
  // calling back or marking the banner as used.
  bool IsBannerAvailable() override { return bannerAd && bannerAd->IsLoaded(); }
  void ShowBanner(BannerPosition position, BannerType bannerType, DisplayResult result) override;
  void HideBanner() override;
  void ResetBannerUsage() override { bannerUsed = false; }
  bool BannerAlreadyUsed() override { return bannerUsed; }
  const char* QualifiedName() const override { return "CustomEngineAds"; }

 private:
  std::unique_ptr<HouseAds::Library> library_;
  // Whether the current video has earned its reward. Cleared when a show starts or opens, set by
  // the reward event and read on closing.
  bool videoRewarded_ = false;
  BannerPosition position_ = BannerPosition::Bot;
  BannerType type_ = BannerType::Adaptive;
};

// A network the game carries but does not use: nothing is ever available.
class CustomIronsource : public engine::Behaviour, public ICustomAds {
 public:
  // Stays false in this class, because its ShowBanner is empty and does not set it.
  bool bannerUsed = false;
  void InitializeAds(const std::vector<PlatformSettings>&) override {}
  bool IsRewardVideoAvailable() override { return false; }
  // The callback is dropped without being called, so a caller must check availability first and
  // not wait for an answer.
  void ShowRewardVideo(CompleteMethod) override {}
  bool IsInterstitialAvailable() override { return false; }
  void ShowInterstitial(InterstitialClosed) override {}
  bool IsBannerAvailable() override { return false; }
  void ShowBanner(BannerPosition, BannerType, DisplayResult) override {}
  void HideBanner() override {}
  void ResetBannerUsage() override { bannerUsed = false; }
  bool BannerAlreadyUsed() override { return bannerUsed; }
  const char* QualifiedName() const override { return "MyAPI.CustomIronsource"; }
};

// Networks without an implementation; the ad layer never sets them up.
class CustomAppLovin : public CustomIronsource {
 public:
  const char* QualifiedName() const override { return "CustomAppLovin"; }
};
class CustomMoPub : public CustomIronsource {
 public:
  const char* QualifiedName() const override { return "CustomMoPub"; }
};

}  // namespace game
