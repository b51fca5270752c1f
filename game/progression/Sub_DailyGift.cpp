/*
 * Runs the daily gift board: its badges, the day cells, the claim and the opening and closing.
 * Sub_DailyGift::Appear is the way in; it switches the badges, starts the slide, fills the cells
 * and lets ReceiveGift draw either the claimable or the waiting state. ReceiveGift::ChooseThis
 * stores the gift together with the step to the next day, then plays the effect and may offer a
 * video for a second helping. The state shared by all of them is the day index and next claim time
 * in Data_DailyGift, so displays are redrawn after that data changes. OpenDailyGiftWhenStart can
 * open the board without the player's press.
 */
#include "game/progression/Sub_DailyGift.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/heroes/Sub_Item.h"
#include "game/online/GiftAppterWatchVideo.h"
#include "game/presentation/effects/reward/Sub_EfxZulonExp.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/Sub_ShowRewarItem.h"

namespace game {

// --- badges ---

void Notice_DailyGift::CheckNotice() {
  const bool can = Data_DailyGift::IsCanReceiveGift();
  engine::GameObject* tab = objNoticeBtnTab.Get();
  engine::GameObject* receive = objNoticeBtnReceive.Get();
  if (!can) {
    OffAllNotice();
    return;
  }
  // Only one badge is lit here: the claim button's while the board is shown, the open button's
  // otherwise.
  if (isBoardAppeared) {
    if (receive) receive->SetActive(true);
  } else if (tab) {
    tab->SetActive(true);
  }
}

void Notice_DailyGift::AppearBoardThis() {
  isBoardAppeared = true;
  // CheckNotice does not turn the tab badge off while a gift waits, so it has to be cleared here
  // first.
  if (engine::GameObject* tab = objNoticeBtnTab.Get()) tab->SetActive(false);
  CheckNotice();
}

void Notice_DailyGift::OffBoardThis() {
  isBoardAppeared = false;
  CheckNotice();
}

void Notice_DailyGift::OffAllNotice() {
  if (engine::GameObject* tab = objNoticeBtnTab.Get()) tab->SetActive(false);
  if (engine::GameObject* receive = objNoticeBtnReceive.Get()) receive->SetActive(false);
}

// --- cells ---

void UI_DailyGift::ShowInfor() {
  const IntityDailyGift gift = Data_DailyGift::GetIntityDailyGift(dayIndex);
  if (TextInObj* t = texNameDay.Get()) t->SetTex(Tex::Day() + " " + std::to_string(dayIndex + 1));
  if (TextInObj* t = texGift.Get())
    t->SetTex(gift.indexItem != 0 ? "+1" : std::to_string(UI_DailyGiftControl::GetValueGift(gift)));
  UI_DailyGiftControl* c = control.Get();
  if (engine::SpriteRenderer* sr = srGift.Get(); sr && c) sr->SetSprite(c->GetSprGift(gift));
  ShowReceived();
}

void UI_DailyGift::ShowReceived() {
  // The day index counts as the first day not yet claimed: at index 3, cells 0 to 2 carry the tick
  // and cell 3 does not.
  if (engine::GameObject* tick = objReceived.Get()) tick->SetActive(dayIndex < Data_DailyGift::GetIndexGift());
}

void UI_DailyGiftControl::ShowInforBoardGift() {
  if (engine::GameObject* g = grid.Get()) g->SetActive(true);
  for (const auto& h : cells)
    if (UI_DailyGift* cell = h.Get()) cell->ShowInfor();
}

// Gives null for a day outside the list as well as for a cell that no longer exists, so callers
// test a single result.
UI_DailyGift* UI_DailyGiftControl::Cell(int day) const {
  if (day < 0 || static_cast<size_t>(day) >= cells.size()) return nullptr;
  return cells[static_cast<size_t>(day)].Get();
}

int UI_DailyGiftControl::GetValueGift(const IntityDailyGift& gift) {
  if (gift.exp != 0) return gift.exp;
  if (gift.zulon != 0) return gift.zulon;
  return gift.indexItem;
}

// Exp is looked at first here while the claim looks at the item first, so picture and reward agree
// only for a gift that carries a single kind.
std::shared_ptr<const engine::Sprite> UI_DailyGiftControl::GetSprGift(const IntityDailyGift& gift) const {
  auto at = [](const std::vector<std::shared_ptr<const engine::Sprite>>& v, int i) {
    // An index outside the list gives no picture. That also covers a gift with no reward set,
    // where item id 0 becomes index -1.
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : nullptr;
  };
  if (gift.exp != 0) return at(arrSprGift, 1);
  if (gift.zulon != 0) return at(arrSprGift, 0);
  return at(arrSprItem, gift.indexItem - 1);
}

// --- the claim ---

void ReceiveGift::Appear() {
  if (Sub_GiftVideo* v = giftVideo.Get()) v->gameObject->SetActive(false);
  if (TextInObj* t = texNameBoard.Get()) t->SetTex(Tex::DailyGift());
  if (TextInObj* t = texContent.Get()) t->SetTex(Tex::ContentDailyGift());
  // With nothing to claim, the board shows the waiting look and the countdown, and the claimable
  // drawing below is skipped.
  if (!Data_DailyGift::IsCanReceiveGift()) {
    NotReceiveGift();
    ShowTexTime();
    return;
  }
  if (engine::SpriteRenderer* sr = srThis.Get(); sr && !arrSpr.empty()) sr->SetSprite(arrSpr[0]);
  UI_DailyGiftControl* c = uiControl.Get();
  UI_DailyGift* cell = c ? c->Cell(Data_DailyGift::GetIndexGift()) : nullptr;
  if (engine::GameObject* marker = traReceiveGift.Get()) {
    if (cell) {
      // The marker takes the cell's world position and keeps its own parent; without a cell it is
      // shown where it already stands.
      const engine::Vector3 p = cell->transform->Position();
      marker->transform->SetPosition({p.x, p.y, p.z - 0.2f});
    }
    marker->SetActive(true);
  }
  if (engine::GameObject* next = traNextDayReceive.Get()) next->SetActive(false);
  // The countdown writes to the same text once a second, so it must stop before the claim label is
  // set or it would overwrite it.
  StopRoutine(countDown_);
  if (TextInObj* t = texTimeRemain.Get()) t->SetTex(Tex::Receive());
}

void ReceiveGift::NotReceiveGift() {
  if (engine::SpriteRenderer* sr = srThis.Get(); sr && arrSpr.size() > 1) sr->SetSprite(arrSpr[1]);
  if (engine::GameObject* marker = traReceiveGift.Get()) marker->SetActive(false);
  UI_DailyGiftControl* c = uiControl.Get();
  UI_DailyGift* cell = c ? c->Cell(Data_DailyGift::GetIndexGift()) : nullptr;
  if (engine::GameObject* next = traNextDayReceive.Get()) {
    next->SetActive(true);
    if (cell) {
      // The parent is changed before the position is set, because the local position is measured
      // from the cell it now hangs under.
      next->transform->SetParent(cell->transform, false);
      next->transform->SetLocalPosition({0, 0, -0.1f});
    }
  }
}

void ReceiveGift::ShowTexTime() {
  // Stopping the earlier routine first keeps a single countdown running, however often the board
  // is redrawn.
  StopRoutine(countDown_);
  if (!gameObject->ActiveInHierarchy()) return;
  countDown_ = StartRoutine(CountDown());
}

engine::Routine ReceiveGift::CountDown() {
  // The routine ends by itself once the object is inactive, so each showing of the board has to
  // start it again through ShowTexTime.
  while (gameObject->ActiveInHierarchy()) {
    if (TextInObj* t = texTimeRemain.Get()) TimeInGame::ShowIntityTime(*t, Data_DailyGift::GetTimeRemain());
    co_await engine::WaitForSeconds(1.0f);
  }
}

// Pays the second helping after a watched video. Items have no branch because ChooseThis offers
// the video only for Exp and Zulon.
void ReceiveGift::Grant(const IntityDailyGift& gift, engine::Transform* from) {
  if (gift.exp > 0) {
    Data_MapExpStar::AddExp(gift.exp);
    Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Exp, from);
  } else if (gift.zulon > 0) {
    Data_MoneyGame::AddZulon(gift.zulon);
    Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, from);
  }
}

