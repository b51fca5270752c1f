#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/online/GiftAppterWatchVideo.h"

namespace game {

// The game's side of ads: whether a rewarded video may be offered, the watch-video board,
// interstitials and removing ads for good. It lives on the ad layer's object.
class Sub_Ads : public engine::Behaviour {
 public:
  static constexpr const char* kKeyAdsOff = "ShowAdsMorvane3";
  static engine::Handle<Sub_Ads> instan;

  static float timeLastShowVideo;
  static float timeMinShowVideo;
  static bool isShowVideo;
  // The reward of the latest offer, for scripts that answer it.
  static inline GiftAppterWatchVideo lastGift;

  void Awake() override;
  void OnDestroy() override;

  // Unless ads are switched off for good.
  static void ShowInterstitial();
  static bool IsLoadVideoNow();
  // A video may be offered at most once per timeMinShowVideo s of game time: once a check
  // passes, later ones pass too until a video of the watch-video board ends.
  static bool IsLoadVideo();
  // Opens the watch-video board for the gift (or, in a scene without one, plays at once);
  // the callback gets whether the video was watched to its reward, and is not called when
  // the player turns the offer down.
  static void ShowVideoRiwardNow(const GiftAppterWatchVideo& gift, std::function<void(bool)> callBack);
  static void ShowVideoRiward(const GiftAppterWatchVideo& gift, std::function<void(bool)> callBack) {
    ShowVideoRiwardNow(gift, std::move(callBack));
  }
  // Plays a rewarded video now; nothing happens (and nothing is called back) without one.
  void OkShowVideo(std::function<void(bool)> callBack);
  // Ads off for good: the ad layer drops its ads and interstitials are never asked again.
  static void SetNeverShowAds();
  static bool IsNeverShowAds();
};

}  // namespace game
