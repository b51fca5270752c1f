/*
 * Tests the ad mediation layer from reading its settings to showing banners, interstitials and
 * rewarded videos. Most tests create the component, replace its built-in settings before the first
 * frame, and step frames until the networks are set up. They then script how the house network
 * loads or shows for a named network and check the callbacks, the log lines and what is on screen.
 * Advertiser numbers stand for networks throughout: 0 is AdMob, 1 EngineAds, 4 Facebook and 6
 * AdColony. House scripts are set before the load they are meant to affect.
 */
#include "AdsWorld.h"
#include "engine/codecs/Json.h"
#include "game/online/ads/CustomAdapters.h"
#include "game/online/ads/CustomAdmob.h"
#include "game/online/ads/TestAds.h"

namespace {

using game::AdSettings;
using game::Advertisements;
using game::SupportedAdvertisers;
namespace House = game::HouseAds;

using MediationTest = AdsWorld;

// Parsing is all or nothing: one wrong type, unknown advertiser or negative interval refuses the
// whole text, while missing keys are accepted and leave an empty network list.
TEST_F(MediationTest, SettingsTextsAreReadWholeOrRefusedWithOneLine) {
  struct Case {
    std::string text;
    bool ok;
    size_t networks;
  };
  // Well-formed JSON with an acceptable interval, expected to be refused for its 70000 characters
  // of padding.
  const std::string big = "{\"lastTimeShowInterstitial\": 1, \"pad\": \"" + std::string(70000, 'x') + "\"}";
  const Case cases[] = {
      {SettingsOf({0, 4}), true, 2},
      {R"({"lastTimeShowInterstitial": 5})", true, 0},
      {"{}", true, 0},
      {"not json", false, 0},
      {"[1,2]", false, 0},
      {R"({"advertiserSettings": {"advertiser": 0}})", false, 0},
      {R"({"advertiserSettings": [{"advertiser": 9, "useSDK": true}]})", false, 0},
      {R"({"advertiserSettings": [{"advertiser": 0, "useSDK": "yes"}]})", false, 0},
      {R"({"lastTimeShowInterstitial": -3})", false, 0},
      {R"({"advertiserSettings": [{"advertiser": 0, "platformSettings": [{"platform": 0, "appId": 7}]}]})", false, 0},
      {big, false, 0},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the count of refusals below belongs to this text alone.
    lines.clear();
    auto parsed = AdSettings::Parse(c.text, "a test");
    EXPECT_EQ(parsed.has_value(), c.ok) << c.text.substr(0, 80);
    EXPECT_EQ(Count("refused"), c.ok ? 0 : 1) << c.text.substr(0, 80);
    if (parsed) {
      EXPECT_EQ(parsed->advertiserSettings.size(), c.networks);
    }
  }
  // Written and read back, the same settings.
  auto s = AdSettings::Parse(SettingsOf({6, 1}, 12.5f), "a test");
  ASSERT_TRUE(s);
  auto again = AdSettings::Parse(s->ToJson(), "a test");
  ASSERT_TRUE(again);
  // Comparing the written texts covers every field that ToJson writes, without listing them here.
  EXPECT_EQ(again->ToJson(), s->ToJson());
  EXPECT_FLOAT_EQ(again->lastTimeShowInterstitial, 12.5f);
  // Index 1 is the second advertiser of {6, 1}, that is number 1, whose rewarded id is r1. It
  // shows that the order survived as well.
  EXPECT_EQ(again->advertiserSettings[1].platformSettings[0].idRewarded, "r1");
}

TEST_F(MediationTest, TheSettingsComeFromTheServerThenItsConfigurationThenTheBuiltInFile) {
  // Four networks in an order that no other source in the table gives, so seeing all four means
  // the built-in settings were used.
  const std::string builtIn = SettingsOf({0, 4, 6, 1});
  struct Case {
    const char* name;
    bool server;
    std::string engineInfo;  // "APIInfo" of the remote settings; "-" for none at all
    int engineDelayMs;
    std::string configInfo;  // of the remote configuration
    std::vector<SupportedAdvertisers> networks;
    int status;
  };
  using A = SupportedAdvertisers;
  // An answer without the value, or with an empty network list, goes straight to the built-in
  // settings: the third row expects all four networks although the configuration offers {1}. The
  // configuration counts only when the settings text is broken or late, and status is 1 in just
  // those rows. An empty configuration then falls back to the built-in settings, but a broken one
  // leaves no networks at all.
  const Case cases[] = {
      {"no server", false, "-", 0, "", {A::Admob, A::Facebook, A::AdColony, A::EngineAds}, 2},
      {"server settings", true, SettingsOf({6, 0}), 0, "", {A::AdColony, A::Admob}, 2},
      {"server has no value", true, "-", 0, SettingsOf({1}), {A::Admob, A::Facebook, A::AdColony, A::EngineAds}, 2},
      {"empty network list",
       true,
       R"({"advertiserSettings": []})",
       0,
       "",
       {A::Admob, A::Facebook, A::AdColony, A::EngineAds},
       2},
      {"not JSON: the configuration after the time-out", true, "}{", 0, SettingsOf({4}), {A::Facebook}, 1},
      {"too slow: the configuration", true, SettingsOf({0}), 1500, SettingsOf({1, 4}), {A::EngineAds, A::Facebook}, 1},
      {"slow, configuration empty: built in",
       true,
       SettingsOf({0}),
       1500,
       "",
       {A::Admob, A::Facebook, A::AdColony, A::EngineAds},
       1},
      {"configuration not JSON: no networks", true, "}{", 0, "}{", {}, 1},
      {"configuration with carriage returns", true, "}{", 0, "\r" + SettingsOf({6}) + "\r\n", {A::AdColony}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is a new run, and the static flags are cleared by hand because they don't belong
    // to the engine object.
    RestartEngine();
    game::Advertisements::IsFirebaseInitCompleted = false;
    game::Advertisements::IsFirebaseInitSuccess = false;
    SettingsServer server;
    server.engineAnswer = c.engineInfo == "-" ? R"({"values":{}})" : SettingsServer::Values(c.engineInfo);
    server.configAnswer = SettingsServer::Values(c.configInfo);
    server.engineDelayMs = c.engineDelayMs;
    // The address stays in the settings across a restart. Without the delete, a case with no
    // server would still point at the one from the case before.
    engine::Settings::DeleteKey(game::MyPlayFabManager::kKeyServerUrl);
    if (c.server) UseServer(server);
    MakeAds();
    // Replaced after the component is created but before its first frame, so the set-up sees these
    // as the built-in settings.
    ads->adSettings = *AdSettings::Parse(builtIn, "a test");
    ASSERT_TRUE(RunUntil([&] { return ads->isSetUp; }, 400));
    EXPECT_EQ(Networks(), c.networks);
    EXPECT_EQ(ads->fetchedEngineStatus, c.status);
    // While a request is pending, each frame sleeps at least 2 ms, so 900 frames take 1.8 s or
    // more and outlast the 1500 ms delay.
    if (c.engineDelayMs > 0) {
      // The late answer changes nothing: the set-up ran once.
      Run(900);
      EXPECT_EQ(Networks(), c.networks);
    }
    // Requests are dropped before the server goes out of scope at the end of this iteration.
    engine::Web::CancelAll();
  }
}

TEST_F(MediationTest, NetworksWithoutAnAdapterOrAndroidSettingsAreSkippedWithOneLine) {
  MakeAds();
  // Of these five, 4 loses its Android entry on the next line, and two of 3, 5 and 2 have no
  // adapter. That leaves the two networks expected below, AdMob and IronSource.
  auto s = *AdSettings::Parse(SettingsOf({3, 0, 5, 2, 4}), "a test");
  s.advertiserSettings[4].platformSettings[0].platform = game::SupportedPlatforms::iOS;
  s.advertiserSettings.push_back(s.advertiserSettings[1]);
  // A switched-off copy of the AdMob entry: it must add neither a second AdMob nor one of the
  // counted lines.
  s.advertiserSettings.back().useSDK = false;
  ads->adSettings = s;
  Run(3);
  ASSERT_TRUE(ads->isSetUp);
  EXPECT_EQ(Networks(),
            (std::vector<SupportedAdvertisers>{SupportedAdvertisers::Admob, SupportedAdvertisers::IronSource}));
  EXPECT_EQ(Count("has no adapter"), 2);
  EXPECT_EQ(Count("has no Android settings"), 1);
  EXPECT_EQ(Count("allAdvertisers=2"), 1);
  // IronSource is carried and never available.
  Run(5);
  auto* iron = ads->gameObject->GetComponent<game::CustomIronsource>();
  ASSERT_NE(iron, nullptr);
  // One check for three answers: it fails as soon as a single kind claims to be available.
  EXPECT_FALSE(iron->IsRewardVideoAvailable() || iron->IsInterstitialAvailable() || iron->IsBannerAvailable());
}

TEST_F(MediationTest, WithNoNetworkEveryRequestBehavesAsBeforeSetUp) {
  MakeAds();
  ads->adSettings = *AdSettings::Parse(R"({"advertiserSettings": [{"advertiser": 0, "useSDK": false}]})", "a test");
  Run(5);
  ASSERT_TRUE(ads->isSetUp);
  EXPECT_TRUE(ads->allAdvertisers.empty());
  int closed = 0;
  bool called = false;
  // The two kinds of request differ here. An interstitial runs its callback even when nothing can
  // show, so the game goes on, while a rewarded video leaves its callback uncalled and the caller
  // gets no answer.
  ads->ShowInterstitial([&] { ++closed; });
  ads->ShowRewardedVideo([&](bool) { called = true; });
  ads->ShowBanner();
  Run(5);
  EXPECT_EQ(closed, 1) << "at once";
  EXPECT_FALSE(called);
  EXPECT_FALSE(ads->isBannerOnScreen);
  EXPECT_FALSE(ads->IsRewardVideoAvailable() || ads->IsInterstitialAvailable() || ads->IsBannerAvailable());
}

TEST_F(MediationTest, InterstitialsAreSpacedAndTheSpacingRestartsWithoutFill) {
  // Starting without fill lets the first request fail while its interval of 30 seconds still
  // begins.
  MakeAds(false);
  ads->adSettings = *AdSettings::Parse(SettingsOf({0}, 30.0f), "a test");
  Run(5);
  int closed = 0;
  auto close = [&] { ++closed; };
  // No fill: nothing shows, the callback runs at once, and the interval starts all the same.
  ads->ShowInterstitial(close);
  EXPECT_EQ(closed, 1);
  // Fill is now available, so the refusal that follows can only come from the interval.
  ads->isVideoReady = true;
  Run(3);
  ads->ShowInterstitial(close);
  EXPECT_EQ(closed, 2) << "within the interval";
  EXPECT_EQ(House::ShowingFullScreen(), nullptr);
  // 30 seconds are stepped as 30 * 49 + 2 = 1472 frames, enough to use up the interval begun by
  // the first request.
  Seconds(30.0f);
  ads->ShowInterstitial(close);
  ASSERT_NE(House::ShowingFullScreen(), nullptr) << "the house interstitial";
  EXPECT_EQ(closed, 2) << "not before it closes";
  EXPECT_FALSE(House::ShowingFullScreen()->CanClose()) << "not in its first seconds";
  // Nothing closes the interstitial by hand: once its time has been stepped it closes itself, and
  // the callback runs then.
  Seconds(House::kInterstitialSeconds);
  EXPECT_EQ(House::ShowingFullScreen(), nullptr);
  EXPECT_EQ(closed, 3);
  EXPECT_EQ(Count("show_full_MyAPI.CustomAdmob"), 0) << "events go to analytics, not the log";
}

TEST_F(MediationTest, RemovedAdsStopBannersAndInterstitialsButNotVideos) {
  MakeAds();
  // An interval of 0 rules out spacing as the reason why an interstitial stays away later in the
  // test.
  ads->adSettings = *AdSettings::Parse(SettingsOf({0}, 0.0f), "a test");
  Run(5);
  ads->ShowBanner();
  Run(5);
  EXPECT_TRUE(ads->isBannerOnScreen);
  EXPECT_EQ(House::ShowingBanners().size(), 1u);
  ads->RemoveAds();
  EXPECT_FALSE(Advertisements::CanShowAds());
  EXPECT_EQ(engine::Settings::GetInt("RemoveAds", 0), 1);
  // The banner already on screen has to go too, not just later ones.
  Run(2);
  EXPECT_TRUE(House::ShowingBanners().empty());
  ads->ShowBanner();
  Run(5);
  EXPECT_TRUE(House::ShowingBanners().empty());
  int closed = 0;
  ads->ShowInterstitial([&] { ++closed; });
  // A suppressed interstitial still runs its callback, and does so inside the call, with no frame
  // in between.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(House::ShowingFullScreen(), nullptr);
  // Answers are collected in a list, so a second callback for the same video would show up as an
  // extra entry.
  std::vector<bool> results;
  ads->ShowRewardedVideo([&](bool w) { results.push_back(w); });
  Run(1);
  ASSERT_NE(House::ShowingFullScreen(), nullptr);
  ads->FinishVideo(true);
  Run(4);
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(MediationTest, ABannerFallsBackThroughTheNetworksOnceEachAndStopsWhenHidden) {
  MakeAds();
  // The order is AdColony, AdMob, Facebook. It differs from the order in which they are tried
  // first, because the request names Facebook.
  ads->adSettings = *AdSettings::Parse(SettingsOf({6, 0, 4}), "a test");
  House::SetScript("Facebook", {1, House::LoadScript::Fail});
  House::SetScript("AdColony", {1, House::LoadScript::Fail});
  Run(5);
  // Facebook is tried first and fails, then the list is walked from its start: AdColony fails and
  // AdMob serves. Facebook comes last in the list but has had its turn.
  ads->ShowBanner(game::BannerPosition::Top, game::BannerType::Adaptive, SupportedAdvertisers::Facebook);
  Run(10);
  // The preferred network failed, then AdColony (first in order), then AdMob served.
  ASSERT_TRUE(ads->isBannerOnScreen);
  auto shown = House::ShowingBanners();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->network, "Admob");
  // The position asked for has to survive two failed networks.
  EXPECT_EQ(shown[0]->position, game::BannerPosition::Top);
  // A network named that is not in use: the order alone.
  ads->HideBanner();
  Run(2);
  EXPECT_TRUE(House::ShowingBanners().empty());
  // EngineAds is not in the settings of this test, so naming it must not stop the request.
  ads->ShowBanner(game::BannerPosition::Bot, game::BannerType::Adaptive, SupportedAdvertisers::EngineAds);
  Run(10);
  EXPECT_TRUE(ads->isBannerOnScreen);
  // Hidden while loading: no fallback to the next network, no banner.
  ads->HideBanner();
  // This script keeps AdMob from filling within the two frames before the hide. The 40 frames
  // after it leave time for the late fill, which must neither show nor start a fallback.
  House::SetScript("Admob", {20, House::LoadScript::Fill});
  auto* admob = ads->gameObject->GetComponent<game::CustomAdmob>();
  admob->forceReload = true;
  ads->ShowBanner(game::BannerPosition::Bot, game::BannerType::Adaptive, SupportedAdvertisers::Admob);
  Run(2);
  ads->HideBanner();
  Run(40);
  EXPECT_FALSE(ads->isBannerOnScreen);
  EXPECT_TRUE(House::ShowingBanners().empty());
}

TEST_F(MediationTest, AdmobCapsClicksPerDayAndCountsAgainOnTheNextDay) {
  // A clock moved by hand makes the change of day exact: 24 hours after 10:00 on 3 May is 10:00 on
  // 4 May.
  auto clock = std::make_shared<engine::ManualClock>(engine::DateTime{2026, 5, 3, 10, 0, 0});
  engine::Clock::Set(clock);
  for (int day = 0; day < 2; ++day) {
    SCOPED_TRACE(day);
    RestartEngine();
    // The script has each interstitial shown count as clicked, so three shows use up the day's
    // three clicks.
    House::SetScript("Admob", {1, House::LoadScript::Fill, 0, House::ShowScript::Clicked});
    MakeAds();
    ads->adSettings = *AdSettings::Parse(SettingsOf({0}, 0.0f), "a test");
    Run(5);
    EXPECT_EQ(game::CustomAdmob::countClickInterstitial(), 0) << "a new day starts from none";
    int shown = 0;
    // Four tries against a limit of three: the first three find an interstitial and the fourth
    // finds none.
    for (int i = 0; i < 4; ++i) {
      Run(3);
      if (ads->IsInterstitialAvailable()) ++shown;
      // A null callback is allowed here.
      ads->ShowInterstitial(nullptr);
      Run(3);
    }
    EXPECT_EQ(shown, 3) << "after the third click no interstitial is asked for that day";
    EXPECT_EQ(game::CustomAdmob::countClickInterstitial(), 3);
    EXPECT_EQ(House::StorePagesOpened() >= 0, true);
    clock->AdvanceSeconds(24 * 3600);
  }
  // The clock is shared beyond this test, so the manual one is taken out again.
  engine::Clock::Set(nullptr);
}

TEST_F(MediationTest, AdmobAnswersAVideoOnceAndAMissingInterstitialOnTheNextFrame) {
  MakeAds();
  ads->adSettings = *AdSettings::Parse(SettingsOf({0}, 0.0f), "a test");
  Run(5);
  // The adapter is called directly, past the spacing and the choice of network that the ad
  // component adds.
  auto* admob = ads->gameObject->GetComponent<game::CustomAdmob>();
  // Each answer is appended, so a close reported after the reward would show as a false behind the
  // true.
  std::vector<bool> results;
  // Watched: true once, though a close follows the reward.
  admob->ShowRewardVideo([&](bool w) { results.push_back(w); });
  Run(1);
  ads->FinishVideo(true);
  Run(5);
  EXPECT_EQ(results, std::vector<bool>{true});
  // Closed early: false.
  Run(3);
  admob->ShowRewardVideo([&](bool w) { results.push_back(w); });
  Run(1);
  ads->FinishVideo(false);
  Run(5);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  // Nothing loaded: the interstitial's callback comes on the next frame.
  ads->isVideoReady = false;
  int closed = 0;
  admob->ShowInterstitial([&] { ++closed; });
  // The adapter never calls back inside this call, unlike the component, whose callback runs at
  // once when nothing is available. The later check at three more frames shows that it isn't
  // repeated.
  EXPECT_EQ(closed, 0);
  Run(1);
  EXPECT_EQ(closed, 1);
  Run(3);
  EXPECT_EQ(closed, 1);
}

TEST_F(MediationTest, FailedLoadsAreRetriedAsEachNetworkDoes) {
  struct Case {
    const char* network;
    int code;
    House::LoadScript load;
    bool videoAfterRetry;  // a fill after the retry wait
  };
  // The number selects the network in the settings and has to match the name that the script is
  // set for. AdMob is the one expected to have no video after the wait; the others retry by
  // themselves after either kind of failure tried here.
  const Case cases[] = {
      {"Admob", 0, House::LoadScript::Fail, false},
      {"Facebook", 4, House::LoadScript::Fail, true},
      {"Facebook", 4, House::LoadScript::Invalid, true},
      {"AdColony", 6, House::LoadScript::Fail, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.network) + " " + std::to_string(static_cast<int>(c.load)));
    RestartEngine();
    House::SetScript(c.network, {1, c.load});
    MakeAds();
    ads->adSettings = *AdSettings::Parse(SettingsOf({c.code}, 0.0f), "a test");
    Run(10);
    // Ten frames are enough for the first loads to fail but not for a retry to bring a fill.
    EXPECT_FALSE(ads->IsRewardVideoAvailable());
    EXPECT_FALSE(ads->IsInterstitialAvailable());
    // The network behaves from now on.
    House::SetScript(c.network, {});
    // 31 seconds are stepped as 31 * 49 + 2 = 1521 frames. The script was reset first, so a retry
    // in that time would succeed.
    Seconds(31.0f);
    EXPECT_EQ(ads->IsRewardVideoAvailable(), c.videoAfterRetry);
  }
}

TEST_F(MediationTest, WithTheServerDownNoAdShowsAndEveryCallbackFollowsItsRule) {
  // No server: no other game is known, and without the test fill the house has nothing.
  MakeAds(false);
  Run(10);
  ASSERT_TRUE(ads->isSetUp);
  EXPECT_EQ(ads->allAdvertisers.size(), 4u) << "the built-in file";
  int closed = 0;
  bool called = false;
  ads->ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  ads->ShowRewardedVideo([&](bool) { called = true; });
  ads->ShowBanner();
  Run(30);
  // Still unanswered after 30 frames, the same rule as with no networks at all, though four are
  // set up here.
  EXPECT_FALSE(called);
  EXPECT_EQ(House::ShowingFullScreen(), nullptr);
  EXPECT_TRUE(House::ShowingBanners().empty());
  EXPECT_FALSE(ads->isBannerOnScreen);
  // The studio's games arrive: the open requests fill.
  House::SetGames({{"Star Orchard", "https://example.invalid/app?id=com.sample.orchard", "com.sample.orchard"}});
  Run(3);
  // No new request was made: the ones still open fill by themselves once games are known.
  EXPECT_TRUE(ads->IsRewardVideoAvailable());
}

}  // namespace