void ReceiveGift::ChooseThis() {
  // Without a gift to claim, the same button closes the board.
  if (!Data_DailyGift::IsCanReceiveGift()) {
    if (Sub_DailyGift* s = Sub_DailyGift::instan.Get()) s->OffMoveBoard();
    return;
  }
  // Day, gift and cell are read before the claim, since AddIndexGift moves the index on and a
  // later read would describe another day.
  const int day = Data_DailyGift::GetIndexGift();
  const IntityDailyGift gift = Data_DailyGift::GetIntityDailyGift(day);
  UI_DailyGiftControl* c = uiControl.Get();
  UI_DailyGift* cellObj = c ? c->Cell(day) : nullptr;
  engine::Transform* cell = cellObj ? cellObj->transform : nullptr;
  // The gift and the record of its claim are kept together: a kill mid-claim leaves both
  // or neither, so a restart never grants the day twice.
  bool granted = false;
  {
    engine::Settings::Transaction claim;
    if (gift.indexItem > 0) {
      Sub_Item::AddItem(gift.indexItem, 1);
    } else if (gift.exp > 0) {
      Data_MapExpStar::AddExp(gift.exp);
    } else if (gift.zulon > 0) {
      Data_MoneyGame::AddZulon(gift.zulon);
    }
    Data_DailyGift::AddIndexGift();
    Data_DailyGift::SetNextTimeReceiveGift();
    granted = claim.Commit();
  }
  // Nothing is shown as received after a failed commit; the board is redrawn from the stored
  // state, and the method ends before any effect or pop-up.
  if (!granted) {
    engine::Log::Error("The daily gift could not be recorded; nothing was given");
    Appear();
    return;
  }
  if (gift.indexItem > 0) {
    Sub_ShowRewarItem::ShowItemStatic(gift.indexItem, 1, cell);
    AppterReceive();
  } else {
    Sub_EfxZulonExp::CallEffectStatic(gift.exp > 0 ? TypeEfxZulonExp::Exp : TypeEfxZulonExp::Zulon, cell);
    Sub_GiftVideo* offer = giftVideo.Get();
    // CheckOn runs before isOn is read, so the choice below rests on the refreshed state of the
    // offer.
    if (offer) offer->CheckOn();
    if (!offer || !offer->isOn) {
      AppterReceive();
    } else {
      // The refresh hides the offer, so the board is drawn first and the offer shown after.
      AppterReceive();
      offer->gameObject->SetActive(true);
      GiftAppterWatchVideo video;
      // The offer repeats the amount just claimed: a gift of 50 Exp offers another 50 Exp.
      if (gift.exp > 0) {
        video.exp = gift.exp;
      } else {
        video.zulon = gift.zulon;
      }
      // The answer may come after the board or the offer is destroyed, so both are held by handles
      // and looked up again. The gift is copied into the callback because the day index has
      // already moved on.
      engine::Handle<ReceiveGift> self(this);
      engine::Handle<Sub_GiftVideo> button(offer);
      offer->SetCallBack(video, [self, button, gift](bool watched) {
        ReceiveGift* r = self.Get();
        // An unfinished video pays nothing and leaves the offer on screen.
        if (!r || !watched) return;
        if (Sub_GiftVideo* b = button.Get()) b->gameObject->SetActive(false);
        UI_DailyGiftControl* control = r->uiControl.Get();
        UI_DailyGift* now = control ? control->Cell(Data_DailyGift::GetIndexGift()) : nullptr;
        r->Grant(gift, now ? now->transform : nullptr);
        r->AppterReceive();
      });
    }
  }
  if (Notice_DailyGift* n = noticeScript.Get()) n->OffAllNotice();
}

