#pragma once

#include <functional>

#include "game/online/GiftAppterWatchVideo.h"

namespace game {

// The ad layer's access point; every call does nothing when the ad layer is missing.
class Sub_Ads {
 public:
  static constexpr const char* kKeyAdsOff = "ShowAdsMorvane3";

  // Unless ads are switched off for good.
  static void ShowInterstitial();
  static bool IsLoadVideoNow();
  // A video may be offered at most once per timeMinShowVideo s of game time: once a check
  // passes, later ones pass too until a rewarded video ends.
  static bool IsLoadVideo();

  static float timeLastShowVideo;
  static float timeMinShowVideo;
  static bool isShowVideo;
  // The callback gets whether the video was watched to the end; it is not called when the
  // player turns the offer down.
  static void ShowVideoRiwardNow(const GiftAppterWatchVideo& gift, std::function<void(bool)> callBack);
  static void ShowVideoRiward(const GiftAppterWatchVideo& gift, std::function<void(bool)> callBack) {
    ShowVideoRiwardNow(gift, std::move(callBack));
  }
  // Ads off for good: the ad layer drops its ads and interstitials are never asked again.
  static void SetNeverShowAds();
  static bool IsNeverShowAds();
};

}  // namespace game
