/*
 * Runs the shop as a player meets it, on the map screen and inside a battle, and checks balances,
 * stock, tabs and the stack of open popups. Requests for more Zulon, Exp or items go through one
 * entry point, which picks a tab on the map and a smaller Zulon board in battle. Packs priced in
 * Zulon are paid from the balance at once, while money packs wait for an answer on the test
 * store's board and the video pack for a finished video. Boards slide in and out, so a test must
 * run frames after each opening or closing before it checks or taps again.
 */
#include "game/progression/shop/Shop.h"

#include <filesystem>
#include <memory>
#include <string>

#include "MapScreenWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Payments.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Item.h"
#include "game/online/Advertisements.h"
#include "game/progression/VipManager.h"
#include "game/progression/offers/BoardTestPurchase.h"
#include "game/progression/offers/DataProducts.h"
#include "game/progression/shop/PlayerNeed.h"
#include "game/progression/shop/Sub_Shop.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;
using game::ControlClickPobup;
using game::Data_MoneyGame;
using game::PlayerNeed;
using game::Sub_Shop;
using game::TypePlayerNeed;
using game::TypePobup;
namespace Shop = game::Shop;

// The map screen and the battle as the game builds them, the local test store's ledger in
// memory; purchases are answered by tapping its board, as a player does.
class ShopTest : public MapScreenWorld {
 protected:
  // A null root or an unknown path gives null, so lookups can be chained and the failure surfaces
  // where the result is first checked.
  static GameObject* Find(GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform->Find(path) : nullptr;
    return t ? t->gameObject : nullptr;
  }
  static GameObject* ShopBoard() { return Find(Engine::Find("Sub_Shop"), "BoardShop"); }
  static Shop::UI_BoardControl* Tabs() { return Shop::UI_BoardControl::instan.Get(); }
  // The search includes inactive children, so a label can be read even while it is hidden.
  static std::string Text(GameObject* obj) {
    auto* t = obj ? obj->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
    return t ? t->Text() : "<none>";
  }
  void Shoot(const std::string& name) {
    Frame();
    const auto dir = std::filesystem::current_path() / "shop_screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), engine::Screen::Width(),
                                                engine::Screen::Height(), (dir / name).string()));
  }

};

// Tab 0 sells Zulon, tab 1 Exp and tab 2 items. The second half closes the shop before each
// request, so the tab found afterwards was picked by that request and is not left over from the
// last one.
TEST_F(ShopTest, TheShopButtonOpensTheZulonTabAndPlayerNeedPicksTheTab) {
  OpenMapScreen();
  Tap(Engine::Find("BtnBuyItem"));
  Frames(40);
  ASSERT_TRUE(ShopBoard()->ActiveSelf());
  EXPECT_EQ(Tabs()->tabShown, 0);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Shop);
  Shoot("shop_zulon.png");
  Tap(Find(ShopBoard(), "Tab1"));
  EXPECT_EQ(Tabs()->tabShown, 1);
  Shoot("shop_exp.png");
  Tap(Find(ShopBoard(), "Tab2"));
  EXPECT_EQ(Tabs()->tabShown, 2);
  Shoot("shop_items.png");
  Tap(Find(ShopBoard(), "BtnOff"));
  Frames(40);
  EXPECT_FALSE(ShopBoard()->ActiveSelf());
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);

  PlayerNeed::PNeed(TypePlayerNeed::moreExp);
  Frames(40);
  EXPECT_EQ(Tabs()->tabShown, 1);
  Sub_Shop::OffShop();
  Frames(40);
  PlayerNeed::PNeed(TypePlayerNeed::moreZulon);
  Frames(40);
  EXPECT_EQ(Tabs()->tabShown, 0);
  Sub_Shop::OffShop();
  Frames(40);
  PlayerNeed::PNeed(TypePlayerNeed::item);
  Frames(5);
  EXPECT_FALSE(ShopBoard()->ActiveSelf()) << "no item board outside a battle";
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
}