void ReceiveGift::AppterReceive() {
  // The calls rely on the index having moved on: the cell just claimed is one before it, and
  // NotReceiveGift puts the next-day marker on the cell at the index.
  ShowTexTime();
  if (Sub_GiftVideo* v = giftVideo.Get()) v->gameObject->SetActive(false);
  if (engine::GameObject* marker = traReceiveGift.Get()) marker->SetActive(false);
  const int day = Data_DailyGift::GetIndexGift();
  if (UI_DailyGiftControl* c = uiControl.Get())
    if (UI_DailyGift* claimed = c->Cell(day > 0 ? day - 1 : 0)) claimed->ShowReceived();
  NotReceiveGift();
}

// --- the access point ---

engine::Handle<Sub_DailyGift> Sub_DailyGift::instan;
bool OpenDailyGiftWhenStart::isStart = false;

void Sub_DailyGift::Awake() {
  // The first live instance keeps the handle, and a later one does not replace it.
  if (!instan) instan = this;
  BackAndroid::SetBoardCloser(TypePobup::BoardDailyGift, this, [] {
    if (Sub_DailyGift* s = instan.Get()) s->OffMoveBoard();
  });
}

void Sub_DailyGift::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

bool Sub_DailyGift::IsBoardOn() const {
  const MoveObjToPos* move = moveBoardDailyScript.Get();
  return move && move->gameObject->ActiveSelf();
}

