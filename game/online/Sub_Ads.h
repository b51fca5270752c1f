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
  // The callback gets whether the video was watched to the end; it is not called when the
  // player turns the offer down.
  static void ShowVideoRiwardNow(const GiftAppterWatchVideo& gift, std::function<void(bool)> callBack);
};

}  // namespace game
