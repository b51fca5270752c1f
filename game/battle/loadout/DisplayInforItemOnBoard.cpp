/*
 * Shows the chosen item on the loadout board's item card and sells it for Zulon. The card keeps
 * the item's record and writes its figures, owned count and price; the buy button keeps the chosen
 * index and the armed state in statics. The first tap arms the button and changes its label, and
 * later taps each request a payment. A successful answer adds one item, runs the owner's refresh
 * callback and sends the next flying object towards its target. The card must show an item before
 * the button is given it, because the price label is read from the card's record.
 */
#include "game/battle/loadout/DisplayInforItemOnBoard.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/loadout/CardText.h"
#include "game/foundation/sound/GetAudioClip.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/VipManager.h"
#include "game/progression/shop/PlayerNeed.h"

namespace game::SeleceObjBeginGame {

using engine::Color;

namespace {}  // namespace

std::shared_ptr<const engine::Sprite> DisplayInforItemOnBoard::sprItemChoosed;
engine::Handle<DisplayInforItemOnBoard> DisplayInforItemOnBoard::instan;

void DisplayInforItemOnBoard::Start() {
  if (!instan) instan = this;
}

void DisplayInforItemOnBoard::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

// Used for the label and for the charge, so both apply the same VIP discount.
int DisplayInforItemOnBoard::PriceItem(int moneyBuy) {
  return VipManager::PriceAfterDiscount(moneyBuy, VipManager::GetValueBenefitStatic(TypeBenefit::DecreaseCoinBuyItem));
}

void DisplayInforItemOnBoard::ShowInforItemChooseStatic(int _indexItem,
                                                        std::shared_ptr<const engine::Sprite> _sprItemChoosed,
                                                        const Color& _colorItemChoosed) {
  if (DisplayInforItemOnBoard* card = instan.Get())
    card->DisplayInforItem(_indexItem, std::move(_sprItemChoosed), _colorItemChoosed);
}

// The buy object may carry either kind of collider; the 2D one is tried only when there is no box.
void DisplayInforItemOnBoard::SetBuyTappable(bool on) {
  engine::GameObject* buy = uiItemChoosed.objBuyItem.Get();
  if (!buy) return;
  if (auto* box = buy->GetComponent<engine::BoxCollider>())
    box->SetEnabled(on);
  else if (auto* box2 = buy->GetComponent<engine::Collider2D>())
    box2->SetEnabled(on);
}

void DisplayInforItemOnBoard::DisplayInforItem(int _indexItem, std::shared_ptr<const engine::Sprite> _sprItemChoosed,
                                               const Color& _colorItemChoosed) {
  dataItem = Data_Item::GetIntityItem(_indexItem);
  // An item without data does not replace the view: the card falls back to the item the buy button
  // still holds, together with the stored sprite.
  if (dataItem.nameItem == "NULL") {
    dataItem = Data_Item::GetIntityItem(ObjButtonBuyItemChoosed::GetIndexItemChoosed());
    _sprItemChoosed = sprItemChoosed;
    MyDebug::Log("2" + dataItem.nameItem);
  }
  UIItemChoosed& ui = uiItemChoosed;
  if (TextInObj* t = ui.texName.Get()) t->SetTex(dataItem.nameItem);
  if (TextInObj* t = ui.texDamage.Get()) t->SetTex(Tex::Damage() + ":" + FloatText(dataItem.damage));
  if (TextInObj* t = ui.texRanger.Get()) t->SetTex(Tex::Ranger() + ":" + FloatText(dataItem.ranger));
  for (const auto& h : ui.arrSRPicture)
    if (engine::SpriteRenderer* sr = h.Get()) sr->SetSprite(_sprItemChoosed);
  // True only when the fallback item has no data either; the buy button is then disabled and the
  // count left blank.
  const bool soon = dataItem.nameItem == "NULL";
  if (engine::GameObject* bg = ui.objBgComingSoon.Get()) bg->SetActive(soon);
  for (const auto& h : ui.arrSRPicture)
    if (engine::SpriteRenderer* sr = h.Get()) sr->SetColor(soon ? _colorItemChoosed : Color::White());
  SetBuyTappable(!soon);
  if (soon) {
    if (engine::GameObject* buy = ui.objBuyItem.Get())
      if (TextInObj* t = buy->GetComponentInChildren<TextInObj>(true)) t->SetTex(Tex::ComingSoon());
    if (TextInObj* t = ui.texNumberItem.Get()) t->SetTex("");
    return;
  }
  if (TextInObj* t = ui.texNumberItem.Get())
    t->SetTex(dataItem.numberItem > 0 ? std::to_string(dataItem.numberItem) : "");
}

// At a price of 50 the label reads "50" while unarmed and the buy word followed by ": 50" once
// armed.
void DisplayInforItemOnBoard::SetTextBuyItem(int _indexClickBuy) {
  indexClickBuy = _indexClickBuy;
  const int price = PriceItem(dataItem.moneyBuy);
  engine::GameObject* buy = uiItemChoosed.objBuyItem.Get();
  TextInObj* t = buy ? buy->GetComponentInChildren<TextInObj>(true) : nullptr;
  if (!t) return;
  t->SetTex(_indexClickBuy <= 0 ? std::to_string(price) : Tex::Buy() + ": " + std::to_string(price));
}

engine::Handle<ObjButtonBuyItemChoosed> ObjButtonBuyItemChoosed::instan;
int ObjButtonBuyItemChoosed::indexItemChoose = 0;
std::function<void()> ObjButtonBuyItemChoosed::actionShowInforItem;
bool ObjButtonBuyItemChoosed::isChooseThisOld = false;
int ObjButtonBuyItemChoosed::indexClick = 0;

void ObjButtonBuyItemChoosed::ResetForNewRun() {
  indexItemChoose = 0;
  actionShowInforItem = nullptr;
  isChooseThisOld = false;
  indexClick = 0;
}

void ObjButtonBuyItemChoosed::Awake() {
  if (!instan) instan = this;
}

// A duplicate button being destroyed must not drop the live button's callback, hence the check.
void ObjButtonBuyItemChoosed::OnDestroy() {
  if (instan.Get() == this) {
    instan.Reset();
    actionShowInforItem = nullptr;
  }
}

// An index of 0 or less means nothing was chosen yet; item 1 is then stored as the choice, so
// later calls agree.
int ObjButtonBuyItemChoosed::GetIndexItemChoosed() {
  if (indexItemChoose > 0) return indexItemChoose;
  indexItemChoose = 1;
  return 1;
}

// An item without data is refused and the earlier choice stays, which is what the card's fallback
// relies on. An accepted item disarms the button, so its first tap cannot buy.
void ObjButtonBuyItemChoosed::SetDataItemChoosed(int _indexItemChoose, std::function<void()> _showInforItem) {
  if (Data_Item::GetIntityItem(_indexItemChoose).nameItem == "NULL") return;
  indexClick = 0;
  isChooseThisOld = false;
  actionShowInforItem = std::move(_showInforItem);
  indexItemChoose = _indexItemChoose;
  if (ObjButtonBuyItemChoosed* b = instan.Get()) b->RefreshLook();
}

void ObjButtonBuyItemChoosed::RefreshLook() {
  if (DisplayInforItemOnBoard* card = DisplayInforItemOnBoard::instan.Get()) card->SetTextBuyItem(indexClick);
  if (engine::SpriteRenderer* sr = srBtn.Get(); sr && static_cast<size_t>(indexClick) < arrSprBtn.size())
    sr->SetSprite(arrSprBtn[static_cast<size_t>(indexClick)]);
}

// The highest index asked for since the last tap wins: after 3, a call with 2 still aims at
// objAppearWhenBuy3. Values below 2 leave the target as it was.
void ObjButtonBuyItemChoosed::SetIndexToMove(int i) {
  ObjButtonBuyItemChoosed* b = instan.Get();
  if (!b) return;
  b->indexMoveAppearWhenBuy = std::max(b->indexMoveAppearWhenBuy, i);
  engine::GameObject* target = nullptr;
  if (b->indexMoveAppearWhenBuy == 3) target = b->objAppearWhenBuy3.Get();
  if (b->indexMoveAppearWhenBuy == 2) target = b->objAppearWhenBuy2.Get();
  if (target) b->traTargetMove = target->transform;
}

void ObjButtonBuyItemChoosed::ChooseThis(bool /*_isClickInBtnOnToPlay*/) {
  // Starts the maximum kept by SetIndexToMove afresh, so an earlier purchase does not decide this
  // one's target.
  indexMoveAppearWhenBuy = 0;
  if (indexClick == 0 && !isChooseThisOld) {
    if (GetAudioClip* clips = GetAudioClip::instan.Get()) PlayCardClip(clips->clickNotOk);
    indexClick = 1;
    isChooseThisOld = true;
    RefreshLook();
    return;
  }
  // Once armed every tap buys one more.
  indexClick = 1;
  const int price = DisplayInforItemOnBoard::PriceItem(Data_Item::GetIntityItem(GetIndexItemChoosed()).moneyBuy);
  // The payment answers through a callback, and the handle keeps it from reaching a destroyed
  // button.
  engine::Handle<ObjButtonBuyItemChoosed> self(this);
  Data_MoneyGame::AddZulon(-price, [self](bool ok) {
    if (ObjButtonBuyItemChoosed* b = self.Get()) b->BuyResult(ok);
  });
}

// Neither outcome disarms the button; after a refusal or a purchase the next tap requests payment
// again.
void ObjButtonBuyItemChoosed::BuyResult(bool ok) {
  if (!ok) {
    if (GetAudioClip* clips = GetAudioClip::instan.Get()) PlayCardClip(clips->click);
    PlayerNeed::PNeed(TypePlayerNeed::moreZulon);
    return;
  }
  PlayCardClip(clipBuyItemOk);
  if (engine::GameObject* e = objAppearWhenBuy1.Get()) e->SetActive(true);
  // The item is added before PurchaseEnd, so the refresh callback can read the new count.
  Data_Item::AddItem(GetIndexItemChoosed(), 1);
  PurchaseEnd();
}

// Without a callback nothing is refreshed and nothing flies, though the item has already been
// added.
void ObjButtonBuyItemChoosed::PurchaseEnd() {
  if (!actionShowInforItem) return;
  // Runs a copy, because the callback may replace the static through SetDataItemChoosed while it
  // is executing.
  auto call = actionShowInforItem;
  call();
  if (arrMoveScript.empty()) return;
  if (indexObjMove < 0 || indexObjMove >= static_cast<int>(arrMoveScript.size())) indexObjMove = 0;
  if (MoveObjToPos* fly = arrMoveScript[static_cast<size_t>(indexObjMove)].Get()) {
    fly->gameObject->SetActive(true);
    // Read after the callback, which may have changed the target through SetIndexToMove; with no
    // target the object flies by its own default.
    const engine::Transform* target = traTargetMove.Get();
    if (target)
      fly->StartMoveFromPosOrigin(true, target->Position());
    else
      fly->StartMoveFromPosOrigin(true);
  }
  // The flying objects take turns so that quick purchases do not restart the same one: with three
  // entries the order is 0, 1, 2, 0.
  indexObjMove = (indexObjMove + 1) % static_cast<int>(arrMoveScript.size());
}

}  // namespace game::SeleceObjBeginGame
