#include "game/online/Advertisements.h"

#include "engine/core/Engine.h"

namespace game {

engine::Handle<Advertisements> Advertisements::Ins;

void Advertisements::Awake() {
  if (!engine::Engine::KeepFirstInstance(Ins, this)) return;
}

void Advertisements::ShowInterstitial() { ++interstitialsShown; }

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