// The balance must be greater than the price, not equal to it: 1000 buys nothing at a price of
// 1000, while 1001 buys the pack and leaves 1.
TEST_F(ShopTest, APurchaseNeedsMoreThanThePriceAndElseFlashesTheZulonTab) {
  OpenMapScreen();
  Sub_Shop::AppearShop(1);
  Frames(40);
  Shop::UI_ObjExpToBuy* pack = Tabs()->lisUIExpScript[0].Get();
  ASSERT_EQ(pack->zulonNeedToBuyThis, 1000);
  Data_MoneyGame::SetZulon(1000);
  Tap(Find(pack->gameObject, "BtnBuy"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 1000);
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), 0);
  EXPECT_TRUE(Tabs()->IsFlashing());
  EXPECT_EQ(Tabs()->tabShown, 1) << "the shop stays on its tab";
  // The flash: five times on for 0.15 s and off for 0.05 s.
  GameObject* efx = Tabs()->efxTabZulon.Get();
  int ons = 0;
  // The tap has already run a few frames, so the first flash is lit when counting starts. Only
  // changes from off to on are counted, hence 4 of the 5. The whole flash takes 5 x 0.2 = 1
  // second, which fits into the 60 frames.
  bool was = efx->ActiveSelf();
  for (int f = 0; f < 60; ++f) {
    Frame();
    if (efx->ActiveSelf() && !was) ++ons;
    was = efx->ActiveSelf();
  }
  EXPECT_EQ(ons, 4) << "four more after the first";
  EXPECT_FALSE(efx->ActiveSelf());
  EXPECT_FALSE(Tabs()->IsFlashing());

  Data_MoneyGame::SetZulon(1001);
  Tap(Find(pack->gameObject, "BtnBuy"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 1);
  EXPECT_EQ(game::Data_MapExpStar::GetExp(), 500);

  // An item at its full price, whatever the VIP discount on items.
  Tap(Find(ShopBoard(), "Tab2"));
  Shop::UI_ObjItemToBuy* item = Tabs()->lisUIItemScript[0].Get();
  const int price = game::Data_Item::GetIntityItem(item->idItemReceive).moneyBuy;
  // Raises the VIP level so that a discount, if one were applied to items, would show. At exactly
  // the full price the tap must still fail, and at one more it must leave 1.
  game::VipManager::SetVipPoint(300);
  Data_MoneyGame::SetZulon(price);
  const int stock = game::Data_Item::GetNumberItem(item->idItemReceive);
  Tap(Find(item->gameObject, "BtnBuy"));
  EXPECT_EQ(game::Data_Item::GetNumberItem(item->idItemReceive), stock);
  Data_MoneyGame::SetZulon(price + 1);
  Tap(Find(item->gameObject, "BtnBuy"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 1);
  EXPECT_EQ(game::Data_Item::GetNumberItem(item->idItemReceive), stock + 1);
  EXPECT_EQ(Text(item->texNumber->gameObject), std::to_string(stock + 1));
}

// Prices are compared across a close and a reopening, because the label is brought up to date when
// the shop opens. The charge has to agree with the label: 901 - 900 leaves 1.
TEST_F(ShopTest, EachOpeningShowsTheVipPriceOfTheExpPacks) {
  OpenMapScreen();
  Sub_Shop::AppearShop(1);
  Frames(40);
  Shop::UI_ObjExpToBuy* pack = Tabs()->lisUIExpScript[0].Get();
  EXPECT_EQ(pack->texPrice->GetTex(), "1000");
  Sub_Shop::OffShop();
  Frames(40);
  // VIP 4 (150 points) lists Exp packs at 10 % less.
  game::VipManager::SetVipPoint(150);
  Sub_Shop::AppearShop(1);
  Frames(40);
  EXPECT_EQ(pack->texPrice->GetTex(), "900");
  Data_MoneyGame::SetZulon(901);
  Tap(Find(pack->gameObject, "BtnBuy"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 1);
}

// Closes the shop three times in a row, twice directly and once through the back button, before a
// frame has run. Only one popup may leave the stack, or the pre-battle board underneath would be
// closed along with it.
TEST_F(ShopTest, ADoubleCloseActsOnceAndThePreBattleBoardComesBack) {
  OpenMapScreen();
  FinishMapTutorial();
  game::Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(1, 0.0f);
  Frames(40);
  ASSERT_FALSE(game::Sub_UISelectBeginPlay::isOffUISelect);
  // Taken before the shop opens, so the checks don't depend on how many popups the pre-battle
  // board itself accounts for.
  const size_t below = ControlClickPobup::lisPobDisplaying().size();
  PlayerNeed::PNeed(TypePlayerNeed::moreZulon);
  Frames(40);
  EXPECT_TRUE(game::Sub_UISelectBeginPlay::isOffTemporary) << "the shop hides the pre-battle board";
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying().size(), below + 1);
  Sub_Shop::OffShop();
  Sub_Shop::OffShop();
  game::BackAndroid::instan->ActOnTop(TypePobup::Shop);
  Frames(40);
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying().size(), below) << "one close only";
  EXPECT_FALSE(game::Sub_UISelectBeginPlay::isOffTemporary) << "and the pre-battle board is back";
  // Opened where no pre-battle board is up, the shop leaves it alone.
  game::Sub_UISelectBeginPlay::OffUISelect();
  Sub_Shop::AppearShop(1);
  Frames(40);
  EXPECT_FALSE(game::Sub_UISelectBeginPlay::isOffTemporary);
  // The shop remembers whether it was the one that hid the pre-battle board. The flag must be
  // false here, so that closing the shop doesn't bring back a board the player had left.
  EXPECT_FALSE(Sub_Shop::instan->isAutoOffBoardSelect);
}

