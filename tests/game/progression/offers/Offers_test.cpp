/*
 * Drives the map screen's paid offers from outside, by tapping buttons and running frames, then
 * reads the balances, stored keys and popup state that result. Each test loads the scenes through
 * one helper and walks an offer from its button to the test store's answer and the grant. Time
 * moves by advancing the injected clock when a term must run out, and by counting frames when a
 * board must move or close. Calling the same helper again in a test acts as the game's next start,
 * so it shows what outlasts a reload.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BoardPointer.h"
#include "FlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Payments.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/storage/Settings.h"
#include "game/battle/rewards/Data_Win5Star.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/heroes/Data_Item.h"
#include "game/online/Advertisements.h"
#include "game/online/Sub_Ads.h"
#include "game/online/Sub_GiftVideo.h"
#include "game/online/home/UIHome.h"
#include "game/progression/Data_DailyGift.h"
#include "game/progression/VipManager.h"
#include "game/progression/offers/BoardVip.h"
#include "game/progression/offers/BtnBonusInApp.h"
#include "game/progression/offers/DataProducts.h"
#include "game/progression/offers/OfferKeys.h"
#include "game/progression/offers/Sub_GiftFirstInapp.h"
#include "game/progression/offers/UIStarterPack.h"
#include "game/progression/shop/Sub_Shop.h"
#include "game/progression/vip/UIVipController.h"
#include "game/scenes/Scenes.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Settings;
using engine::Vector3;
using game::Data_MoneyGame;
using game::TypePobup;

// The map screen as the game reaches it, on an injected clock, the test store's ledger in
// memory and its board answered by taps.
class OffersTest : public FlowWorld {
 protected:
  // The replacement clock and payment provider go in before any scene loads, so whatever the
  // scenes read at start already comes from them. The fixture keeps its own shared pointers, which
  // lets a test advance the time that the engine sees.
  void SetUp() override {
    FlowWorld::SetUp();
    FinishMapTutorial();
    game::RegisterScenes();
    clock_ = std::make_shared<engine::ManualClock>(engine::DateTime{2026, 3, 1, 12, 0, 0});
    engine::Clock::Set(clock_);
    store_ = std::make_shared<engine::LocalTestPaymentProvider>("");
    engine::Payments::Set(store_);
    game::DataProducts::Reset();
    engine::Screen::SetSize(1280, 720);
  }
  // The clock, the provider and the dice are set through statics and would outlive the fixture.
  // Clearing them keeps a fixed date, a store ledger or a rigged draw from reaching the next test.
  void TearDown() override {
    engine::Payments::Set(nullptr);
    engine::Clock::Set(nullptr);
    game::BtnBonusInApp::dice = nullptr;
    FlowWorld::TearDown();
  }
  // Goes through the startup scene and not straight to the map, so work done at game start runs on
  // each call. A second call in a test therefore needs fresh lookups of scene objects, because the
  // scenes have been loaded again.
  void Open() {
    World().LoadSceneImmediately(game::kStartupScene);
    Frames(3);
    World().LoadSceneImmediately("ChooseMap");
    Frames(10);
  }
  // Campaign maps 6 to n besides the shipped ones, so the highest open map can pass 5.
  // Stand-in templates past the shipped maps, for the offers that open further on.
  static void MoreMaps(int n) {
    // The count is reset before it is read, so the loop starts after the templates registered so
    // far, and reset again at the end, so the next reader counts the new ones. With 5 maps present
    // and n = 40, numbers 6 to 40 are added; with n at or below the count, nothing is.
    game::LoadMapFromResource::ResetCount();
    for (int i = game::LoadMapFromResource::GetNumberMapNormal() + 1; i <= n; ++i)
      Engine::RegisterTemplate("Map/MapNormal/Map" + std::to_string(i), [](GameObject&) {});
    game::LoadMapFromResource::ResetCount();
  }
  engine::Vector2 Pixel(Vector3 world) const {
    return BoardPixel(world);
  }
  // ASSERT leaves only this helper, not the calling test, and it needs a void function. The null
  // check must come first because the next line already reads the object. The three frames give
  // the game time to act on the click before the caller checks anything.
  void Tap(GameObject* obj) {
    ASSERT_NE(obj, nullptr);
    ASSERT_TRUE(obj->ActiveInHierarchy()) << obj->Name();
    in.Click(Pixel(obj->transform->Position()));
    Frames(3);
  }
  static GameObject* Find(const std::string& root, const std::string& path) { return FindUnder(root, path); }
  void Approve() { Tap(Find("BoardTestPurchase", "Board/BtnApprove")); }
  // Draws one more frame first, so that the draw list holds the state just reached. The picture is
  // written for people to look at: the check fails when it can't be written, not when it looks
  // different.
  void Shoot(const std::string& name) {
    Frame();
    const auto dir = std::filesystem::current_path() / "shop_screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), engine::Screen::Width(),
                                                engine::Screen::Height(), (dir / name).string()));
  }
  // An unset handle yields a marker text, so a missing label shows up as a failed comparison and
  // not as a crash.
  static std::string Tex(const engine::Handle<game::TextInObj>& t) { return t ? t->GetTex() : "<none>"; }

  engine::InputScript in;
  std::shared_ptr<engine::ManualClock> clock_;
  std::shared_ptr<engine::LocalTestPaymentProvider> store_;
};

// Steps through the ladder at its start, in the middle, exactly at the top and beyond it. The
// points are set before the panel opens, and each round closes the panel again, so the next round
// starts from a free map screen.
TEST_F(OffersTest, TheVipPanelShowsLevelProgressAndEachLevelsBenefits) {
  struct Case {
    int points;
    const char* current;
    const char* next;
    const char* progress;
    const char* description;
    int shown;
  };
  // The shipped ladder: 10, 30, 80, 150, 300, 600, 1000.
  const Case cases[] = {{0, "VIP 0", "VIP 1", "0/10", "Collect 10 VIP point to reach VIP 1", 1},
                        {30, "VIP 2", "VIP 3", "30/80", "Collect 50 VIP point to reach VIP 3", 2},
                        {1000, "VIP 7", "VIP 7", "1000/1000", "Reach to Max Vip", 7},
                        {5000, "VIP 7", "VIP 7", "5000/1000", "Reach to Max Vip", 7}};
  Open();
  for (const Case& c : cases) {
    game::VipManager::SetVipPoint(c.points);
    Tap(Engine::Find("BtnVip"));
    Frames(20);
    game::UIVipController* vip = game::UIHome::Ins->UiVipController.Get();
    ASSERT_TRUE(vip->gameObject->ActiveSelf());
    EXPECT_FALSE(game::UIHome::Ins->IsCanClick());
    EXPECT_EQ(Tex(vip->texCurrent), c.current);
    EXPECT_EQ(Tex(vip->texNext), c.next);
    EXPECT_EQ(Tex(vip->texProgress), c.progress);
    EXPECT_EQ(Tex(vip->texDescription), c.description);
    EXPECT_EQ(vip->k, c.shown);
    EXPECT_EQ(Tex(vip->texTitle), "Vip " + std::to_string(c.shown));
    // Pages run from 1 to 7, and the arrow that would lead out of that range is hidden.
    EXPECT_EQ(vip->btnPrevious->ActiveSelf(), c.shown != 1);
    EXPECT_EQ(vip->btnNext->ActiveSelf(), c.shown != 7);
    // Of the four cases only this one opens on a page with neighbours on both sides, so both
    // arrows can be tapped: 2 to 3, back to 2, then to 1, where the previous arrow must disappear.
    if (c.points == 30) {
      EXPECT_EQ(Tex(vip->lisTexBenefit[0]), "- Exp packs cost 5% less.");
      Shoot("vip_panel.png");
      Tap(vip->btnNext.Get());
      EXPECT_EQ(vip->k, 3);
      Tap(vip->btnPrevious.Get());
      Tap(vip->btnPrevious.Get());
      EXPECT_EQ(vip->k, 1);
      EXPECT_FALSE(vip->btnPrevious->ActiveSelf());
    }
    // A tap beside the panel reaches nothing under it.
    Tap(Engine::Find("BtnBuyItem"));
    // With the panel closed, the same button opens the shop. No popup here means that the panel
    // kept the tap to itself.
    EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
    Tap(Find("UIVipController", "Content/BtnClose"));
    EXPECT_FALSE(vip->gameObject->ActiveSelf());
    EXPECT_TRUE(game::UIHome::Ins->IsCanClick());
  }
}

// Buys the long term, checks what it changes, then lets it expire. The state is read back as a
// number: 1 after the long term, 0 once it is over.
TEST_F(OffersTest, ThePremiumSellsTwoTermsThenCongratulatesAndEndsAtZero) {
  Open();
  Tap(Engine::Find("BtnBuyVip"));
  Frames(30);
  game::BoardVip* board = game::SubBoardVip::instan->boardVipScript.Get();
  EXPECT_EQ(Tex(board->texDay10), "59 days");
  EXPECT_EQ(Tex(board->texDay30), "199 days");
  EXPECT_EQ(Tex(board->texX5Gift), "x5 (The gift of victory)");
  EXPECT_TRUE(board->objBtnBuy->ActiveSelf());
  Shoot("premium_offer.png");
  Tap(Find("SubBoardVip", "BoardVip/ObjBtnBuy/BtnLong"));
  Approve();
  EXPECT_EQ(Data_MoneyGame::GetVip(), 1);
  EXPECT_FALSE(board->objBtnBuy->ActiveSelf());
  EXPECT_TRUE(board->objCongratulation->ActiveSelf());
  const game::IntityTime end = game::TimeInGame::GetIntityTimeStatic("idTimeBuyVip");
  // The clock starts on 1 March 2026, and 18 September is 201 days later.
  EXPECT_EQ(end.month, 9);
  EXPECT_EQ(end.date, 18);
  Frames(60);
  Shoot("premium_active.png");
  // The victory's Zulon comes five times over, and the preview agrees.
  game::Data_Win5Star::SetUpWinIf5Star(1);
  // Kept in a local because the second set-up below replaces the stored gift. The same victory is
  // then worked out without the premium, and the first total must be five times the second.
  const int premium = game::Data_Win5Star::GetIntityGiftWin5Star().TotalZulon();
  Data_MoneyGame::SetVip(0);
  game::Data_Win5Star::SetUpWinIf5Star(1);
  EXPECT_EQ(premium, 5 * game::Data_Win5Star::GetIntityGiftWin5Star().TotalZulon());
  // Puts back the state that the comparison switched off. Without it the last check would find 0
  // whether or not the countdown had done anything.
  Data_MoneyGame::SetVip(1);

  // The term runs out while the game is closed: the countdown ends it on the next screen.
  clock_->AdvanceSeconds(202LL * 86400);
  Open();
  Frames(60);
  EXPECT_EQ(Data_MoneyGame::GetVip(), 0);
}

// Follows the offer through its levels: at level 0 map 6 opens it, at level 1 map 6 is no longer
// enough and map 12 is, and at level 2 it shows at map 20. Buying, being found expired at a start,
// and expiring on screen each raise the level by one.
TEST_F(OffersTest, TheBonusWindowOpensByMapsAndLevelsAndEndsAtZeroTakenOrFoundOver) {
  MoreMaps(40);
  // The daily gift is not due, so the bonus board may open by itself.
  game::TimeInGame::SetTimeTargetPlus(game::Data_DailyGift::kIdTimeTarget, game::IntityTime(1, 0, 0, 0));
  // Looks the button up on every call, since each reload brings a new one. A button that isn't
  // found counts as hidden.
  auto bonusShown = [] {
    GameObject* b = Engine::Find("BtnBonusInApp");
    return b && b->ActiveSelf();
  };
  Settings::SetInt("MapMorvane3Max1", 5);
  Open();
  EXPECT_FALSE(bonusShown()) << "map 5 never sees it";

  Settings::SetInt("MapMorvane3Max1", 6);
  Open();
  ASSERT_TRUE(bonusShown());
  const game::IntityTime end = game::TimeInGame::GetIntityTimeStatic("IdTimeBoardBonus");
  // Noon plus 68 hours is hour 80 counted from midnight on the 1st, that is 3 days and 8 hours, so
  // 8:00 on the 4th.
  EXPECT_EQ(end.date, 4);
  EXPECT_EQ(end.hour, 8) << "68 hours after noon on the 1st";
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  // The frame counts here take 49 frames as one second: 98 frames for the two seconds, and 10 to
  // spare.
  Frames(2 * 49 + 10);
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardInAppBonus) << "opens by itself after 2 s";
  // The default passed is 1, so a 2 can only come from a stored value.
  EXPECT_EQ(Settings::GetInt("CheckAutoOnBuyInApp", 1), 2);
  Shoot("bonus_offer.png");
  Tap(Find("Sub_BoardBounus", "BoardBonus/Bonus0/BtnBuy"));
  Approve();
  Frames(40);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 45000);
  EXPECT_EQ(game::BtnBonusInApp::GetLevelBonus(), 1);
  // A year of 0 stands for no countdown. The purchase clears the timer as well as hiding the
  // button, so the old end time can't expire later and raise the level a second time.
  EXPECT_EQ(game::TimeInGame::GetIntityTimeStatic("IdTimeBoardBonus").year, 0);
  EXPECT_FALSE(bonusShown());

  Open();
  EXPECT_FALSE(bonusShown()) << "level 1 waits for map 12";
  Settings::SetInt("MapMorvane3Max1", 12);
  Open();
  EXPECT_TRUE(bonusShown());
  // Found over at the next start: the level rises and the button goes.
  clock_->AdvanceSeconds(69 * 3600);
  Open();
  EXPECT_FALSE(bonusShown());
  EXPECT_EQ(game::BtnBonusInApp::GetLevelBonus(), 2);
  // Running out while shown.
  Settings::SetInt("MapMorvane3Max1", 20);
  Open();
  ASSERT_TRUE(bonusShown());
  // No reload follows this time: the button's own countdown has to notice the end while the screen
  // keeps running.
  clock_->AdvanceSeconds(68 * 3600);
  Frames(100);
  EXPECT_FALSE(bonusShown());
  EXPECT_EQ(game::BtnBonusInApp::GetLevelBonus(), 3);
  // From level 5 a rare draw leaves the button standing without a countdown.
  Settings::SetInt(game::OfferKeys::kBonusLevel, 5);
  // The stub ignores its range and returns a fixed number. 88 and 87 sit on either side of the
  // limit: the first keeps the button, the second hides it.
  game::BtnBonusInApp::dice = [](int, int) { return 88; };
  Open();
  EXPECT_TRUE(bonusShown());
  EXPECT_EQ(game::TimeInGame::GetIntityTimeStatic("IdTimeBoardBonus").year, 0);
  game::BtnBonusInApp::dice = [](int, int) { return 87; };
  Open();
  EXPECT_FALSE(bonusShown());
}

// The gift's stored index goes from 0 to 1 with the first purchase and to 2 when the gift is
// taken. The claim button acts on it: at 0 it leads to the shop, at 1 it pays.
TEST_F(OffersTest, TheFirstGiftPaysTenThousandOnceAfterAFirstPurchase) {
  Open();
  GameObject* giftButton = Engine::Find("BtnGiftFirstInapp");
  ASSERT_TRUE(giftButton->ActiveSelf());
  Tap(giftButton);
  Frames(40);
  Shoot("first_gift.png");
  Tap(Find("Sub_GiftFirstInapp", "BoardGiftFirstInapp/Yes/BtnYes"));
  Frames(40);
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), TypePobup::Shop) << "not earned: the shop opens";
  // The first purchase, in the shop the gift opened.
  game::Shop::UI_BoardControl* tabs = game::Shop::UI_BoardControl::instan.Get();
  // Entry 0 of this list is the pack paid by a video, so entry 1 is the first one that costs
  // money.
  Tap(tabs->lisUIZulonScript[1]->gameObject->transform->Find("BtnBuy")->gameObject);
  Approve();
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 5000);
  EXPECT_EQ(game::Sub_GiftFirstInapp::indexBuyInappOk(), 1);
  game::Sub_Shop::OffShop();
  Frames(40);
  // Nothing tapped the gift button again: closing the shop brings back the gift board that had
  // opened it.
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardGiftFirstInapp);
  Tap(Find("Sub_GiftFirstInapp", "BoardGiftFirstInapp/Yes/BtnYes"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 15000);
  EXPECT_EQ(game::Sub_GiftFirstInapp::indexBuyInappOk(), 2);
  EXPECT_FALSE(giftButton->ActiveSelf());
  Frames(49 + 40);
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), TypePobup::None) << "closes itself after 1 s";
  // Calls the payout directly, past the hidden button, to show that the index of 2 itself blocks a
  // second payment of 10000.
  game::Sub_GiftFirstInapp::instan->ReceiveGift();
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 15000) << "once";
}

// A refusal must leave both the balance and the offer as they were, so that the same pack can be
// tried again. Only the approved purchase pays 5000 and removes the button.
TEST_F(OffersTest, TheStarterPackGrantsItsLinesAndItsButtonGoesForGood) {
  Open();
  GameObject* button = Engine::Find("BtnStarterPack");
  ASSERT_TRUE(button->ActiveSelf());
  Tap(button);
  Frames(20);
  Shoot("starter_pack.png");
  Tap(Find("UIStarterPack", "Content/Pack/BtnBuy"));
  Tap(Find("BoardTestPurchase", "Board/BtnRefuse"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 0);
  EXPECT_TRUE(button->ActiveSelf());
  Tap(Find("UIStarterPack", "Content/Pack/BtnBuy"));
  Approve();
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 5000);
  EXPECT_FALSE(button->ActiveSelf());
  EXPECT_TRUE(game::UIHome::Ins->UiStarterPack->IsBought());
  Open();
  GameObject* again = Engine::Find("BtnStarterPack");
  // After the reload the button may be missing or merely inactive; both count as gone.
  EXPECT_TRUE(!again || !again->ActiveSelf()) << "hidden on the next visit too";
}

}  // namespace

namespace {

// A player's walk over the map screen: Zulon packs refused and approved, an Exp pack, the
// starter pack, the first gift and a premium; then the game starts again on an emptied
// store, and the restore at start gives back only what lasts.
TEST_F(OffersTest, AWalkThroughTheOffersAndARestoreOnAnEmptiedStore) {
  Open();
  Tap(Engine::Find("BtnBuyItem"));
  Frames(40);
  game::Shop::UI_BoardControl* tabs = game::Shop::UI_BoardControl::instan.Get();
  GameObject* medium = tabs->lisUIZulonScript[2]->gameObject->transform->Find("BtnBuy")->gameObject;
  Tap(medium);
  // Refusing and failing are separate answers of the test store. Neither may pay, and neither may
  // block the next attempt on the same button.
  Tap(Find("BoardTestPurchase", "Board/BtnRefuse"));
  Tap(medium);
  Tap(Find("BoardTestPurchase", "Board/BtnFail"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 0);
  Tap(medium);
  Approve();
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 30000);
  Tap(Find("Sub_Shop", "BoardShop/Tab1"));
  Tap(tabs->lisUIExpScript[0]->gameObject->transform->Find("BtnBuy")->gameObject);
  // The pack costs 1000, and 5 % off makes it 950, so 30000 - 950 = 29050.
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 29050) << "VIP 2 takes 5 % off Exp packs";
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), 500);
  Tap(Find("Sub_Shop", "BoardShop/BtnOff"));
  Frames(40);

  Tap(Engine::Find("BtnStarterPack"));
  Frames(20);
  Tap(Find("UIStarterPack", "Content/Pack/BtnBuy"));
  Approve();
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 34050);
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), 3500);
  Frames(20);

  Tap(Engine::Find("BtnGiftFirstInapp"));
  Frames(40);
  Tap(Find("Sub_GiftFirstInapp", "BoardGiftFirstInapp/Yes/BtnYes"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 44050);
  // The gift board closes itself about one second after paying. The next tap has to wait for that.
  Frames(100);

  Tap(Engine::Find("BtnBuyVip"));
  Frames(30);
  Tap(Find("SubBoardVip", "BoardVip/ObjBtnBuy/BtnShort"));
  Approve();
  EXPECT_EQ(Data_MoneyGame::GetVip(), 2);
  Tap(Find("SubBoardVip", "BoardVip/BtnOff"));
  Frames(40);
  const int vipPoints = game::VipManager::vipPoint();
  // 40 points lie between the thresholds 30 and 80, so the player is still VIP 2 here.
  EXPECT_EQ(vipPoints, 30 + 10);

  // A new install on the same store account.
  Settings::DeleteAll();
  FinishMapTutorial();
  Open();
  Frames(5);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 0);
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), 0);
  EXPECT_EQ(game::VipManager::vipPoint(), 0);
  EXPECT_EQ(game::Data_Item::GetNumberItem(3), 1);
  // The test never advances the clock, so the short term bought above is still running when it is
  // restored.
  EXPECT_EQ(Data_MoneyGame::GetVip(), 2) << "the running premium";
  EXPECT_TRUE(game::Sub_Ads::IsNeverShowAds()) << "the starter pack's no-ads line";
  GameObject* pack = Engine::Find("BtnStarterPack");
  EXPECT_TRUE(!pack || !pack->ActiveSelf()) << "the starter pack stays taken";
  EXPECT_EQ(game::Sub_GiftFirstInapp::indexBuyInappOk(), 0) << "the first gift is not a lasting entitlement";
}

}  // namespace

namespace {

// Builds the button on an object of its own and calls its component directly. Taps are used only
// on the boards that open in front of the video.
TEST_F(OffersTest, TheVideoOfferButtonShowsWhileAVideoIsReadyAndReportsTheResult) {
  Open();
  auto* button = GameObject::Create("GiftVideo")->AddComponent<game::Sub_GiftVideo>();
  game::Advertisements::Ins->isVideoReady = false;
  // Starts as true, so the false expected below also proves that the callback was called.
  bool seen = true;
  button->CheckOn([&](bool on) { seen = on; });
  EXPECT_FALSE(seen);
  EXPECT_FALSE(button->gameObject->ActiveSelf());
  game::Advertisements::Ins->isVideoReady = true;
  button->CheckOn();
  EXPECT_TRUE(button->gameObject->ActiveSelf());
  std::vector<bool> results;
  game::GiftAppterWatchVideo gift;
  gift.exp = 40;
  // Collects each answer in order, which shows a missing, doubled or swapped report that a single
  // flag would hide.
  button->SetCallBack(gift, [&](bool watched) { results.push_back(watched); });
  // The watch-video board first, then the house video: closed early, then run to its end.
  button->WatchVideo();
  Frames(40);
  Shoot("watch_video_board.png");
  Tap(Find("Sub_WatchVideo", "Board/BtnYes"));
  Frames(2);
  Shoot("house_video.png");
  Tap(Find("BoardTestVideo", "Board/BtnClose"));
  Frames(40);
  button->WatchVideo();
  Frames(40);
  Tap(Find("Sub_WatchVideo", "Board/BtnYes"));
  // Runs at most 784 frames, about 16 seconds, and stops as soon as the second answer is in. The
  // limit keeps a video that never reports from hanging the test.
  for (int i = 0; i < 49 * 16 && results.size() < 2; ++i) Frame();
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_EQ(game::Advertisements::Ins->VideoGift().exp, 40);
}

}  // namespace
