/*
 * Drives the item purchase board inside a loaded battle, from the tap on an empty slot to the
 * bought item and the resumed game. Open loads the battle, Press taps a slot in the bar, and Entry
 * finds the matching row on the board, whose buy button the tests then tap. Stock, money, the
 * pause lock and the displayed popup are shared state that the tests set or read around those
 * taps. Stock has to be set to 0 before Press, because the empty slot is what opens the board.
 */
#include <string>

#include "BattleWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "game/battle/Btn_Pause.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/battle/loadout/ObjButtonOnToPlay.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Item.h"
#include "game/heroes/buyitem/ControlMoveBuyLisItem.h"
#include "game/heroes/buyitem/Sub_BoardBuyitem.h"
#include "game/heroes/buyitem/UIBoardBuyItem.h"
#include "game/progression/VipManager.h"

using game::Data_Item;
using game::Data_MoneyGame;
using game::DisplayInForItem;
using game::TypePobup;
using game::UIBoardBuyItem;

namespace {

class BuyItemTest : public BattleWorld {
 protected:
  // Map 1 with items 1, 3 and 5 in the bar and the Zulon given.
  void Open(int zulon) {
    // Returns void because the ASSERT macros can only be used in functions that do. The slot check
    // at the end confirms that the bar holds the items the other helpers look up.
    game::BattleDriver::BattleSetup setup = Setup(1, 1, 1);
    setup.itemSlots = {1, 3, 5};
    setup.zulon = zulon;
    std::string fault;
    ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
    Frames(10);
    ASSERT_EQ(game::DataItemChoosedPlayInObj::lisIndexItemPlay, (std::vector<int>{1, 3, 5}));
  }
  // Goes through the bar and skips objects without the item button component. Returns null for an
  // item that is not in the bar, and Press dereferences the result, so Press may only be given 1,
  // 3 or 5 here.
  game::SeleceObjBeginGame::ObjButtonOnToPlayItem* Slot(int id) {
    for (const auto& h : game::DataItemChoosedPlayInObj::lisTranItem)
      if (auto* s = h->gameObject->GetComponent<game::SeleceObjBeginGame::ObjButtonOnToPlayItem>();
          s && s->indexItem() == id)
        return s;
    return nullptr;
  }
  // Presses the slot of an item, as a tap on it does.
  void Press(int id) { game::ChooseObjOnToPlayPutMap::instan->ObjBtnChoosed(Slot(id)->gameObject); }
  // Only entries active in the hierarchy count, so an inactive entry with the same item number is
  // passed over. The result is null when no visible entry matches.
  DisplayInForItem* Entry(int id) {
    for (const auto& h : UIBoardBuyItem::instan->lisDisplayInfoItemScript)
      if (h->gameObject->ActiveInHierarchy() && h->indexItem == id) return h.Get();
    return nullptr;
  }
  static std::string Price(DisplayInForItem* e) {
    return e->uiItemChoosed.objBuyItem->GetComponentInChildren<engine::TextMesh>(true)->Text();
  }
  static std::string SlotCount(game::SeleceObjBeginGame::ObjButtonOnToPlayItem* s) {
    return s->texNumberItem->GetComponent<engine::TextMesh>()->Text();
  }
};

TEST(BuyItemPriceTest, TheDiscountIsTruncated) {
  EXPECT_EQ(game::VipManager::PriceAfterDiscount(350, 10), 315);
  EXPECT_EQ(game::VipManager::PriceAfterDiscount(350, 0), 350);
  // 3 percent off 350 leaves 339.5, which tells truncation (339) from rounding up (340). The next
  // case shows that the percentage may be fractional: 1200 less 7.5 percent is 1110.
  EXPECT_EQ(game::VipManager::PriceAfterDiscount(350, 3), 339) << "339.5 truncated";
  EXPECT_EQ(game::VipManager::PriceAfterDiscount(1200, 7.5f), 1110);
}

TEST_F(BuyItemTest, ASlotOutOfStockOpensTheBoardPausedUnderItsOwnLock) {
  Open(5000);
  Data_Item::SetNumberItem(3, 0);
  Press(3);
  UIBoardBuyItem* board = UIBoardBuyItem::instan.Get();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->IsOpen());
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardBuyItemOnPlay);
  // The board pauses under its own id, which is what later lets closing it resume the battle.
  EXPECT_EQ(game::Btn_Pause::instan->idPauseOld, "OnBoardBuyItem");
  for (int id : {1, 3, 5}) ASSERT_NE(Entry(id), nullptr) << "an entry per slot";
  EXPECT_EQ(Price(Entry(1)), "350");
  EXPECT_EQ(Price(Entry(5)), "2000");
  // The bar is checked only after some frames have run, whereas the effects of the back key below
  // are expected at once.
  Frames(40);
  EXPECT_FALSE(board->objCanvas->ActiveSelf()) << "the battle's bar hides while the board is open";
  // The back key closes it and resumes the battle.
  engine::GameObject::Create("BackAndroid")->AddComponent<game::BackAndroid>()->ActOnTop(TypePobup::BoardBuyItemOnPlay);
  EXPECT_FALSE(board->IsOpen());
  EXPECT_FALSE(game::Btn_Pause::instan->IsPaused());
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  EXPECT_TRUE(board->objCanvas->ActiveSelf());
}