// Goes through every answer of both payment routes and checks the balance after each: 0 until the
// store approves, then 5000, and 5300 once a video has run to its end.
TEST_F(ShopTest, ZulonPacksAreBoughtOnTheTestStoreOrPaidByAVideo) {
  OpenMapScreen();
  Sub_Shop::AppearShop(0);
  Frames(40);
  Shop::UI_ObjZulonToBuy* video = Tabs()->lisUIZulonScript[0].Get();
  Shop::UI_ObjZulonToBuy* small = Tabs()->lisUIZulonScript[1].Get();
  ASSERT_TRUE(video->isVideo);
  ASSERT_EQ(small->productId, "zulon_pack_small");
  EXPECT_EQ(small->texPrice->GetTex(), "$0.99");

  GameObject* testBoard = Find(Engine::Find("BoardTestPurchase"), "Board");
  Tap(Find(small->gameObject, "BtnBuy"));
  ASSERT_TRUE(testBoard->ActiveSelf());
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::TestPurchase);
  Shoot("test_purchase.png");
  Tap(Find(testBoard, "BtnRefuse"));
  EXPECT_FALSE(testBoard->ActiveSelf());
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 0);
  Tap(Find(small->gameObject, "BtnBuy"));
  Tap(Find(testBoard, "BtnFail"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 0);
  // A failed purchase must not count as the first one either; the flag turns to 1 only with the
  // approval below.
  EXPECT_EQ(engine::Settings::GetInt("isFirstInappOK", 0), 0);
  Tap(Find(small->gameObject, "BtnBuy"));
  Tap(Find(testBoard, "BtnApprove"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 5000);
  EXPECT_EQ(game::VipManager::vipPoint(), 5);
  EXPECT_EQ(engine::Settings::GetInt("isFirstInappOK", 0), 1);
  // The store's board sat on top of the shop, so its closing must uncover the shop again.
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Shop);

  // The test ad layer with a video to offer.
  game::Advertisements::Ins->isVideoReady = true;
  Frames(3);
  GameObject* offer = Find(Engine::Find("Sub_WatchVideo"), "Board");
  GameObject* videoBoard = Find(Engine::Find("BoardTestVideo"), "Board");
  Tap(Find(video->gameObject, "BtnBuy"));
  Frames(40);
  ASSERT_TRUE(offer->ActiveSelf());
  Tap(Find(offer, "BtnNo"));
  Frames(40);
  EXPECT_FALSE(offer->ActiveSelf());
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 5000) << "an offer turned down pays nothing";
  Tap(Find(video->gameObject, "BtnBuy"));
  Frames(40);
  Tap(Find(offer, "BtnYes"));
  ASSERT_TRUE(videoBoard->ActiveSelf());
  Shoot("house_video.png");
  Tap(Find(videoBoard, "BtnClose"));
  Frames(40);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 5000) << "a video closed early pays nothing";
  Tap(Find(video->gameObject, "BtnBuy"));
  Frames(40);
  Tap(Find(offer, "BtnYes"));
  // Waits for the video board to close by itself, for at most 784 frames or about 16 seconds. The
  // four frames after it leave time for the reward to be paid.
  for (int i = 0; i < 49 * 16 && videoBoard->ActiveSelf(); ++i) Frame();
  Frames(4);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 5300);
}

// The battle stands still while at least one named pause is held. The board takes and releases its
// own, so closing it restarts the battle only when no other pause remains.
TEST_F(ShopTest, TheInBattleZulonBoardPausesTheBattleUnderItsOwnLock) {
  game::BattleDriver::BattleSetup setup = Setup(1, 1, 1);
  std::string fault;
  ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
  Frames(160);
  PlayerNeed::PNeed(TypePlayerNeed::moreExp);
  Frames(5);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None) << "no Exp shop in a battle";
  PlayerNeed::PNeed(TypePlayerNeed::moreZulon);
  Frames(40);
  auto* board = game::Sub_BoardGetZulonWhenPlay::instan.Get();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->moveBoard->gameObject->ActiveSelf());
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::GetZulonWhenPlay);
  Shoot("shop_in_battle.png");
  game::BackAndroid::instan->ActOnTop(TypePobup::GetZulonWhenPlay);
  Frames(40);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  // Under another pause the board leaves the battle paused.
  game::Sub_GamePlay::Pause("other");
  // The board opens and closes completely while the other pause is held, and the time scale must
  // still be 0 afterwards.
  game::Sub_BoardGetZulonWhenPlay::OnBoard();
  Frames(40);
  game::Sub_BoardGetZulonWhenPlay::OffBoard();
  Frames(40);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // Releases the pause that this test took itself, so it doesn't stay held after the test.
  game::Sub_GamePlay::UnPause("other");
}

}  // namespace