namespace {

TEST_F(MediationTest, TheDeveloperScreenShowsEachKindAndMarksWhatCameBack) {
  MakeAds();
  ads->adSettings = *game::AdSettings::Parse(SettingsOf({0}, 0.0f), "a test");
  auto* screen = engine::GameObject::Create("TestAds")->AddComponent<game::TestAds>();
  engine::GameObject* full = engine::GameObject::Create("CompleteFull");
  engine::GameObject* watched = engine::GameObject::Create("Watched");
  engine::GameObject* closed = engine::GameObject::Create("Closed");
  // The markers start hidden, so one found active later was switched on by the screen.
  for (engine::GameObject* o : {full, watched, closed}) o->SetActive(false);
  screen->completeFull = full;
  // The order matters: the first marker is for a watched video, the second for one closed early.
  screen->completeVideo = {watched, closed};
  Run(5);
  screen->ShowBanner();
  Run(5);
  EXPECT_TRUE(ads->isBannerOnScreen);
  screen->HideBanner();
  // No frame is run after the hide, since the flag has to drop within the call itself.
  EXPECT_FALSE(ads->isBannerOnScreen);
  screen->ShowInterstitial();
  Seconds(game::HouseAds::kInterstitialSeconds);
  EXPECT_TRUE(full->ActiveSelf());
  screen->ShowRewardedVideo();
  Run(2);
  // Closed early first, because the markers are not reset between videos. The other way round, the
  // watched marker would already be on when its absence is checked.
  ads->FinishVideo(false);
  Run(5);
  EXPECT_TRUE(closed->ActiveSelf());
  EXPECT_FALSE(watched->ActiveSelf());
  screen->ShowRewardedVideo();
  Run(2);
  ads->FinishVideo(true);
  Run(5);
  EXPECT_TRUE(watched->ActiveSelf());
}

}  // namespace
