#include "game/online/Sub_Ads.h"

#include "engine/storage/Settings.h"
#include "game/online/Advertisements.h"

namespace game {

void Sub_Ads::ShowInterstitial() {
  if (engine::Settings::GetInt(kKeyAdsOff, 0) == 1) return;
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->ShowInterstitial();
}

bool Sub_Ads::IsLoadVideoNow() {
  Advertisements* ads = Advertisements::Ins.Get();
  return ads && ads->isVideoReady;
}

void Sub_Ads::ShowVideoRiwardNow(const GiftAppterWatchVideo& gift, std::function<void(bool)> callBack) {
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->ShowVideo(gift, std::move(callBack));
}

}  // namespace game