// Item 3 costs 800, so 1700 pays for two and leaves 100: 1700, 900, 100. The fourth tap finds too
// little money and must change neither stock nor money, and it leaves the board open.
TEST_F(BuyItemTest, AFirstTapConfirmsAndEveryFurtherTapBuysOne) {
  Open(1700);
  Data_Item::SetNumberItem(3, 0);
  Press(3);
  DisplayInForItem* ice = Entry(3);
  ASSERT_NE(ice, nullptr);
  game::BtnBuyItem* buy = ice->btnBuyItemScript.Get();
  buy->BuyThis();
  EXPECT_EQ(buy->indexClick, 1);
  EXPECT_EQ(Data_Item::GetNumberItem(3), 0) << "the first tap only confirms";
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 1700);
  buy->BuyThis();
  EXPECT_EQ(Data_Item::GetNumberItem(3), 1);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 900);
  EXPECT_EQ(SlotCount(Slot(3)), "1") << "the slot's count is refreshed";
  EXPECT_TRUE(ice->lisTraMove[0]->gameObject->ActiveSelf()) << "an icon flies to the slot";
  // The confirmation is not asked for again after a purchase, so this single tap buys.
  buy->BuyThis();
  EXPECT_EQ(Data_Item::GetNumberItem(3), 2) << "a third tap buys again";
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 100);
  // Short of the price: nothing changes.
  buy->BuyThis();
  EXPECT_EQ(Data_Item::GetNumberItem(3), 2);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 100);
  EXPECT_TRUE(UIBoardBuyItem::instan->IsOpen());
  Frames(200);
  EXPECT_FALSE(ice->lisTraMove[0]->gameObject->ActiveSelf()) << "the icon hides on arrival";
}

// The price check has to accept equality: 350 against a price of 350 buys one and leaves 0.
TEST_F(BuyItemTest, ExactlyThePriceBuysAndLeavesNothing) {
  Open(350);
  Data_Item::SetNumberItem(1, 0);
  Press(1);
  game::BtnBuyItem* buy = Entry(1)->btnBuyItemScript.Get();
  buy->BuyThis();
  buy->BuyThis();
  EXPECT_EQ(Data_Item::GetNumberItem(1), 1);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 0);
}

TEST_F(BuyItemTest, ClosingResumesOnlyWhenItsLockOwnsThePause) {
  Open(5000);
  Data_Item::SetNumberItem(5, 0);
  // Another lock holds the pause when the board opens; closing the board leaves it.
  game::Btn_Pause::instan->PauseGame("SomeOtherBoard");
  Press(5);
  ASSERT_TRUE(UIBoardBuyItem::instan->IsOpen());
  game::Sub_BoardBuyitem::instan->OffBoard();
  EXPECT_FALSE(UIBoardBuyItem::instan->IsOpen());
  EXPECT_TRUE(game::Btn_Pause::instan->IsPaused());
  EXPECT_EQ(game::Btn_Pause::instan->idPauseOld, "SomeOtherBoard");
}

TEST_F(BuyItemTest, TheBuyRowSlidesBackWhileTheBoardIsOpenAndNeverOut) {
  Open(5000);
  game::ControlMoveBuyLisItem* row = game::ControlMoveBuyLisItem::instan.Get();
  ASSERT_NE(row, nullptr);
  game::MoveObjToPos* move = row->moveLisBtnBuyItem.Get();
  EXPECT_TRUE(move->IsNearestPosThisWhenNotMove());
  // Brings the row out first, so that its return after the board opens can be observed. The 60
  // frames give each slide time to finish, since both position checks are about where the row
  // rests.
  row->MoveBtnBuyItem();
  Frames(60);
  EXPECT_TRUE(move->IsNearestPosTarget()) << "a tap on nothing brings the row out";
  Data_Item::SetNumberItem(1, 0);
  Press(1);
  Frames(60);
  EXPECT_TRUE(move->IsNearestPosThisWhenNotMove()) << "the open board sends it back";
  row->MoveBtnBuyItem();
  Frames(60);
  EXPECT_TRUE(move->IsNearestPosThisWhenNotMove()) << "and never slides it out while open";
}

}  // namespace
