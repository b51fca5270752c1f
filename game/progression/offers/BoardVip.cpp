/*
 * Offers the premium, starts its purchase and keeps the countdowns of a running term. SubBoardVip
 * opens and closes the board, BoardVip fills it with either the offers or the congratulation, and
 * BtnBuyVip buys and drives both countdowns. They share the kind stored in Data_MoneyGame, where 0
 * means no premium. After a granted purchase the button and the board both redraw from that kind.
 */
#include "game/progression/offers/BoardVip.h"

#include "engine/core/Engine.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/offers/InAppPurchase.h"
#include "game/progression/vip/UIVipController.h"

namespace game {

namespace {
void SetText(const engine::Handle<TextInObj>& label, const std::string& text) {
  if (TextInObj* t = label.Get()) t->SetTex(text);
}
void SetActive(const engine::Handle<engine::GameObject>& obj, bool on) {
  if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}
}  // namespace

// --- the premium button ---

engine::Handle<BtnBuyVip> BtnBuyVip::instan;

void BtnBuyVip::Awake() {
  if (!instan) instan = this;
}

void BtnBuyVip::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void BtnBuyVip::Start() {
  if (engine::SpriteRenderer* sr = srVipMove.Get()) logoMoveScript = sr->gameObject->GetComponent<MoveObjToPos>();
  StartCountTimeVip();
}

// Redraws everything from the stored kind, so it can be called again at any time: at start, after
// a purchase, when the board appears and when premium ends.
void BtnBuyVip::StartCountTimeVip() {
  // The button names the premium it sells.
  SetText(texNameBtn, TranslateTerm("PREMIUM"));
  const int kind = Data_MoneyGame::GetVip();
  if (kind == 0) {
    if (game::CountTime* c = countTimeScript.Get()) c->SetStrTime("");
    if (game::CountTime* c = countTimeInBoardScript.Get()) c->SetStrTime("");
    return;
  }
  // Kinds count from 1 and the sprites from 0, so kind 2 takes arrSprVip[1]. A kind beyond the
  // list leaves the sprites as they are.
  if (kind >= 1 && static_cast<size_t>(kind) <= arrSprVip.size())
    for (engine::SpriteRenderer* sr : {srVip.Get(), srVipInBoard.Get(), srVipMove.Get()})
      if (sr) sr->SetSprite(arrSprVip[static_cast<size_t>(kind - 1)]);
  // The callback keeps a handle instead of this, because the button may be gone when the term
  // ends.
  engine::Handle<BtnBuyVip> self(this);
  auto end = [self] {
    if (BtnBuyVip* b = self.Get()) b->EndPremium();
  };
  if (game::CountTime* c = countTimeScript.Get()) c->StartCountTimeDay(idTimeBuyVip, end);
  if (game::CountTime* c = countTimeInBoardScript.Get()) c->StartCountTimeDay(idTimeBuyVip, end);
}

void BtnBuyVip::EndPremium() {
  // Both countdowns carry the same end callback; the second one to finish finds kind 0 and stops
  // here.
  if (Data_MoneyGame::GetVip() == 0) return;
  Data_MoneyGame::SetVip(0);
  StartCountTimeVip();
}

// Kind 1 buys premium_long and any other value premium_short. The kind that gets stored comes from
// the granted product, not from this argument.
void BtnBuyVip::AddTime(int kind) {
  engine::Handle<BtnBuyVip> self(this);
  InAppPurchase::Buy(kind == 1 ? "premium_long" : "premium_short", [self](bool granted) {
    if (!granted) return;
    if (BtnBuyVip* b = self.Get()) b->StartCountTimeVip();
    if (SubBoardVip* access = SubBoardVip::instan.Get())
      if (BoardVip* board = access->boardVipScript.Get()) board->Appear();
  });
}

// Flies the logo away from the board's badge while premium is active. The moving sprite is placed
// on the badge, shown and sent off; on arrival it is hidden and put back on the badge for the next
// flight.
void BtnBuyVip::BoardVipOff() {
  if (Data_MoneyGame::GetVip() == 0) return;
  MoveObjToPos* move = logoMoveScript.Get();
  engine::SpriteRenderer* board = srVipInBoard.Get();
  if (!move || !board) return;
  move->transform->SetPosition(board->transform->Position());
  move->gameObject->SetActive(true);
  engine::Handle<BtnBuyVip> self(this);
  move->StartMoveToTargetInThis(false, [self](engine::GameObject& copy) {
    copy.SetActive(false);
    if (BtnBuyVip* b = self.Get())
      if (engine::SpriteRenderer* inBoard = b->srVipInBoard.Get())
        copy.transform->SetPosition(inBoard->transform->Position());
  });
}

// --- the board ---

void BoardVip::Appear() {
  SetText(texNamePremium, Tex::NameBoardPremium());
  SetText(texContentPremium, Tex::ContentPremium());
  SetText(texX5Gift, "x5 (" + Tex::GiftWin() + ")");
  // The offers are shown two days short of the terms they set.
  SetText(texDay10, "59 " + Tex::days());
  SetText(texDay30, "199 " + Tex::days());
  SetText(texCongratulations, Tex::CongratulationsPremium());
  // Any kind but 0 counts as active, and the two objects are switched to opposite states.
  const bool active = Data_MoneyGame::GetVip() != 0;
  SetActive(objBtnBuy, !active);
  SetActive(objCongratulation, active);
  if (active)
    if (BtnBuyVip* b = btnBuyVip.Get()) b->StartCountTimeVip();
}

void BoardVip::BuyLong() {
  if (BtnBuyVip* b = btnBuyVip.Get()) b->AddTime(1);
}

void BoardVip::BuyShort() {
  if (BtnBuyVip* b = btnBuyVip.Get()) b->AddTime(2);
}

// --- the access point ---

engine::Handle<SubBoardVip> SubBoardVip::instan;

void SubBoardVip::Awake() {
  BackAndroid::SetBoardCloser(TypePobup::BoardVIP, this, [] {
    if (SubBoardVip* s = instan.Get()) s->OffBoard();
  });
}

// The latest access point to start takes the handle, unlike the button, whose first instance keeps
// it.
void SubBoardVip::Start() { instan = this; }

void SubBoardVip::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void SubBoardVip::OnBoard() {
  if (isShown) return;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardVIP);
  isShown = true;
  if (MoveObjToPos* move = moveBoard.Get()) {
    move->gameObject->SetActive(true);
    move->StartMove(false, nullptr, true);
  }
  if (BoardVip* board = boardVipScript.Get()) board->Appear();
}

void SubBoardVip::OffBoard() {
  // isOffing covers the time of the closing move; a second call during it would start the move
  // again and release the popup twice.
  if (!isShown || isOffing) return;
  // Comes before the board's own move, since the flight starts from where the badge stands now.
  if (BoardVip* board = boardVipScript.Get())
    if (BtnBuyVip* b = board->btnBuyVip.Get()) b->BoardVipOff();
  isOffing = true;
  engine::Handle<SubBoardVip> self(this);
  auto done = [self](engine::GameObject&) {
    SubBoardVip* s = self.Get();
    if (!s) return;
    if (MoveObjToPos* m = s->moveBoard.Get()) m->gameObject->SetActive(false);
    s->isOffing = false;
    s->isShown = false;
    ControlClickPobup::OffPobup();
  };
  if (MoveObjToPos* move = moveBoard.Get()) {
    move->StartMove(true, done, true);
  } else {
    // Without a mover there is nothing to wait for, so the closing steps run at once; done ignores
    // its argument.
    done(*gameObject);
  }
}

}  // namespace game
