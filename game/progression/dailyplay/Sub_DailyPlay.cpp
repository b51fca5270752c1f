/*
 * Runs the win gifts board: it opens and slides the board away, draws the gift cells, pays out
 * claims, polls the badges and rolls the day and week periods over. Opening goes from the access
 * point to the control, which draws the figures and gives each cell its gift id and claimable
 * state; a tap on a cell checks again, saves and redraws. Badges and cells both read the stored
 * counters and flags, so they agree without calling each other. The period checks run in the
 * access point's Awake.
 */
#include "game/progression/dailyplay/Sub_DailyPlay.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/startup/Optimal.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/online/GiftAppterWatchVideo.h"
#include "game/presentation/effects/reward/Sub_EfxZulonExp.h"
#include "game/presentation/text/Tex.h"

namespace game {

namespace {

bool AnyClaimable() {
  for (int id : DailyPlay_Data::kGiftIds)
    if (DailyPlay_Data::IsCanReceiveGift(id)) return true;
  return false;
}

// Rolls one period over once its stored moment has passed. Day and week share it and differ in the
// timer id, the length and the reset function.
void CheckReset(const char* id, int days, void (*reset)()) {
  const IntityTime target = TimeInGame::GetIntityTimeStatic(id);
  if (TimeInGame::CompareTimeStatic(TimeInGame::GetTimeNow(), target) <= 0) return;
  engine::Settings::Transaction tx;
  // Year 0 marks a timer that was never stored: the first run then only sets the next moment and
  // keeps the wins already counted.
  if (target.year != 0) reset();
  // Counted from the start of today and not from now, so one day added at 15:00 ends at the coming
  // midnight, not at 15:00 tomorrow.
  TimeInGame::SetIntityTime(id, TimeInGame::GetResultTimePlus(TimeInGame::GetTimeNowThisDay(), IntityTime(days, 0, 0, 0)));
  tx.Commit();
}

}  // namespace

// --- badges ---

void Notice_DailyPlay::Update() {
  const float now = static_cast<float>(engine::Time::GameTime());
  if (now < nextPoll_) return;
  nextPoll_ = now + Optimal::timeOptimal;
  CheckNotice();
}

void Notice_DailyPlay::CheckNotice() {
  auto set = [this](size_t i, bool on) {
    if (i < arrObjNotice.size())
      if (engine::GameObject* o = arrObjNotice[i].Get()) o->SetActive(on);
  };
  if (!AnyClaimable()) {
    // isOffAll makes the switch-off run once; later polls with nothing to claim return without
    // touching the badges.
    if (!isOffAll) {
      for (size_t i = 0; i < arrObjNotice.size(); ++i) set(i, false);
      isOffAll = true;
    }
    return;
  }
  isOffAll = false;
  // While the board is open its button badge stays off; OffBoardThis clears the flag and the next
  // poll can light it again.
  if (!isBoardAppeared) set(0, true);
  // A cell's badge sits one place after its gift's position: gift 4 is at k = 2 and drives badge
  // 3.
  for (size_t k = 0; k < std::size(DailyPlay_Data::kGiftIds); ++k)
    set(k + 1, DailyPlay_Data::IsCanReceiveGift(DailyPlay_Data::kGiftIds[k]));
}

void Notice_DailyPlay::AppearBoardThis() {
  isBoardAppeared = true;
  if (!arrObjNotice.empty())
    if (engine::GameObject* o = arrObjNotice[0].Get()) o->SetActive(false);
}

// --- the board ---

void DailyPlay_UIBoard::DisplayBoard() {
  const int day = DailyPlay_Data::GetNumberWinDaily();
  // Each win adds a quarter: 3 wins give 0.75, 4 give 1, and from 5 on the scale is held at 1.
  if (engine::Transform* bar = tra_Scale.Get())
    bar->SetLocalScale({day < 5 ? static_cast<float>(day) * 0.25f : 1.0f, 1, 0});
  if (TextInObj* t = texNameBoard.Get()) t->SetTex(Tex::NameBoardDailyPlay());
  if (TextInObj* t = texNameDaily.Get()) t->SetTex(Tex::NameDailyPlay());
  if (TextInObj* t = texContent.Get()) t->SetTex(Tex::ContentBoardDailyPlay());
  if (TextInObj* t = texNameWeek.Get()) t->SetTex(Tex::NameWeekPlay());
  if (TextInObj* t = texContentWeek.Get())
    t->SetTex(Tex::ProcessWeek() + " " + std::to_string(DailyPlay_Data::GetNumberWinWeek()));
  if (TextInObj* t = texTimeWeek.Get()) {
    const IntityTime left = TimeInGame::GetIntityTimeRemainFromNowStatic(DailyPlay_Control::strIDWeekPlay);
    // Months are folded into days at 30 each, so 1 month and 2 days read as 32.
    t->SetTex(std::to_string(left.date + 30 * left.month) + " " + Tex::Day() + " " + std::to_string(left.hour) + ":" +
              std::to_string(left.minute));
  }
}

void DailyPlay_Control::Appear() {
  if (DailyPlay_UIBoard* b = dailyPlayUIBoardScript.Get()) b->DisplayBoard();
  for (size_t k = 0; k < arrDailyPlay_UIGift.size(); ++k) {
    DailyPlay_UIGift* cell = arrDailyPlay_UIGift[k].Get();
    if (!cell) continue;
    // Set before the cell's Appear, which looks up its gift and flag by this id. A cell past the
    // five gifts gets its position + 1, so a sixth gets 6, whose amounts are -1.
    cell->indexThis = k < std::size(DailyPlay_Data::kGiftIds) ? DailyPlay_Data::kGiftIds[k] : static_cast<int>(k) + 1;
    cell->Appear(DailyPlay_Data::IsCanReceiveGift(cell->indexThis));
  }
}

void DailyPlay_Control::CheckResetDailyPlay() { CheckReset(strIDDailyPlay, 1, &DailyPlay_Data::ResetNumberWinDaily); }
void DailyPlay_Control::CheckResetWeekPlay() { CheckReset(strIDWeekPlay, 7, &DailyPlay_Data::ResetNumberWinWeek); }

// --- one gift ---

void DailyPlay_UIGift::Appear(bool isCanReceive) {
  // The video offer belongs to the moment after a claim, so a freshly drawn cell starts without
  // it.
  if (Sub_GiftVideo* v = giftVideo.Get()) v->gameObject->SetActive(false);
  if (engine::BoxCollider2D* box = boxThis.Get()) box->SetEnabled(isCanReceive);
  if (engine::GameObject* dark = objDark.Get()) dark->SetActive(!isCanReceive);
  gift = DailyPlay_Data::GetGiftWinIndex(indexThis);
  if (TextInObj* t = texZulon.Get()) t->SetTex("x" + std::to_string(gift.zulon));
  if (TextInObj* t = texExp.Get()) t->SetTex("x" + std::to_string(gift.exp));
  if (engine::GameObject* v = objV.Get()) v->SetActive(DailyPlay_Data::GetIsReceivedGift(indexThis));
}

// Pays the gift once inside the claim and once more after a watched video, so the offer gives the
// same amounts again. The -1 amounts of an unknown id fail both tests and add nothing.
void DailyPlay_UIGift::ReceiveSave() {
  gift = DailyPlay_Data::GetGiftWinIndex(indexThis);
  if (gift.exp > 0) {
    Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Exp, transform);
    Data_MapExpStar::AddExp(gift.exp);
  }
  if (gift.zulon > 0) {
    Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, transform);
    Data_MoneyGame::AddZulon(gift.zulon);
  }
}

