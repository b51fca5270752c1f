/*
 * Stands between the game and Advertisements and decides when ads may be asked for. The ads-off
 * choice is kept in Settings and applied again in Awake. Video offers are paced by static state:
 * IsLoadVideo opens an offer period, and the end of a video played through OkShowVideo closes it
 * and restarts the wait.
 */
#include "game/online/Sub_Ads.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "game/online/Advertisements.h"
#include "game/online/Sub_WatchVideo.h"

namespace game {

engine::Handle<Sub_Ads> Sub_Ads::instan;
// With a minimum gap of 100 this gives -100 + 100 = 0, so the first check passes even at game time
// 0.
float Sub_Ads::timeLastShowVideo = -100.0f;
float Sub_Ads::timeMinShowVideo = 100.0f;
bool Sub_Ads::isShowVideo = false;

void Sub_Ads::Awake() {
  if (!engine::Engine::KeepFirstInstance(instan, this)) return;
  timeLastShowVideo = -100.0f;
  isShowVideo = false;
  lastGift = {};
  if (IsNeverShowAds())
    if (Advertisements* ads = Advertisements::Ins.Get()) ads->RemoveAds();
}

void Sub_Ads::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_Ads::ShowInterstitial() {
  engine::Log::Info("ShowInterstitial1");
  if (IsNeverShowAds()) return;
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->ShowInterstitial(nullptr);
}

void Sub_Ads::SetNeverShowAds() {
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->RemoveAds();
  engine::Settings::SetInt(kKeyAdsOff, 1);
}

bool Sub_Ads::IsNeverShowAds() { return engine::Settings::GetInt(kKeyAdsOff, 0) == 1; }

// Asks about availability alone and leaves the pacing state untouched.
bool Sub_Ads::IsLoadVideoNow() {
  Advertisements* ads = Advertisements::Ins.Get();
  return ads && ads->IsRewardVideoAvailable();
}

bool Sub_Ads::IsLoadVideo() {
  if (!instan) return false;
  const float now = engine::Time::GameTime();
  // After a video ends at 250 s, checks fail until 350 s.
  if (now < timeLastShowVideo + timeMinShowVideo && !isShowVideo) return false;
  // Set before availability is known, so a check that finds no video still opens the period and
  // the next one is not held back.
  isShowVideo = true;
  timeLastShowVideo = now;
  Advertisements* ads = Advertisements::Ins.Get();
  return ads && ads->IsRewardVideoAvailable();
}

void Sub_Ads::ShowVideoRiwardNow(const GiftAppterWatchVideo& gift, std::function<void(bool)> callBack) {
  lastGift = gift;
  if (Sub_WatchVideo* board = Sub_WatchVideo::instan.Get()) {
    board->OnBoard(std::move(callBack), gift);
    // The callback has been moved into the board, so going on would pass an emptied function.
    return;
  }
  if (Sub_Ads* ads = instan.Get()) ads->OkShowVideo(std::move(callBack));
}

void Sub_Ads::OkShowVideo(std::function<void(bool)> callBack) {
  Advertisements* ads = Advertisements::Ins.Get();
  if (!ads) return;
  ads->ShowRewardedVideo([callBack = std::move(callBack)](bool watched) {
    // Runs before the reset, so a check made inside the callback still counts as within the open
    // period.
    if (callBack) callBack(watched);
    isShowVideo = false;
    timeLastShowVideo = engine::Time::GameTime();
  });
}

}  // namespace game
