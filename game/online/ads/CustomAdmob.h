#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/online/ads/HouseAds.h"
#include "game/online/ads/ICustomAds.h"

namespace game {

// The first network's adapter: daily click caps per ad kind, one reload of a failed video
// per run, the banner view kept and shown again while its placement is unchanged, and every
// result called back on the next frame.
class CustomAdmob : public engine::Behaviour, public ICustomAds {
 public:
  static constexpr const char* kKeyCountClickVideo = "AdmobCountClickVideo";
  static constexpr const char* kKeyCountClickInterstitial = "AdmobCountClickInterstitial";
  static constexpr const char* kKeyCountClickBanner = "AdmobCountClickBanner";
  static constexpr const char* kKeyResetClickAds = "ResetClickAds";

  std::string interstitialId, bannerId, rewardedVideoId;
  std::shared_ptr<HouseAds::Ad> bannerView, interstitial, rewardBasedVideo;
  InterstitialClosed OnInterstitialClosed;
  CompleteMethod OnRewardComplete;
  DisplayResult displayResult;
  bool triggerRewarded = false;
  bool isOpeningVideo = false, isAdFullOpening = false, isOpeningBanner = false;
  int maxClickBanner = 3, maxClickFull = 3, maxClickVideo = 3;
  BannerPosition position = BannerPosition::Bot;
  BannerType bannerType = BannerType::Adaptive;
  bool bannerLoaded = false;
  bool forceReload = false;
  int maxRetryCount = 1;
  int currentRetryRewardedVideo = 0;
  bool bannerUsed = false;

  static int countClickVideo();
  static int countClickInterstitial();
  static int countClickBanner();
  bool CanRequestVideo() const { return countClickVideo() < maxClickVideo; }
  bool CanRequestInterstitial() const { return countClickInterstitial() < maxClickFull; }
  bool CanRequestBanner() const { return countClickBanner() < maxClickBanner; }

  void Update() override;

  void InitializeAds(const std::vector<PlatformSettings>& platformSettings) override;
  bool IsRewardVideoAvailable() override;
  void ShowRewardVideo(CompleteMethod completeMethod) override;
  bool IsInterstitialAvailable() override;
  void ShowInterstitial(InterstitialClosed interstitialClosed) override;
  bool IsBannerAvailable() override { return true; }
  void ShowBanner(BannerPosition position, BannerType bannerType, DisplayResult result) override;
  void HideBanner() override;
  void ResetBannerUsage() override { bannerUsed = false; }
  bool BannerAlreadyUsed() override { return bannerUsed; }
  const char* QualifiedName() const override { return "MyAPI.CustomAdmob"; }

  // Today's date in the device's short form, as the click counts store it.
  static std::string TodayText();

 private:
  void RequestInterstitial();
  void RequestRewardedVideo();
  void OnVideoEvent(HouseAds::Event e);
  void OnInterstitialEvent(HouseAds::Event e);
  void OnBannerEvent(HouseAds::Event e);
  void CallDisplay(bool shown);
  static void AddClick(const char* key);

  std::unique_ptr<HouseAds::Library> library_;
};

}  // namespace game
