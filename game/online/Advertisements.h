#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/online/GiftAppterWatchVideo.h"

namespace game {

// The ad layer's single component. Only the local stand-in is here so far: its video fill
// is a setting, interstitials are counted, and a rewarded video waits until it is finished.
class Advertisements : public engine::Behaviour {
 public:
  static engine::Handle<Advertisements> Ins;

  // Whether a rewarded video is ready (the stand-in's fill).
  bool isVideoReady = false;
  // The developer flag: battles ignore heart changes and escapes pay as kills.
  bool isTest = false;
  int interstitialsShown = 0;
  // Ads removed for good: no banner or interstitial shows (rewarded videos still do).
  bool isRemoveAds = false;
  // The labelled test banner is up.
  bool isBannerShown = false;
  // The analytics service has finished its start-up check, and it is usable: the game
  // server has answered.
  static inline bool IsFirebaseInitCompleted = false;
  static inline bool IsFirebaseInitSuccess = false;

  // An analytics event of the ad layer, sent only while the analytics service is usable.
  static void LogEvent(const std::string& name);

  void Awake() override;
  void ShowInterstitial();
  void RemoveAds();
  // The stand-in's banner: a labelled test strip; nothing once ads are removed.
  void ShowBanner();
  void HideBanner();
  // Shows an interstitial when the rules allow and calls back when it closes; the local
  // stand-in shows none, so it calls back at once, as it does without an ad layer.
  static void ShowInterstitialStatic(std::function<void()> callBack);
  // Keeps the gift and the callback until the video ends.
  void ShowVideo(const GiftAppterWatchVideo& gift, std::function<void(bool)> callBack);
  bool HasVideoOpen() const { return videoOpen_; }
  const GiftAppterWatchVideo& VideoGift() const { return gift_; }
  // The video ends, watched to the end or not; the callback runs once.
  void FinishVideo(bool watched);
  // The player closes the offer without watching: no callback.
  void CloseVideoOffer();

 private:
  bool videoOpen_ = false;
  GiftAppterWatchVideo gift_;
  std::function<void(bool)> callBack_;
};

}  // namespace game
