/*
 * Runs the board that pays the first-purchase gift, with the button and badge that lead to it. One
 * stored state steers them: 0 sends the player to the shop, 1 lets the gift be taken, and 2 ends
 * it. The board slides in, pays inside a store transaction and closes itself a second later.
 * isShown stays set from opening until the closing slide has ended, so a second opening in that
 * time is ignored.
 */
#include "game/progression/offers/Sub_GiftFirstInapp.h"

#include "engine/storage/Settings.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/effects/reward/Sub_EfxZulonExp.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/offers/OfferKeys.h"
#include "game/progression/shop/Sub_Shop.h"

namespace game {

engine::Handle<Sub_GiftFirstInapp> Sub_GiftFirstInapp::instan;

int Sub_GiftFirstInapp::indexBuyInappOk() { return engine::Settings::GetInt(OfferKeys::kFirstInapp, 0); }
void Sub_GiftFirstInapp::SetIndexBuyInappOk(int state) { engine::Settings::SetInt(OfferKeys::kFirstInapp, state); }

void Sub_GiftFirstInapp::Awake() {
  // The first board to wake keeps instan. The closer below looks the board up through it at each
  // call, so it does nothing once that board is destroyed.
  if (!instan) instan = this;
  BackAndroid::SetBoardCloser(TypePobup::BoardGiftFirstInapp, this, [] {
    if (Sub_GiftFirstInapp* s = instan.Get()) s->OffBoard();
  });
}

void Sub_GiftFirstInapp::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_GiftFirstInapp::OnBoard() {
  if (isShown) return;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardGiftFirstInapp);
  isShown = true;
  if (engine::GameObject* yes = objYes.Get()) yes->SetActive(true);
  // The text is emptied now and written when the slide ends, so words from an earlier opening do
  // not ride in with the board.
  if (RunTex* t = texContent.Get()) t->RunNewText("", true, nullptr);
  if (TextInObj* t = texYes.Get()) t->SetTex(Tex::Yes());
  if (TextInObj* t = texNameBoard.Get()) t->SetTex(Tex::GIFT());
  if (MoveObjToPos* move = boardMove.Get()) {
    move->gameObject->SetActive(true);
    engine::Handle<Sub_GiftFirstInapp> self(this);
    move->StartMove(
        false,
        [self](engine::GameObject&) {
          if (Sub_GiftFirstInapp* s = self.Get())
            if (RunTex* t = s->texContent.Get()) t->RunNewText(Tex::ContentGiftFirstInapp(), true, nullptr);
        },
        true);
  }
}

void Sub_GiftFirstInapp::ReceiveGift() {
  if (indexBuyInappOk() != 1) {
    // Not earned yet: the way to earn it is the shop.
    Sub_Shop::AppearShop(0);
    return;
  }
  bool done = false;
  {
    // The Zulon and state 2 share a transaction because paid Zulon beside a stored state 1 would
    // let the gift be taken again.
    engine::Settings::Transaction tx;
    Data_MoneyGame::AddZulon(kZulonGift, [&done](bool ok) { done = ok; });
    SetIndexBuyInappOk(2);
    done = tx.Commit() && done;
  }
  if (!done) return;
  if (TextInObj* t = texYes.Get()) Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, t->transform);
  if (BtnGiftControl* c = btnGiftControl.Get()) c->CheckOnBtn();
  if (engine::GameObject* yes = objYes.Get()) yes->SetActive(false);
  engine::Handle<Sub_GiftFirstInapp> self(this);
  // The name must match the one OffBoard cancels; otherwise closing by hand within the second
  // would leave this call waiting.
  Invoke("OffBoard", 1.0f, [self] {
    if (Sub_GiftFirstInapp* s = self.Get()) s->OffBoard();
  });
}

void Sub_GiftFirstInapp::OffBoard() {
  CancelInvoke("OffBoard");
  // Without isOffing, a second call during the slide would start another one and call OffPobup
  // twice.
  if (!isShown || isOffing) return;
  isOffing = true;
  engine::Handle<Sub_GiftFirstInapp> self(this);
  auto done = [self](engine::GameObject&) {
    Sub_GiftFirstInapp* s = self.Get();
    if (!s) return;
    if (MoveObjToPos* m = s->boardMove.Get()) m->gameObject->SetActive(false);
    s->isOffing = false;
    s->isShown = false;
    ControlClickPobup::OffPobup();
  };
  if (MoveObjToPos* move = boardMove.Get()) {
    move->StartMoveWithTargetIsPosOrigin(true, done);
  } else {
    done(*gameObject);
  }
}

void BtnGiftControl::CheckOnBtn() {
  const int state = Sub_GiftFirstInapp::indexBuyInappOk();
  // State 2 turns the button off, which is why ReceiveGift calls this only after its commit.
  const bool on = LoadSceneStart::GetIsInstallNewVersion() && (state == 0 || state == 1);
  if (engine::GameObject* b = objBtnGiftFirstInapp.Get()) b->SetActive(on);
}

void BtnGiftFirstInapp::Start() {
  if (TextInObj* t = texNameBtn.Get()) t->SetTex(Tex::GIFT());
}

void BtnGiftFirstInapp::OnBoard() {
  if (Sub_GiftFirstInapp* s = sub_GiftFirstInapp.Get()) s->OnBoard();
}

void Btn_GetZulonGiftFirstInapp::Update() {
  const bool on = Sub_GiftFirstInapp::indexBuyInappOk() == 1;
  // This runs every frame, so the object is switched only when its state differs.
  if (engine::GameObject* n = objNotice.Get(); n && n->ActiveSelf() != on) n->SetActive(on);
}

}  // namespace game
