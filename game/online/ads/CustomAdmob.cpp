/*
 * Runs one ad network with a daily limit on clicks, kept in the settings store so that it survives
 * a restart. InitializeAds clears outdated counts and starts the library, whose callback makes the
 * first requests. Library events then drive everything: they count clicks, request the next ad and
 * answer the stored callbacks. Interstitial and video answers are put off to the next frame, while
 * banner answers are given directly from the call or event that settles them.
 */
#include "game/online/ads/CustomAdmob.h"

#include "engine/codecs/DateText.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Settings.h"

namespace game {

int CustomAdmob::countClickVideo() { return engine::Settings::GetInt(kKeyCountClickVideo, 0); }
int CustomAdmob::countClickInterstitial() { return engine::Settings::GetInt(kKeyCountClickInterstitial, 0); }
int CustomAdmob::countClickBanner() { return engine::Settings::GetInt(kKeyCountClickBanner, 0); }

std::string CustomAdmob::TodayText() { return engine::DateText::FormatDayMonthYear(engine::Clock::NowLocal()); }

// Adds one to a stored count; a key that has never been written counts from 0.
void CustomAdmob::AddClick(const char* key) { engine::Settings::SetInt(key, engine::Settings::GetInt(key, 0) + 1); }

void CustomAdmob::Update() {
  if (library_) library_->Tick();
}

void CustomAdmob::InitializeAds(const std::vector<PlatformSettings>& platformSettings) {
  const std::string today = TodayText();
  // A missing date reads as a fallback that is no date, so a first run resets the counts too. The
  // reset comes before the platform lookup and therefore happens even without an Android entry.
  if (engine::Settings::GetString(kKeyResetClickAds, "aaa") != today) {
    engine::Settings::SetInt(kKeyCountClickVideo, 0);
    engine::Settings::SetInt(kKeyCountClickInterstitial, 0);
    engine::Settings::SetInt(kKeyCountClickBanner, 0);
    engine::Settings::SetString(kKeyResetClickAds, today);
  }
  const PlatformSettings* p = AdSettings::AndroidEntry(platformSettings);
  if (!p) return;
  interstitialId = p->idInterstitial;
  bannerId = p->idBanner;
  rewardedVideoId = p->idRewarded;
  library_ = std::make_unique<HouseAds::Library>("Admob");
  // The video object and its handler must exist before Initialize, because the callback below
  // reaches RequestRewardedVideo, which uses the pointer without a null test.
  rewardBasedVideo = library_->Create(HouseAds::Kind::Rewarded, rewardedVideoId);
  rewardBasedVideo->onEvent = [this](HouseAds::Event e) { OnVideoEvent(e); };
  library_->Initialize(p->appId, [this] {
    if (!rewardedVideoId.empty()) RequestRewardedVideo();
    if (!interstitialId.empty()) RequestInterstitial();
  });
}

void CustomAdmob::RequestInterstitial() {
  // With a limit of 3, counts 0 to 2 still allow a request and 3 stops it. An ad that is already
  // loaded can still be shown.
  if (countClickInterstitial() >= maxClickFull) return;
  // A loaded ad is kept; anything else is destroyed and replaced by a new object.
  if (interstitial && interstitial->IsLoaded()) return;
  if (interstitial) interstitial->Destroy();
  interstitial = library_->Create(HouseAds::Kind::Interstitial, interstitialId);
  interstitial->onEvent = [this](HouseAds::Event e) { OnInterstitialEvent(e); };
  interstitial->Load();
}

void CustomAdmob::RequestRewardedVideo() {
  if (countClickVideo() >= maxClickVideo) return;
  if (!rewardBasedVideo->IsLoaded()) rewardBasedVideo->Load();
}

bool CustomAdmob::IsRewardVideoAvailable() { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }
bool CustomAdmob::IsInterstitialAvailable() { return interstitial && interstitial->IsLoaded(); }

void CustomAdmob::ShowInterstitial(InterstitialClosed interstitialClosed) {
  OnInterstitialClosed = std::move(interstitialClosed);
  // If nothing can be shown, the callback still runs on the next frame, so a caller waiting to
  // continue is not left hanging. After a successful show the closing event calls it instead.
  if (!interstitial || !interstitial->IsLoaded() || !interstitial->Show()) {
    InvokeNextFrame([this] {
      if (auto cb = std::move(OnInterstitialClosed)) {
        OnInterstitialClosed = nullptr;
        cb();
      }
    });
  }
}

void CustomAdmob::OnInterstitialEvent(HouseAds::Event e) {
  switch (e) {
    case HouseAds::Event::Opened:
      isAdFullOpening = true;
      break;
    case HouseAds::Event::LeftApp:
      // Leaving the app counts as a click only while the interstitial is open.
      if (isAdFullOpening) AddClick(kKeyCountClickInterstitial);
      break;
    case HouseAds::Event::Closed:
    case HouseAds::Event::ScreenDestroyed:
      isAdFullOpening = false;
      RequestInterstitial();
      InvokeNextFrame([this] {
        // The slot is tested when the frame comes, so if both closing events arrive, the second
        // queued call finds it empty and does nothing.
        if (auto cb = std::move(OnInterstitialClosed)) {
          OnInterstitialClosed = nullptr;
          cb();
        }
      });
      break;
    default:
      // A failed interstitial is not loaded again: this network offers none for the run.
      break;
  }
}

void CustomAdmob::ShowRewardVideo(CompleteMethod completeMethod) {
  OnRewardComplete = std::move(completeMethod);
  // Marks a show whose reward has not come yet; the closing event reads it to decide whether to
  // answer false.
  triggerRewarded = true;
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
}

void CustomAdmob::OnVideoEvent(HouseAds::Event e) {
  auto answer = [this](bool watched) {
    // The result is captured by value because this handler has returned by the time the next frame
    // runs the call.
    InvokeNextFrame([this, watched] {
      if (auto cb = std::move(OnRewardComplete)) {
        OnRewardComplete = nullptr;
        cb(watched);
      }
    });
  };
  switch (e) {
    case HouseAds::Event::Failed:
      if (currentRetryRewardedVideo < maxRetryCount) {
        ++currentRetryRewardedVideo;
        rewardBasedVideo->Load();
      }
      break;
    case HouseAds::Event::Opened:
      isOpeningVideo = true;
      break;
    case HouseAds::Event::Rewarded:
      // Cleared so that the Closed event that follows does not answer again: Rewarded then Closed
      // gives one true, Closed alone gives one false.
      triggerRewarded = false;
      isOpeningVideo = false;
      RequestRewardedVideo();
      answer(true);
      break;
    case HouseAds::Event::Closed:
    case HouseAds::Event::ScreenDestroyed:
      isOpeningVideo = false;
      RequestRewardedVideo();
      if (triggerRewarded) {
        triggerRewarded = false;
        answer(false);
      }
      break;
    case HouseAds::Event::LeftApp:
      if (isOpeningVideo) AddClick(kKeyCountClickVideo);
      break;
    default:
      break;
  }
}

void CustomAdmob::CallDisplay(bool shown) {
  if (auto cb = std::move(displayResult)) {
    displayResult = nullptr;
    cb(shown, position, bannerType);
  }
}

void CustomAdmob::ShowBanner(BannerPosition pos, BannerType type, DisplayResult result) {
  bannerUsed = true;
  bannerLoaded = false;
  displayResult = std::move(result);
  if (bannerId.empty() || !library_) {
    CallDisplay(false);
    return;
  }
  // Compared before the members are overwritten below, since they still describe the existing
  // view. An unchanged placement is shown again without a load and answered at once.
  if (bannerView && position == pos && bannerType == type && !forceReload) {
    bannerView->Show();
    bannerLoaded = true;
    CallDisplay(true);
    return;
  }
  if (bannerView) bannerView->Destroy();
  position = pos;
  bannerType = type;
  bannerView = library_->Create(HouseAds::Kind::Banner, bannerId);
  bannerView->position = pos;
  bannerView->size = type;
  bannerView->onEvent = [this](HouseAds::Event e) { OnBannerEvent(e); };
  bannerView->Load();
}

void CustomAdmob::OnBannerEvent(HouseAds::Event e) {
  switch (e) {
    case HouseAds::Event::Loaded:
      bannerLoaded = true;
      forceReload = false;
      bannerView->Show();
      CallDisplay(true);
      break;
    case HouseAds::Event::Failed:
      bannerView->Destroy();
      // The view must be dropped: the reuse test in ShowBanner checks the pointer and placement,
      // not whether the load succeeded.
      bannerView = nullptr;
      bannerLoaded = false;
      CallDisplay(false);
      break;
    case HouseAds::Event::Opened:
    case HouseAds::Event::Displayed:
      isOpeningBanner = true;
      break;
    case HouseAds::Event::LeftApp:
      if (isOpeningBanner) {
        AddClick(kKeyCountClickBanner);
        // The stored count already includes this click, so with a limit of 3 the third click of
        // the day hides the banner.
        if (countClickBanner() >= maxClickBanner) HideBanner();
      }
      break;
    default:
      break;
  }
}

// A loaded view is only hidden, so ShowBanner can bring it back. One still loading is destroyed
// and its caller told false, and forceReload makes the next request load anew; a later Loaded
// event clears that flag.
void CustomAdmob::HideBanner() {
  if (!bannerView) return;
  if (bannerLoaded) {
    bannerView->Hide();
    forceReload = false;
  } else {
    bannerView->Destroy();
    bannerView = nullptr;
    CallDisplay(false);
    forceReload = true;
  }
}

}  // namespace game
