#include "game/online/Sub_Ads.h"

#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "game/online/Advertisements.h"

namespace game {

void Sub_Ads::ShowInterstitial() {
  if (engine::Settings::GetInt(kKeyAdsOff, 0) == 1) return;
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->ShowInterstitial();
}

void Sub_Ads::SetNeverShowAds() {
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->RemoveAds();
  engine::Settings::SetInt(kKeyAdsOff, 1);
}

bool Sub_Ads::IsNeverShowAds() { return engine::Settings::GetInt(kKeyAdsOff, 0) == 1; }

bool Sub_Ads::IsLoadVideoNow() {
  Advertisements* ads = Advertisements::Ins.Get();
  return ads && ads->isVideoReady;
}

float Sub_Ads::timeLastShowVideo = -100.0f;
float Sub_Ads::timeMinShowVideo = 100.0f;
bool Sub_Ads::isShowVideo = false;

bool Sub_Ads::IsLoadVideo() {
  Advertisements* ads = Advertisements::Ins.Get();
  if (!ads) return false;
  const float now = engine::Time::GameTime();
  if (now < timeLastShowVideo + timeMinShowVideo && !isShowVideo) return false;
  isShowVideo = true;
  timeLastShowVideo = now;
  return ads->isVideoReady;
}

void Sub_Ads::ShowVideoRiwardNow(const GiftAppterWatchVideo& gift, std::function<void(bool)> callBack) {
  Advertisements* ads = Advertisements::Ins.Get();
  if (!ads) return;
  ads->ShowVideo(gift, [callBack = std::move(callBack)](bool watched) {
    isShowVideo = false;
    timeLastShowVideo = engine::Time::GameTime();
    if (callBack) callBack(watched);
  });
}

}  // namespace game
