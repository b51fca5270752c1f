#include "game/online/Advertisements.h"

#include "engine/core/Engine.h"
#include "game/online/Sub_Ads.h"
#include "game/online/FirebaseControll.h"

namespace game {

engine::Handle<Advertisements> Advertisements::Ins;

void Advertisements::Awake() {
  if (!engine::Engine::KeepFirstInstance(Ins, this)) return;
  // Ads removed on an earlier run stay removed.
  if (Sub_Ads::IsNeverShowAds()) RemoveAds();
}

void Advertisements::ShowInterstitial() {
  if (!isRemoveAds) ++interstitialsShown;
}

void Advertisements::RemoveAds() {
  isRemoveAds = true;
  HideBanner();
}

void Advertisements::ShowBanner() {
  if (!isRemoveAds) isBannerShown = true;
}

void Advertisements::HideBanner() { isBannerShown = false; }

void Advertisements::LogEvent(const std::string& name) {
  if (IsFirebaseInitSuccess) FirebaseControll::LogEvent(name);
}

void Advertisements::ShowInterstitialStatic(std::function<void()> callBack) {
  if (Advertisements* ads = Ins.Get()) ads->ShowInterstitial();
  if (callBack) callBack();
}

void Advertisements::ShowVideo(const GiftAppterWatchVideo& gift, std::function<void(bool)> callBack) {
  videoOpen_ = true;
  gift_ = gift;
  callBack_ = std::move(callBack);
}

void Advertisements::FinishVideo(bool watched) {
  if (!videoOpen_) return;
  videoOpen_ = false;
  auto cb = std::move(callBack_);
  callBack_ = nullptr;
  if (cb) cb(watched);
}

void Advertisements::CloseVideoOffer() {
  videoOpen_ = false;
  callBack_ = nullptr;
}

}  // namespace game
