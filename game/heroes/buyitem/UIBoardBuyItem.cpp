/*
 * Runs the in-battle purchase board from opening to closing, including the purchases made on it.
 * Opening pauses the battle and fills the entries from the slot registry of
 * DataItemChoosedPlayInObj. Each entry hands its buy button an action, and the button calls it
 * from the second tap on. A purchase takes the money, adds the item, sends an icon towards the
 * slot and then runs the slot's own refresh callback. Closing gives back the pause and the popup
 * registration taken on opening.
 */
#include "game/heroes/buyitem/UIBoardBuyItem.h"

#include "game/battle/Sub_GamePlay.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/buyitem/ControlMoveBuyLisItem.h"
#include "game/heroes/buyitem/Sub_BoardBuyitem.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/shop/PlayerNeed.h"

namespace game {

// --- the buy button ---

void BtnBuyItem::SetUpBtnBuyItem(std::function<void()> action) {
  // Each set-up disarms the button, so a first tap from an earlier opening does not count as a
  // confirmation.
  indexClick = 0;
  SetSpriteBtn();
  WhenClickBuyItem = std::move(action);
}

void BtnBuyItem::SetSpriteBtn() {
  const UIBoardBuyItem* board = UIBoardBuyItem::instan.Get();
  engine::SpriteRenderer* sr = srBtn.Get();
  // indexClick is also the index into the board's sprites, 0 for unarmed and 1 for armed. With too
  // few sprites the picture stays as it was, but the tap count still works.
  if (!board || !sr || indexClick < 0 || indexClick >= static_cast<int>(board->arrSprBtn.size())) return;
  sr->SetSprite(board->arrSprBtn[static_cast<size_t>(indexClick)]);
}

void BtnBuyItem::BuyThis() {
  // Only the step from 0 to 1 is free of charge. The index then stays at 1, so each further tap
  // buys another unit until the next SetUpBtnBuyItem.
  if (indexClick == 0) {
    indexClick = 1;
    SetSpriteBtn();
    return;
  }
  if (WhenClickBuyItem) WhenClickBuyItem();
}

// --- an entry ---

void DisplayInForItem::Awake() { gameObject->SetActive(false); }

void DisplayInForItem::SetUp(int _indexItem, std::shared_ptr<const engine::Sprite> spr, engine::Transform* traSlot,
                             std::function<void()> actionDisplayNumberItem) {
  indexItem = _indexItem;
  sprItemThis = std::move(spr);
  traTarget = traSlot;
  ActionDisplayNumberItem = std::move(actionDisplayNumberItem);
  if (!LoadSceneStart::IsFirstInstallApp())
    if (engine::SpriteRenderer* sr = srThis.Get()) sr->SetSprite(sprItemThis);
  // Every flying icon takes this item's sprite and is hidden until a purchase sends it off.
  for (const auto& h : lisTraMove)
    if (MoveObjToPos* icon = h.Get()) {
      if (sprItemThis)
        if (auto* sr = icon->GetComponent<engine::SpriteRenderer>()) sr->SetSprite(sprItemThis);
      icon->gameObject->SetActive(false);
    }
  DisplayInforItem(indexItem, sprItemThis, engine::Color::White());
  if (BtnBuyItem* btn = btnBuyItemScript.Get()) {
    // The button keeps this action, so it holds a handle instead of a bare pointer and does
    // nothing once the entry is gone.
    engine::Handle<DisplayInForItem> self(this);
    btn->SetUpBtnBuyItem([self] {
      if (DisplayInForItem* entry = self.Get()) entry->BuyThis();
    });
  }
}

void DisplayInForItem::DisplayInforItem(int _indexItem, std::shared_ptr<const engine::Sprite> _sprItemChoosed,
                                        const engine::Color& _colorItemChoosed) {
  DisplayInforItemOnBoard::DisplayInforItem(_indexItem, std::move(_sprItemChoosed), _colorItemChoosed);
  if (TextInObj* t = texInforItem.Get()) t->SetTex(dataItem.inforItem);
  SetTextBuyItem(0);
}

// Tries to pay first and adds the item only on success. The card and the slot's number are
// refreshed on both outcomes.
void DisplayInForItem::BuyThis() {
  const int price = PriceItem(Data_Item::GetIntityItem(indexItem).moneyBuy);
  bool paid = false;
  // The result is written into a local variable and read on the next line, so this relies on
  // AddZulon calling back before it returns.
  Data_MoneyGame::AddZulon(-price, [&paid](bool ok) { paid = ok; });
  if (!paid) {
    PlayerNeed::PNeed(TypePlayerNeed::moreZulon);
  } else {
    // The item is added before the icon is looked at, so a missing icon, start point or slot costs
    // only the animation.
    Data_Item::AddItem(indexItem, 1);
    if (!lisTraMove.empty()) {
      if (indexInLis < 0 || indexInLis >= static_cast<int>(lisTraMove.size())) indexInLis = 0;
      MoveObjToPos* icon = lisTraMove[static_cast<size_t>(indexInLis)].Get();
      const engine::Transform* from = posStartMoveSpr.Get();
      const engine::Transform* to = traTarget.Get();
      if (icon && from && to) {
        icon->gameObject->SetActive(true);
        icon->StartMove(true, to->Position(), from->Position());
      }
      // Icons take turns so that quick purchases can have several in the air: with three icons the
      // order is 0, 1, 2, 0. The turn passes even when no move could start.
      indexInLis = (indexInLis + 1) % static_cast<int>(lisTraMove.size());
    }
  }
  DisplayInforItem(indexItem, sprItemThis, engine::Color::White());
  if (ActionDisplayNumberItem) ActionDisplayNumberItem();
}

// --- the board ---

engine::Handle<UIBoardBuyItem> UIBoardBuyItem::instan;

void UIBoardBuyItem::Awake() {
  if (!instan) instan = this;
  // The closer goes through Sub_BoardBuyitem, so without that access point the back key leaves the
  // board open.
  BackAndroid::SetBoardCloser(TypePobup::BoardBuyItemOnPlay, this, [] {
    if (Sub_BoardBuyitem* access = Sub_BoardBuyitem::instan.Get()) access->OffBoard();
  });
  if (TextInObj* t = texNameBoardBuyItem.Get()) t->SetTex(Tex::BuyItem());
}

void UIBoardBuyItem::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void UIBoardBuyItem::OnBoardItem() {
  // A repeated open is ignored, so the popup and the pause are registered once per opening.
  if (isOpen_) return;
  isOpen_ = true;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardBuyItemOnPlay);
  if (engine::GameObject* board = objBoard.Get()) board->SetActive(true);
  const std::vector<int>& ids = DataItemChoosedPlayInObj::lisIndexItemPlay;
  // Stops at the shorter list: with five slots and four entries, the fifth slot is not offered.
  // The other three registry lists are indexed without a check because registration keeps all four
  // equally long.
  for (size_t i = 0; i < ids.size() && i < lisDisplayInfoItemScript.size(); ++i) {
    DisplayInForItem* entry = lisDisplayInfoItemScript[i].Get();
    if (!entry) continue;
    entry->gameObject->SetActive(true);
    entry->SetUp(ids[i], DataItemChoosedPlayInObj::lisSprItemPlay[i], DataItemChoosedPlayInObj::lisTranItem[i].Get(),
                 DataItemChoosedPlayInObj::lisActionDisplayNumberItem[i]);
  }
  if (MoveObjToPos* move = moveBoardBuyItemScript.Get()) move->StartMove();
  // The pause is taken under this string and OffBoardItem releases it with the same one, so the
  // string must not change while the board is open.
  Sub_GamePlay::Pause(strBoarItem);
  if (ControlMoveBuyLisItem* row = ControlMoveBuyLisItem::instan.Get()) row->MoveBtnBuyItem();
  if (engine::GameObject* canvas = objCanvas.Get()) canvas->SetActive(false);
}

void UIBoardBuyItem::OffBoardItem() {
  // Closing a board that is not open must not release a pause or popup it never took.
  if (!isOpen_) return;
  isOpen_ = false;
  if (MoveObjToPos* move = moveBoardBuyItemScript.Get()) move->StartMove(true);
  Sub_GamePlay::UnPause(strBoarItem);
  // Entries are hidden one by one, so the next opening shows only those it fills. objBoard itself
  // is not switched off here.
  for (const auto& h : lisDisplayInfoItemScript)
    if (DisplayInForItem* entry = h.Get()) entry->gameObject->SetActive(false);
  ControlClickPobup::OffPobup();
  if (engine::GameObject* canvas = objCanvas.Get()) canvas->SetActive(true);
}

}  // namespace game
