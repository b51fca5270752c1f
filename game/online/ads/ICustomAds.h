#pragma once

#include <functional>
#include <vector>

#include "game/online/ads/AdSettings.h"

namespace game {

using CompleteMethod = std::function<void(bool watched)>;
using InterstitialClosed = std::function<void()>;
using DisplayResult = std::function<void(bool shown, BannerPosition position, BannerType bannerType)>;

// One ad network as the ad layer sees it. Every callback is called at most once.
class ICustomAds {
 public:
  virtual ~ICustomAds() = default;
  virtual void InitializeAds(const std::vector<PlatformSettings>& platformSettings) = 0;
  virtual bool IsRewardVideoAvailable() = 0;
  virtual void ShowRewardVideo(CompleteMethod completeMethod) = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual void ShowInterstitial(InterstitialClosed interstitialClosed) = 0;
  virtual bool IsBannerAvailable() = 0;
  virtual void ShowBanner(BannerPosition position, BannerType bannerType, DisplayResult displayResult) = 0;
  virtual void HideBanner() = 0;
  virtual void ResetBannerUsage() = 0;
  virtual bool BannerAlreadyUsed() = 0;
  // The qualified class name the analytics events carry.
  virtual const char* QualifiedName() const = 0;
};

}  // namespace game