void DailyPlay_UIGift::ShowClaimed() {
  if (engine::BoxCollider2D* box = boxThis.Get()) box->SetEnabled(false);
  if (engine::GameObject* dark = objDark.Get()) dark->SetActive(true);
  if (engine::GameObject* v = objV.Get()) v->SetActive(DailyPlay_Data::GetIsReceivedGift(indexThis));
}

void DailyPlay_UIGift::ReceiveGift() {
  // A tap that reaches a gift not (or no longer) claimable gives nothing.
  if (!DailyPlay_Data::IsCanReceiveGift(indexThis)) return;
  // Taps are off from here on; if the save fails, Appear sets the collider again from the stored
  // state.
  if (engine::BoxCollider2D* box = boxThis.Get()) box->SetEnabled(false);
  {
    // The flag and the gift are kept together: a kill mid-claim leaves both or neither.
    engine::Settings::Transaction claim;
    DailyPlay_Data::SetIsReceivedGift(indexThis, 1);
    ReceiveSave();
    if (!claim.Commit()) {
      Appear(DailyPlay_Data::IsCanReceiveGift(indexThis));
      return;
    }
  }
  Sub_GiftVideo* offer = giftVideo.Get();
  if (offer) offer->CheckOn();
  // Without an offer the claim ends here. With one, the claimed look waits until the video has
  // been watched.
  if (!offer || !offer->isOn) {
    ShowClaimed();
    return;
  }
  GiftAppterWatchVideo video;
  video.zulon = gift.zulon;
  video.exp = gift.exp;
  // The callback runs later, when the cell or the button may be gone, so it holds handles and
  // tests them instead of keeping pointers.
  engine::Handle<DailyPlay_UIGift> self(this);
  engine::Handle<Sub_GiftVideo> button(offer);
  offer->SetCallBack(video, [self, button](bool watched) {
    DailyPlay_UIGift* g = self.Get();
    if (!g || !watched) return;
    if (Sub_GiftVideo* b = button.Get()) b->gameObject->SetActive(false);
    g->ReceiveSave();
    g->ShowClaimed();
  });
}

