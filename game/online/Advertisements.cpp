/*
 * Chooses the ad networks' settings, sets the networks up once and passes each request for an ad
 * to one of them. Awake reads the built-in settings; Start then asks two remote sources at the
 * same time. The engine's settings win if they arrive and parse in time, otherwise WaitForSettings
 * uses the remote configuration, and both paths lead to SetUpNetworks. From then on requests walk
 * the lists in the order of the settings, and results of banners come back through OnBannerResult,
 * which tries the next network on failure. fetchedEngineStatus steers the start: 0 is waiting, 1
 * timed out, 2 answered.
 */
#include "game/online/Advertisements.h"

#include "engine/assets/Assets.h"
#include "engine/codecs/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "game/online/FirebaseControll.h"
#include "game/online/Sub_Ads.h"
#include "game/online/Sub_WatchVideo.h"
#include "game/online/ads/CustomAdapters.h"
#include "game/online/ads/CustomAdmob.h"
#include "game/online/ads/HouseAds.h"
#include "game/online/ads/RemoteSettings.h"
#include "game/online/web/ServerAddress.h"

namespace game {

engine::Handle<Advertisements> Advertisements::Ins;

namespace {

// T has to be both an engine component and an ICustomAds. The record keeps a handle beside the
// interface pointer, because the bare pointer cannot tell when the component is destroyed.
template <class T>
Advertiser AddAdapter(engine::GameObject* obj, SupportedAdvertisers type, const AdvertiserSettings& s) {
  T* adapter = obj->AddComponent<T>();
  Advertiser a;
  a.typeAds = type;
  a.component = engine::Handle<engine::Behaviour>(adapter);
  a.advertiserScript = adapter;
  a.platformSettings = s.platformSettings;
  return a;
}

}  // namespace

void Advertisements::Awake() {
  // A second copy of the layer stops here, before it can reset the shared settings or replace the
  // test fill.
  if (!engine::Engine::KeepFirstInstance(Ins, this)) return;
  RemoteSettings::ResetForNewRun();
  RemoteConfig::ResetForNewRun();
  engine::Handle<Advertisements> self(this);
  HouseAds::SetTestFill([self] { return self && self->isVideoReady; });
  // The built-in settings; a missing or broken file leaves the layer without networks.
  if (std::optional<std::string> text = engine::Assets::LoadText(kBuiltInSettings)) {
    if (auto parsed = AdSettings::Parse(*text, "the built-in file")) adSettings = std::move(*parsed);
    // The same text is read twice, once for the networks and once for two switches of the layer
    // itself. A switch that the file lacks keeps its present value.
    if (auto json = engine::Json::Parse(*text); json && json->is_object()) {
      bannerStart = engine::Json::GetBool(*json, "bannerStart", bannerStart);
      enableLog = engine::Json::GetBool(*json, "enableLog", enableLog);
    }
  } else {
    engine::Log::Warning("Ads: the built-in settings file is missing");
  }
  // Set only after the file is read, so that the file's own enableLog takes effect.
  engine::Log::SetEnabled(enableLog);
  // The ad policy lives on the layer's object.
  if (!Sub_Ads::instan) gameObject->AddComponent<Sub_Ads>();
  // Ads removed on an earlier run stay removed.
  if (Sub_Ads::IsNeverShowAds()) RemoveAds();
}

void Advertisements::OnDestroy() {
  // Only the surviving layer withdraws the test fill; a discarded copy must leave it in place.
  if (Ins.Get() == this) HouseAds::SetTestFill(nullptr);
}

void Advertisements::Start() {
  if (Ins.Get() != this) return;
  adSettingsCurrent = adSettings;
  // The engine's remote settings, given up on after 4 s of game time.
  Invoke("RemoteTimeout", kRemoteTimeoutSeconds, [this] {
    // Only a wait still open can time out, so the timer cannot overwrite an answer.
    if (fetchedEngineStatus == 0) fetchedEngineStatus = 1;
  });
  RemoteSettings::ForceUpdate(this, [this] { OnEngineSettings(); });
  // The analytics service's check: it is usable when the game's server is there.
  const bool available = !ServerAddress::ForStartUp().empty();
  if (available) {
    // The built-in settings go in as defaults before the fetch, so that a key the service does not
    // supply can still be answered with them.
    RemoteConfig::SetDefaults({{KeyRemoteAds, adSettings.ToJson()}});
    RemoteConfig::FetchAsync(this, 0.0f, [](bool success) {
      if (success) RemoteConfig::ActivateFetched();
      // Set on failure as well: it means that the wait is over, not that values arrived. Without
      // it WaitForSettings would hang after a failed fetch.
      IsFirebaseInitCompleted = true;
    });
    // Says that the service can be used, not that the fetch worked; LogEvent also depends on it.
    IsFirebaseInitSuccess = true;
  } else {
    IsFirebaseInitCompleted = true;
  }
  StartRoutine(WaitForSettings());
}

void Advertisements::OnEngineSettings() {
  // An answer after the time-out is ignored: the set-up runs once.
  if (fetchedEngineStatus != 0 || isSetUp) return;
  const std::string text = RemoteSettings::GetJson(KeyRemoteAds, "{}");
  if (!text.empty()) {
    std::optional<AdSettings> parsed = AdSettings::Parse(text, "the server");
    // A text that is not settings ends here; the time-out hands over to the other service.
    if (!parsed) return;
    // Settings that parse but list no networks count as no answer, and the built-in ones are used.
    adSettingsCurrent = parsed->advertiserSettings.empty() ? adSettings : std::move(*parsed);
  } else {
    adSettingsCurrent = adSettings;
  }
  // The timer is cancelled and the status set to 2 before the set-up, so that WaitForSettings
  // wakes, sees the answer and leaves without a second set-up.
  CancelInvoke("RemoteTimeout");
  fetchedEngineStatus = 2;
  SetUpNetworks();
}

engine::Routine Advertisements::WaitForSettings() {
  // Both sources must have come to an end, by answer, failure or time-out. If the configuration
  // fails after 1 s and the engine stays silent, the routine goes on at 4 s.
  co_await engine::WaitUntil(
      [this] { return IsFirebaseInitCompleted && (fetchedEngineStatus == 1 || fetchedEngineStatus == 2); });
  // This source is used only after the engine's settings timed out.
  if (fetchedEngineStatus != 1 || isSetUp) co_return;
  std::string text = IsFirebaseInitSuccess ? RemoteConfig::GetString(KeyRemoteAds) : "";
  // Carriage returns are dropped before the test for empty text and the parsing.
  std::erase(text, '\r');
  if (text.empty()) {
    adSettingsCurrent = adSettings;
  } else if (auto parsed = AdSettings::Parse(text, "the remote configuration")) {
    adSettingsCurrent = std::move(*parsed);
  } else {
    // Not settings: the layer stays without networks.
    adSettingsCurrent = AdSettings{};
  }
  SetUpNetworks();
}

// The order of the entries in the settings becomes the order in which networks are asked later.
// Entries without the SDK switch, an adapter or Android settings are left out.
void Advertisements::SetUpNetworks() {
  if (isSetUp) return;
  isSetUp = true;
  for (const AdvertiserSettings& s : adSettingsCurrent.advertiserSettings) {
    if (!s.useSDK) continue;
    if (s.advertiser == SupportedAdvertisers::AppLovin || s.advertiser == SupportedAdvertisers::MoPub) {
      engine::Log::Warning("Ads: network " + std::to_string(static_cast<int>(s.advertiser)) +
                           " has no adapter and is skipped");
      continue;
    }
    if (!AdSettings::AndroidEntry(s.platformSettings)) {
      engine::Log::Warning("Ads: network " + std::to_string(static_cast<int>(s.advertiser)) +
                           " has no Android settings and is skipped");
      continue;
    }
    switch (s.advertiser) {
      case SupportedAdvertisers::Admob:
        allAdvertisers.push_back(AddAdapter<CustomAdmob>(gameObject, s.advertiser, s));
        break;
      case SupportedAdvertisers::EngineAds:
        allAdvertisers.push_back(AddAdapter<CustomEngineAds>(gameObject, s.advertiser, s));
        break;
      case SupportedAdvertisers::IronSource:
        allAdvertisers.push_back(AddAdapter<CustomIronsource>(gameObject, s.advertiser, s));
        break;
      case SupportedAdvertisers::Facebook:
        allAdvertisers.push_back(AddAdapter<CustomFacebook>(gameObject, s.advertiser, s));
        break;
      case SupportedAdvertisers::AdColony:
        allAdvertisers.push_back(AddAdapter<CustomAdColony>(gameObject, s.advertiser, s));
        break;
      default:
        break;
    }
  }
  // Diagnostics at info level: error lines are posted to the server as error reports.
  engine::Log::Info("allAdvertisers=" + std::to_string(allAdvertisers.size()));
  // Networks are started only when all the adapters are in the list.
  for (const Advertiser& a : allAdvertisers)
    if (ICustomAds* ad = a.Script()) ad->InitializeAds(a.platformSettings);
  // Each kind of ad gets its own copy of the list, all in the same order at first.
  bannerAdvertisers = interstitialAdvertisers = rewardedAdvertisers = allAdvertisers;
  // The first interstitial may come at once.
  lastTimeShowInterstitial = engine::Time::GameTime() - adSettingsCurrent.lastTimeShowInterstitial;
  // The first banner waits a second and asks for one network by name; ShowBanner falls back to the
  // list when that network was not set up.
  if (bannerStart)
    Invoke("BannerStart", 1.0f,
           [this] { ShowBanner(BannerPosition::Bot, BannerType::Adaptive, SupportedAdvertisers::Facebook); });
}

// The first network in the list that is ready wins, so list order is priority. A banner must also
// not have been tried in the current round. Null means that none can serve.
ICustomAds* Advertisements::Choose(SupportedAdTypes kind, const std::vector<Advertiser>& list) {
  for (const Advertiser& a : list) {
    ICustomAds* ad = a.Script();
    if (!ad) continue;
    switch (kind) {
      case SupportedAdTypes::Rewarded:
        if (ad->IsRewardVideoAvailable()) return ad;
        break;
      case SupportedAdTypes::Interstitial: {
        const bool ok = ad->IsInterstitialAvailable();
        engine::Log::Info(ok ? "True" : "False");
        if (ok) return ad;
        break;
      }
      case SupportedAdTypes::Banner:
        if (ad->IsBannerAvailable() && !ad->BannerAlreadyUsed()) return ad;
        break;
      default:
        break;
    }
  }
  return nullptr;
}

// Asks the same question as Choose but returns no network, so a caller can test before it offers a
// video.
bool Advertisements::IsRewardVideoAvailable() {
  for (const Advertiser& a : rewardedAdvertisers)
    if (ICustomAds* ad = a.Script(); ad && ad->IsRewardVideoAvailable()) return true;
  return false;
}

bool Advertisements::IsInterstitialAvailable() {
  for (const Advertiser& a : interstitialAdvertisers)
    if (ICustomAds* ad = a.Script(); ad && ad->IsInterstitialAvailable()) return true;
  return false;
}

bool Advertisements::IsBannerAvailable() {
  for (const Advertiser& a : bannerAdvertisers)
    if (ICustomAds* ad = a.Script(); ad && ad->IsBannerAvailable() && !ad->BannerAlreadyUsed()) return true;
  return false;
}

// Read from the stored settings at each call, so a removal counts at once. Interstitials and
// banners ask this; rewarded videos do not and stay available.
bool Advertisements::CanShowAds() { return engine::Settings::GetInt(kKeyRemoveAds, 0) != REMOVE_ADS; }

// The callback is run here when no ad comes and is otherwise handed to the network, so the caller
// can continue the game from it in either case.
void Advertisements::ShowInterstitial(InterstitialClosed interstitialClosed) {
  engine::Log::Info("ShowInterstitial");
  if (CanShowAds()) ++interstitialsShown;
  const float now = engine::Time::GameTime();
  // With a spacing of 30, an ad asked for at 100 blocks a request at 120 and allows one at 130.
  if (!CanShowAds() || now - lastTimeShowInterstitial < adSettingsCurrent.lastTimeShowInterstitial) {
    if (interstitialClosed) interstitialClosed();
    return;
  }
  // The spacing restarts even when no network has an interstitial.
  lastTimeShowInterstitial = now;
  ICustomAds* ad = Choose(SupportedAdTypes::Interstitial, interstitialAdvertisers);
  if (!ad) {
    if (interstitialClosed) interstitialClosed();
    return;
  }
  ad->ShowInterstitial(std::move(interstitialClosed));
  LogEvent(std::string("show_full_") + ad->QualifiedName());
}

// With no video ready the callback is dropped without being run, so a caller that waits for it has
// to ask IsRewardVideoAvailable first.
void Advertisements::ShowRewardedVideo(CompleteMethod completeMethod) {
  ICustomAds* ad = Choose(SupportedAdTypes::Rewarded, rewardedAdvertisers);
  if (!ad) return;
  ad->ShowRewardVideo(std::move(completeMethod));
  LogEvent(std::string("show_video_") + ad->QualifiedName());
}

// Each request opens a new round: all networks are marked unused and an earlier hide is lifted
// before any is asked. The named network goes first, even if it does not report a banner as
// available.
void Advertisements::ShowBanner(BannerPosition position, BannerType bannerType, SupportedAdvertisers typeAds) {
  if (!CanShowAds()) return;
  for (const Advertiser& a : bannerAdvertisers)
    if (ICustomAds* ad = a.Script()) ad->ResetBannerUsage();
  hideBanners = false;
  for (const Advertiser& a : bannerAdvertisers) {
    if (a.typeAds != typeAds) continue;
    if (ICustomAds* ad = a.Script()) {
      // The answer may come after the layer is gone, so the callback holds a handle.
      engine::Handle<Advertisements> self(this);
      ad->ShowBanner(position, bannerType, [self](bool shown, BannerPosition p, BannerType t) {
        if (Advertisements* me = self.Get()) me->OnBannerResult(shown, p, t);
      });
      return;
    }
  }
  LoadBannerByOrder(position, bannerType);
}

// Asks the next unused network. OnBannerResult calls this again on failure, and the chain ends
// when Choose finds none left.
void Advertisements::LoadBannerByOrder(BannerPosition position, BannerType bannerType) {
  ICustomAds* ad = Choose(SupportedAdTypes::Banner, bannerAdvertisers);
  if (!ad) {
    isBannerOnScreen = false;
    return;
  }
  engine::Handle<Advertisements> self(this);
  ad->ShowBanner(position, bannerType, [self](bool shown, BannerPosition p, BannerType t) {
    if (Advertisements* me = self.Get()) me->OnBannerResult(shown, p, t);
  });
}

void Advertisements::OnBannerResult(bool shown, BannerPosition position, BannerType bannerType) {
  if (shown) {
    isBannerOnScreen = true;
    return;
  }
  // A failure that arrives after HideBanner ends the round, so that no other network brings a
  // banner up.
  if (hideBanners) return;
  // Every network asked counts as used until the next request, so each is tried once.
  LoadBannerByOrder(position, bannerType);
}

void Advertisements::HideBanner() {
  // Raised before the networks are told, so that a failure reported during the calls does not
  // start another one.
  hideBanners = true;
  for (const Advertiser& a : allAdvertisers)
    if (ICustomAds* ad = a.Script()) ad->HideBanner();
  isBannerOnScreen = false;
}

// The choice is stored and so outlasts the run. Awake may call this before any network exists; the
// hide then has nothing to walk through.
void Advertisements::RemoveAds() {
  engine::Settings::SetInt(kKeyRemoveAds, REMOVE_ADS);
  HideBanner();
}

void Advertisements::LogEvent(const std::string& name) {
  if (IsFirebaseInitSuccess) FirebaseControll::LogEvent(name);
}

// Without a layer the callback runs straight away, so a caller waiting on it is not held up.
void Advertisements::ShowInterstitialStatic(std::function<void()> callBack) {
  if (Advertisements* ads = Ins.Get()) {
    ads->ShowInterstitial(std::move(callBack));
    return;
  }
  if (callBack) callBack();
}

// Either the offer board or a rewarded house ad on the full screen counts; a house ad of another
// kind does not.
bool Advertisements::HasVideoOpen() const {
  if (Sub_WatchVideo* board = Sub_WatchVideo::instan.Get(); board && board->IsOpen()) return true;
  auto ad = HouseAds::ShowingFullScreen();
  return ad && ad->kind == HouseAds::Kind::Rewarded;
}

const GiftAppterWatchVideo& Advertisements::VideoGift() const { return Sub_Ads::lastGift; }

// Works in two steps: an open offer is accepted first, then the rewarded ad on screen is run out
// or closed.
void Advertisements::FinishVideo(bool watched) {
  Sub_WatchVideo* board = Sub_WatchVideo::instan.Get();
  if (board && board->IsOpen() && !HouseAds::ShowingFullScreen()) board->ClickOk();
  // Looked up again because ClickOk may have put an ad on the screen. If none is there, or it is
  // not a rewarded one, nothing more happens.
  auto ad = HouseAds::ShowingFullScreen();
  if (!ad || ad->kind != HouseAds::Kind::Rewarded) return;
  if (watched) {
    ad->RunOut();
  } else {
    ad->Close();
  }
}

void Advertisements::CloseVideoOffer() {
  if (Sub_WatchVideo* board = Sub_WatchVideo::instan.Get(); board && board->IsOpen()) board->OffBoard();
}

}  // namespace game
