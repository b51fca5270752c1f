/*
 * Adapts three ad networks, each behind its own HouseAds::Library, to one show-and-call-back
 * interface. InitializeAds copies the Android ids and creates the library, which Update then
 * ticks. A show stores the caller's callback in a member slot; an event handler later takes it
 * out, empties the slot and calls it, so one show gets at most one answer. Reloading differs:
 * CustomFacebook and CustomAdColony build a fresh ad object after a close and retry failed
 * full-screen loads after a delay, while CustomEngineAds keeps its ad objects and loads them
 * again.
 */
#include "game/online/ads/CustomAdapters.h"

#include "engine/core/Log.h"

namespace game {

namespace {

// Calls a one-time callback and leaves its slot empty; an empty slot is skipped. The slot is
// cleared before the call because the callback may start another show that stores a new callback
// there, and clearing afterwards would wipe it.
template <class F>
void CallOnce(F& slot) {
  if (auto cb = std::move(slot)) {
    slot = nullptr;
    cb();
  }
}

}  // namespace

// ---- CustomFacebook

void CustomFacebook::Update() {
  // There is no library until InitializeAds has found an Android entry.
  if (library_) library_->Tick();
}

// Only the first call that finds an Android entry takes effect. The flag is set after that lookup,
// so a call without such an entry changes nothing and a later one can still succeed. Loading
// starts right after Initialize, without waiting for a callback, and an empty id skips its ad
// kind.
void CustomFacebook::InitializeAds(const std::vector<PlatformSettings>& platformSettings) {
  if (initialized_) return;
  const PlatformSettings* p = AdSettings::AndroidEntry(platformSettings);
  if (!p) return;
  initialized_ = true;
  idBanner = p->idBanner;
  idInterstitial = p->idInterstitial;
  idRewarded = p->idRewarded;
  library_ = std::make_unique<HouseAds::Library>("Facebook");
  library_->Initialize(p->appId, nullptr);
  if (!idInterstitial.empty()) LoadInterstitial();
  if (!idRewarded.empty()) LoadRewarded();
}

// Each ad kind has its own count. With maxRetryCount 1, the first failure raises the count from 0
// to 1 and schedules a load; a second failure finds 1 >= 1 and gives up. A valid load sets the
// count back to 0, so the limit applies to failures in a row.
void CustomFacebook::RetryLater(bool isInterstitial) {
  int& count = isInterstitial ? retryInterstitial : retryRewarded;
  if (count >= maxRetryCount) return;
  ++count;
  Invoke(isInterstitial ? "RetryInterstitial" : "RetryRewarded", kRetrySeconds,
         [this, isInterstitial] { isInterstitial ? LoadInterstitial() : LoadRewarded(); });
}

// Needs library_ and a non-empty id, which InitializeAds checks before the first call. The handler
// is set before Load so that no event of this load can find it missing.
void CustomFacebook::LoadInterstitial() {
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd = library_->Create(HouseAds::Kind::Interstitial, idInterstitial);
  interstitialAd->onEvent = [this](HouseAds::Event e) {
    switch (e) {
      case HouseAds::Event::Loaded:
        // A load that reports success but is not valid uses up a retry, just like a failed one.
        if (interstitialAd->IsValid()) {
          retryInterstitial = 0;
        } else {
          RetryLater(true);
        }
        break;
      case HouseAds::Event::Failed:
        RetryLater(true);
        break;
      case HouseAds::Event::Closed:
      case HouseAds::Event::ScreenDestroyed:
        // The replacement is requested first, so a callback that asks for availability is told
        // about the new ad and not the one just closed.
        LoadInterstitial();
        CallOnce(interstitialClosed);
        break;
      default:
        break;
    }
  };
  interstitialAd->Load();
}

void CustomFacebook::LoadRewarded() {
  if (rewardedVideoAd) rewardedVideoAd->Destroy();
  rewardedVideoAd = library_->Create(HouseAds::Kind::Rewarded, idRewarded);
  rewardedVideoAd->onEvent = [this](HouseAds::Event e) {
    switch (e) {
      case HouseAds::Event::Loaded:
        if (rewardedVideoAd->IsValid()) {
          retryRewarded = 0;
        } else {
          RetryLater(false);
        }
        break;
      case HouseAds::Event::Failed:
        RetryLater(false);
        break;
      // The reward is answered at once and empties the slot. For Rewarded followed by Closed the
      // caller gets a single true; for Closed alone it gets a single false.
      case HouseAds::Event::Rewarded:
        rewarded = true;
        if (auto cb = std::move(completeMethod)) {
          completeMethod = nullptr;
          cb(true);
        }
        break;
      case HouseAds::Event::Closed:
      case HouseAds::Event::ScreenDestroyed: {
        // Taken out before the reload and called after it, so the callback can already start on
        // the next video's state. It is empty here if the reward was reported earlier.
        auto cb = std::move(completeMethod);
        completeMethod = nullptr;
        LoadRewarded();
        if (cb) cb(false);
        break;
      }
      default:
        break;
    }
  };
  rewardedVideoAd->Load();
}

bool CustomFacebook::IsInterstitialAvailable() {
  return interstitialAd && interstitialAd->IsLoaded() && interstitialAd->IsValid();
}
bool CustomFacebook::IsRewardVideoAvailable() {
  return rewardedVideoAd && rewardedVideoAd->IsLoaded() && rewardedVideoAd->IsValid();
}

void CustomFacebook::ShowInterstitial(InterstitialClosed closed) {
  // Tested before the callback is stored, so a refused show cannot replace the callback of one
  // still on screen.
  if (!IsInterstitialAvailable()) return;
  interstitialClosed = std::move(closed);
  interstitialAd->Show();
}

void CustomFacebook::ShowRewardVideo(CompleteMethod complete) {
  if (!IsRewardVideoAvailable()) return;
  completeMethod = std::move(complete);
  rewarded = false;
  rewardedVideoAd->Show();
}

// Without a library or banner id the answer is false before this method returns. Otherwise a new
// view is loaded on every call, and the answer comes with its Loaded or Failed event.
void CustomFacebook::ShowBanner(BannerPosition position, BannerType bannerType, DisplayResult result) {
  bannerUsed = true;
  displayResult = std::move(result);
  if (!library_ || idBanner.empty()) {
    if (auto cb = std::move(displayResult)) {
      displayResult = nullptr;
      cb(false, position, bannerType);
    }
    return;
  }
  if (adView) adView->Destroy();
  adView = library_->Create(HouseAds::Kind::Banner, idBanner);
  adView->position = position;
  adView->size = BannerType::Banner;  // 50 pixels high
  // The requested position and type are captured for the answer. A caller that asks for
  // SmartBanner gets SmartBanner reported back, although the view itself has the fixed Banner
  // size.
  adView->onEvent = [this, position, bannerType](HouseAds::Event e) {
    if (e != HouseAds::Event::Loaded && e != HouseAds::Event::Failed) return;
    // A loaded banner counts as shown only if Show also succeeds.
    const bool shown = e == HouseAds::Event::Loaded && adView->Show();
    if (auto cb = std::move(displayResult)) {
      displayResult = nullptr;
      cb(shown, position, bannerType);
    }
  };
  adView->Load();
}

void CustomFacebook::HideBanner() {
  if (adView) adView->Destroy();
  adView = nullptr;
}

// ---- CustomAdColony

void CustomAdColony::Update() {
  if (library_) library_->Tick();
}

// The ids are copied before they are tested. If all three zones are empty no library is created,
// so Update does nothing and ShowBanner answers false; a single filled zone is enough to go on.
void CustomAdColony::InitializeAds(const std::vector<PlatformSettings>& platformSettings) {
  const PlatformSettings* p = AdSettings::AndroidEntry(platformSettings);
  if (!p) return;
  appId = p->appId;
  zoneBanner = p->idBanner;
  zoneInterstitial = p->idInterstitial;
  zoneRewarded = p->idRewarded;
  if (zoneBanner.empty() && zoneInterstitial.empty() && zoneRewarded.empty()) {
    engine::Log::Error("Please add your IDs in SettingsWindow");
    return;
  }
  library_ = std::make_unique<HouseAds::Library>("AdColony");
  // Requests wait for the library's callback here, unlike in CustomFacebook, which loads straight
  // away.
  library_->Initialize(appId, [this] {
    configured = true;
    RequestInterstitial();
    RequestRewarded();
  });
}

// A failure is retried while the count is below maxRetryCount. A successful load does not reset
// the count, so with a limit of 1 only the first failure leads to another request, even if good
// loads came in between.
void CustomAdColony::RequestInterstitial() {
  if (zoneInterstitial.empty()) return;
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd = library_->Create(HouseAds::Kind::Interstitial, zoneInterstitial);
  interstitialAd->onEvent = [this](HouseAds::Event e) {
    if (e == HouseAds::Event::Failed && retryInterstitial < maxRetryCount) {
      ++retryInterstitial;
      Invoke("RetryInterstitial", kRetrySeconds, [this] { RequestInterstitial(); });
    } else if (e == HouseAds::Event::Closed || e == HouseAds::Event::ScreenDestroyed) {
      // The callback runs before the reload, the reverse of CustomFacebook, so during it
      // interstitialAd is still the closed ad.
      CallOnce(interstitialClosed);
      // A shown ad is spent.
      if (!interstitialAd->IsLoaded()) RequestInterstitial();
    }
  };
  interstitialAd->Load();
}

void CustomAdColony::RequestRewarded() {
  if (zoneRewarded.empty()) return;
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd = library_->Create(HouseAds::Kind::Rewarded, zoneRewarded);
  rewardedAd->onEvent = [this](HouseAds::Event e) {
    if (e == HouseAds::Event::Failed && retryRewarded < maxRetryCount) {
      ++retryRewarded;
      Invoke("RetryRewarded", kRetrySeconds, [this] { RequestRewarded(); });
    } else if (e == HouseAds::Event::Rewarded || e == HouseAds::Event::Closed ||
               e == HouseAds::Event::ScreenDestroyed) {
      // The reward report carries whether the video ran out; a close without one reports
      // no success.
      if (auto cb = std::move(completeMethod)) {
        completeMethod = nullptr;
        cb(e == HouseAds::Event::Rewarded);
      }
      // The reward event only answers; the next video is requested when the shown one closes.
      if (e != HouseAds::Event::Rewarded && !rewardedAd->IsLoaded()) RequestRewarded();
    }
  };
  rewardedAd->Load();
}

bool CustomAdColony::IsInterstitialAvailable() { return interstitialAd && interstitialAd->IsLoaded(); }
bool CustomAdColony::IsRewardVideoAvailable() { return rewardedAd && rewardedAd->IsLoaded(); }

void CustomAdColony::ShowInterstitial(InterstitialClosed closed) {
  if (!IsInterstitialAvailable()) return;
  interstitialClosed = std::move(closed);
  interstitialAd->Show();
}

void CustomAdColony::ShowRewardVideo(CompleteMethod complete) {
  if (!IsRewardVideoAvailable()) return;
  completeMethod = std::move(complete);
  rewardedAd->Show();
}

// Answers the pending banner request, if there is one. Later events for the same view find the
// slot empty and stay silent.
void CustomAdColony::CallDisplay(bool shown, BannerPosition position, BannerType type) {
  if (auto cb = std::move(displayResult)) {
    displayResult = nullptr;
    cb(shown, position, type);
  }
}

void CustomAdColony::ShowBanner(BannerPosition position, BannerType bannerType, DisplayResult result) {
  bannerUsed = true;
  if (bannerView) bannerView->Destroy();
  bannerView = nullptr;
  displayResult = std::move(result);
  // Kept in members because the view's handler reports them after this call has returned.
  position_ = position;
  type_ = bannerType;
  if (zoneBanner.empty() || !library_) {
    CallDisplay(false, position, bannerType);
    return;
  }
  bannerWanted = true;
  bannerView = library_->Create(HouseAds::Kind::Banner, zoneBanner);
  bannerView->position = position;
  bannerView->size = bannerType;
  bannerView->onEvent = [this](HouseAds::Event e) {
    if (e == HouseAds::Event::Loaded) {
      // bannerWanted is false here if HideBanner was called during the load. The view is then
      // dropped without being shown, and the caller is told false.
      if (bannerWanted && bannerView->Show()) {
        CallDisplay(true, position_, type_);
      } else {
        bannerView->Destroy();
        bannerView = nullptr;
        CallDisplay(false, position_, type_);
      }
    } else if (e == HouseAds::Event::Failed) {
      CallDisplay(false, position_, type_);
    }
  };
  bannerView->Load();
}

// A view that is not loading goes at once. One that is loading stays, and the cleared flag makes
// its Loaded handler destroy it.
void CustomAdColony::HideBanner() {
  bannerWanted = false;
  // A view still loading is destroyed when its answer comes.
  if (bannerView && bannerView->state() != HouseAds::Ad::State::Loading) {
    bannerView->Destroy();
    bannerView = nullptr;
  }
}

// ---- CustomEngineAds

void CustomEngineAds::Update() {
  if (library_) library_->Tick();
}

// Creates the ad objects once and keeps them, so the handlers below call Load on the same object
// instead of building a new one.
void CustomEngineAds::InitializeAds(const std::vector<PlatformSettings>& platformSettings) {
  const PlatformSettings* p = AdSettings::AndroidEntry(platformSettings);
  if (!p) return;
  appId = p->appId;
  placementBanner = p->idBanner;
  placementInterstitial = p->idInterstitial;
  placementRewarded = p->idRewarded;
  library_ = std::make_unique<HouseAds::Library>("EngineAds");
  testMode = false;
  library_->Initialize(appId, nullptr);
  // The placements load by themselves and load again after each show.
  auto make = [this](HouseAds::Kind kind, const std::string& id) -> std::shared_ptr<HouseAds::Ad> {
    // An empty placement leaves a null pointer, which the availability checks report as not
    // available.
    if (id.empty()) return nullptr;
    auto ad = library_->Create(kind, id);
    ad->Load();
    return ad;
  };
  interstitialAd = make(HouseAds::Kind::Interstitial, placementInterstitial);
  rewardedAd = make(HouseAds::Kind::Rewarded, placementRewarded);
  bannerAd = make(HouseAds::Kind::Banner, placementBanner);
  if (interstitialAd)
    interstitialAd->onEvent = [this](HouseAds::Event e) {
      if (e != HouseAds::Event::Closed && e != HouseAds::Event::ScreenDestroyed) return;
      interstitialAd->Load();
      CallOnce(interstitialClosed);
    };
  if (rewardedAd)
    rewardedAd->onEvent = [this](HouseAds::Event e) {
      // The outcome is collected during the show and reported at its end: Opened, Rewarded, Closed
      // answers true, while Opened, Closed answers false.
      if (e == HouseAds::Event::Opened) videoRewarded_ = false;
      if (e == HouseAds::Event::Rewarded) videoRewarded_ = true;
      if (e != HouseAds::Event::Closed && e != HouseAds::Event::ScreenDestroyed) return;
      rewardedAd->Load();
      // Finished to the end: watched; skipped or failed: not.
      if (auto cb = std::move(completeMethod)) {
        completeMethod = nullptr;
        cb(videoRewarded_);
      }
    };
  if (bannerAd)
    bannerAd->onEvent = [this](HouseAds::Event e) {
      // Being loaded is not an answer for this network; the caller hears true only once the banner
      // is displayed.
      if (e == HouseAds::Event::Displayed) {
        if (auto cb = std::move(displayResult)) {
          displayResult = nullptr;
          cb(true, position_, type_);
        }
      } else if (e == HouseAds::Event::Failed) {
        bannerAd->Hide();
        if (auto cb = std::move(displayResult)) {
          displayResult = nullptr;
          cb(false, position_, type_);
        }
      }
    };
}

void CustomEngineAds::ShowInterstitial(InterstitialClosed closed) {
  if (!IsInterstitialAvailable()) return;
  interstitialClosed = std::move(closed);
  interstitialAd->Show();
}

void CustomEngineAds::ShowRewardVideo(CompleteMethod complete) {
  if (!IsRewardVideoAvailable()) return;
  completeMethod = std::move(complete);
  videoRewarded_ = false;
  rewardedAd->Show();
}

void CustomEngineAds::ShowBanner(BannerPosition position, BannerType bannerType, DisplayResult result) {
  // Not ready: no answer at all.
  if (!IsBannerAvailable()) return;
  bannerUsed = true;
  position_ = position;
  type_ = bannerType;
  displayResult = std::move(result);
  bannerAd->position = position;
  bannerAd->size = bannerType;
  if (bannerAd->state() == HouseAds::Ad::State::Loading) {
    bannerAd->Show();
  } else if (!bannerAd->Show()) {
    // A refused Show is answered here. After a successful one the slot stays filled until the
    // Displayed or Failed event.
    if (auto cb = std::move(displayResult)) {
      displayResult = nullptr;
      cb(false, position, bannerType);
    }
  }
}

// Hidden and not destroyed, because only InitializeAds creates the banner object and a later
// ShowBanner needs it.
void CustomEngineAds::HideBanner() {
  if (bannerAd) bannerAd->Hide();
}

}  // namespace game