void Sub_DailyGift::Appear() {
  if (IsBoardOn() && !isOffing) return;
  if (Notice_DailyGift* n = noticeDailyGiftScript.Get()) n->AppearBoardThis();
  if (MoveObjToPos* move = moveBoardDailyScript.Get()) {
    move->gameObject->SetActive(true);
    move->StartMoveFromPosOrigin(false);
  }
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardDailyGift);
  if (UI_DailyGiftControl* c = uiControl.Get()) c->ShowInforBoardGift();
  if (ReceiveGift* r = receiveGift.Get()) r->Appear();
}

void Sub_DailyGift::OffBoard() {
  if (isOffing || !IsBoardOn()) return;
  Close(false);
}

void Sub_DailyGift::OffMoveBoard() {
  if (isOffing) return;
  // The button's effect is ended even if the board is not on, so this line stands before that
  // test.
  if (Event_Button* b = evenButton.Get()) b->OffEfxThis();
  if (!IsBoardOn()) return;
  Close(true);
}

// Shared end of both closings, called only with the board on and not already closing. The badges
// are switched back and the pop-up is reported closed at once, before any slide has finished.
void Sub_DailyGift::Close(bool slide) {
  isOffing = true;
  if (Notice_DailyGift* n = noticeDailyGiftScript.Get()) n->OffBoardThis();
  ControlClickPobup::OffPobup(TypePobup::BoardDailyGift);
  MoveObjToPos* move = moveBoardDailyScript.Get();
  // Closing without a slide has no callback to wait for, so the move is stopped, the board hidden
  // and isOffing lowered before returning.
  if (!slide || !move) {
    if (move) {
      move->StopCorutineMove();
      move->SetPosEqualPosThisWhenNotMove();
      move->gameObject->SetActive(false);
    }
    isOffing = false;
    return;
  }
  // isOffing stays raised until the slide ends, which keeps both closing methods from starting
  // again on the way out.
  engine::Handle<Sub_DailyGift> self(this);
  move->StartMoveWithTargetIsPosOrigin(false, MoveObjToPos::CallBack(this, [self](engine::GameObject& board) {
                                         board.SetActive(false);
                                         if (Sub_DailyGift* s = self.Get()) s->isOffing = false;
                                       }));
}

void Sub_DailyGift::SetNextTimeReceiveGift() { Data_DailyGift::SetNextTimeReceiveGift(); }
bool Sub_DailyGift::IsCanReceiveGiftToDay() { return Data_DailyGift::IsCanReceiveGift(); }

// --- the automatic opening ---

void OpenDailyGiftWhenStart::Start() {
  // The flag is raised only past this test: a start with a highest map of 2 leaves it down, so a
  // later start with 3 can still open the board.
  if (isStart || Data_MapExpStar::GetMapMax() <= 2) return;
  isStart = true;
  engine::Handle<OpenDailyGiftWhenStart> self(this);
  Invoke("OpenDailyGift", kDelay, [self] {
    OpenDailyGiftWhenStart* o = self.Get();
    // The gift is checked when the delay ends, not when it starts. If none waits by then, the flag
    // is already up and this run makes no further attempt.
    if (!o || !Data_DailyGift::IsCanReceiveGift()) return;
    // Opening goes through the button's own OnClick with its own type, the same call for any
    // button set here.
    if (Event_Button* b = o->evenButtonScript.Get()) b->OnClick(b->typeClick);
  });
}

}  // namespace game