// --- the access point ---

engine::Handle<Sub_DailyPlay> Sub_DailyPlay::instan;

void Sub_DailyPlay::Awake() {
  // The first instance keeps the slot, and OnDestroy clears it only for that instance, so a
  // duplicate going away does not unregister it.
  if (!instan) instan = this;
  BackAndroid::SetBoardCloser(TypePobup::DailyPlay, this, [] {
    if (Sub_DailyPlay* s = instan.Get()) s->OffMoveBoard();
  });
  DailyPlay_Control::CheckResetDailyPlay();
  DailyPlay_Control::CheckResetWeekPlay();
}

void Sub_DailyPlay::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

bool Sub_DailyPlay::IsBoardOn() const {
  const MoveObjToPos* move = moveBoardSetting.Get();
  return move && move->gameObject->ActiveSelf();
}

void Sub_DailyPlay::OpenDailyPlay() {
  if (IsBoardOn() && !isOffing) return;
  if (Notice_DailyPlay* n = noticeScript.Get()) n->AppearBoardThis();
  if (MoveObjToPos* move = moveBoardSetting.Get()) {
    move->gameObject->SetActive(true);
    move->StartMoveFromPosOrigin(false);
  }
  if (DailyPlay_Control* c = dailyPlayControlScript.Get()) c->Appear();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::DailyPlay);
}

void Sub_DailyPlay::OffBoard() {
  if (isOffing || !IsBoardOn()) return;
  Close(false);
}

void Sub_DailyPlay::OffMoveBoard() {
  if (isOffing) return;
  if (Event_Button* b = evenButton.Get()) b->OffEfxThis();
  if (!IsBoardOn()) return;
  Close(true);
}

void Sub_DailyPlay::Close(bool slide) {
  isOffing = true;
  if (Notice_DailyPlay* n = noticeScript.Get()) n->OffBoardThis();
  ControlClickPobup::OffPobup(TypePobup::DailyPlay);
  MoveObjToPos* move = moveBoardSetting.Get();
  // Without a slide or a mover the close ends within this call and isOffing drops at once.
  // Otherwise it stays set until the slide's callback, which keeps a second close from starting.
  if (!slide || !move) {
    if (move) {
      move->StopCorutineMove();
      move->SetPosEqualPosThisWhenNotMove();
      move->gameObject->SetActive(false);
    }
    isOffing = false;
    return;
  }
  engine::Handle<Sub_DailyPlay> self(this);
  move->StartMoveWithTargetIsPosOrigin(false, MoveObjToPos::CallBack(this, [self](engine::GameObject& board) {
                                         // The board goes off even when this object is gone by the
                                         // end of the slide; only the flag needs the object.
                                         board.SetActive(false);
                                         if (Sub_DailyPlay* s = self.Get()) s->isOffing = false;
                                       }));
}

}  // namespace game
