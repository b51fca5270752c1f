/*
 * Runs the lucky wheel's board: opening it, spending and earning tickets, and paying out the slot
 * the wheel reports. Sub_CircleWhell slides the board in and then calls OkStartWhell, which ties
 * the wheel to ControlWhell. From there a press comes back as WhenSpin, which takes a ticket, and
 * a finished spin as WhenFinishWhell, which pays the gift and may offer a video for the same
 * amount again. The ticket buttons are further ways to a spin, and they redraw the count through
 * ShowInfoTickit.
 */
#include "game/progression/wheel/ControlWhell.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/store/Data_CircleWhell.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/heroes/Sub_Item.h"
#include "game/online/GiftAppterWatchVideo.h"
#include "game/online/Sub_Ads.h"
#include "game/presentation/effects/reward/Sub_EfxZulonExp.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/Sub_ShowRewarItem.h"
#include "game/progression/VipManager.h"
#include "game/progression/offers/InAppPurchase.h"
#include "game/progression/shop/PlayerNeed.h"

namespace game {

// --- the board ---

int ControlWhell::PriceTicket() {
  const float v = VipManager::GetValueBenefitStatic(TypeBenefit::DecreaseCostTicketSpin);
  // The benefit is a percentage off 500: 20 gives -100 + 500 = 400, and 0 leaves 500. The cast
  // drops any fraction.
  return static_cast<int>(v * 500.0f / -100.0f + 500.0f);
}

WheelGift ControlWhell::GiftOfSlot(int slot) {
  // Where a slot sets video, it is an index into arrGiftVideo for the offer to repeat that amount;
  // item slots leave it alone.
  WheelGift g;
  switch (slot) {
    case 0:
      g.exp = 100, g.video = 0;
      break;
    case 1:
      g.zulon = 50, g.video = 1;
      break;
    case 2:
      g.item = 1;
      break;
    case 3:
      g.item = 2;
      break;
    case 4:
      g.exp = 500, g.video = 2;
      break;
    case 5:
      g.zulon = 200, g.video = 3;
      break;
    default:
      // Slots 6 to 11 give items 3 to 8; a slot outside 0 to 11 gets the untouched default gift.
      if (slot >= 6 && slot <= 11) g.item = slot - 3;
      break;
  }
  return g;
}

void ControlWhell::OkStartWhell() {
  if (CircleWhell* circle = circleWhellScript.Get()) {
    engine::Handle<ControlWhell> self(this);
    circle->acWhenRoateUp = nullptr;
    circle->acWhenRoateDown = nullptr;
    circle->callBackWhenFinishRotate = [self](int slot) {
      if (ControlWhell* c = self.Get()) c->WhenFinishWhell(slot);
    };
    // This link is how PointerDown reaches WhenSpin; without it a spin would take no ticket.
    circle->controlWhell = this;
    circle->SetEnabled(true);
    // Also lifts the stop that StopWhell set when the board last closed.
    circle->RestartWhell();
  }
  if (Btn_TimeAddTicketFree* free = btn_TimeAddTicket.Get()) free->StartCount();
  if (Btn_VideoAddTicket* video = btn_VideoAddTicket.Get()) video->CheckOnOff();
  OnOffAllBtnOther(true);
  ShowInfoTickit();
  if (TextInObj* t = texBtnWhell.Get()) t->SetTex(Tex::Spin());
  if (TextInObj* t = texBtnZulon.Get()) t->SetTex(std::to_string(PriceTicket()));
}

void ControlWhell::ShowInfoTickit() {
  if (ScaleObj* s = scaleTextNumberTicket.Get()) s->ScaleToTargetAutoReturnDefault(0.01f);
  const int tickets = Data_CircleWhell::GetNumberTickit();
  if (TextInObj* t = texNumberTickit.Get()) t->SetTex(Tex::Ticket() + " " + std::to_string(tickets));
  // The button follows the stored count, so code that changes the tickets has to call this method
  // afterwards to keep the two in step.
  if (CheckOnOffBtn* b = onOffBtnWhell.Get()) b->OnOffBtn(tickets > 0);
}

void ControlWhell::OnOffAllBtnOther(bool isOn) {
  for (const auto& h : arrOnOffBtn)
    if (CheckOnOffBtn* b = h.Get()) b->OnOffBtn(isOn);
}

void ControlWhell::AddTickit(int n) {
  Data_CircleWhell::AddTickit(n);
  ShowInfoTickit();
}

void ControlWhell::WhenSpin() {
  if (Btn_TimeAddTicketFree* free = btn_TimeAddTicket.Get()) free->Disable();
  if (Btn_VideoAddTicket* video = btn_VideoAddTicket.Get()) video->OffBtn();
  // The ticket goes on the press, before a slot is drawn, so a spin cut short by closing the board
  // has already cost it.
  Data_CircleWhell::AddTickit(-1);
  ShowInfoTickit();
  OnOffAllBtnOther(false);
  if (clipSpin) Sub_Sound::PlaySoundSingleStatic(clipSpin, true);
}

// Runs once when the wheel stops and again after a watched video, so slot 0 pays 100 Exp and then
// another 100. A slot without a marker passes null as the effect's start.
void ControlWhell::GrantAmount(const WheelGift& gift, int slot) {
  engine::Transform* from = nullptr;
  if (CircleWhell* circle = circleWhellScript.Get();
      circle && slot >= 0 && static_cast<size_t>(slot) < circle->lisTraPosTarget.size())
    from = circle->lisTraPosTarget[static_cast<size_t>(slot)].Get();
  if (gift.exp > 0) {
    Data_MapExpStar::AddExp(gift.exp);
    Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Exp, from);
  }
  if (gift.zulon > 0) {
    Data_MoneyGame::AddZulon(gift.zulon);
    Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, from);
  }
}

void ControlWhell::WhenFinishWhell(int slot) {
  if (clipFinish) Sub_Sound::PlaySoundSingleStatic(clipFinish, true);
  OnOffAllBtnOther(true);
  // These steps follow OnOffAllBtnOther(true) because they set their buttons by ticket count,
  // loaded video and timer; the other way round, the blanket switch could turn on a button that
  // has to stay off.
  if (CheckOnOffBtn* b = onOffBtnWhell.Get()) b->OnOffBtn(Data_CircleWhell::GetNumberTickit() > 0);
  if (Btn_VideoAddTicket* video = btn_VideoAddTicket.Get()) video->CheckOnOff();
  if (Btn_TimeAddTicketFree* free = btn_TimeAddTicket.Get()) free->StartCount();
  const WheelGift gift = GiftOfSlot(slot);
  CircleWhell* circle = circleWhellScript.Get();
  const engine::Transform* marker = circle && slot >= 0 && static_cast<size_t>(slot) < circle->lisTraPosTarget.size()
                                        ? circle->lisTraPosTarget[static_cast<size_t>(slot)].Get()
                                        : nullptr;
  if (gift.item > 0) {
    Sub_ShowRewarItem::ShowItemStatic(gift.item, 1, marker);
    Sub_Item::AddItem(gift.item, 1);
    return;
  }
  if (gift.exp <= 0 && gift.zulon <= 0) return;
  // The gift is paid before the offer is looked at, so it does not depend on the video.
  GrantAmount(gift, slot);
  if (gift.video < 0 || static_cast<size_t>(gift.video) >= arrGiftVideo.size()) return;
  Sub_GiftVideo* offer = arrGiftVideo[static_cast<size_t>(gift.video)].Get();
  if (!offer) return;
  offer->CheckOn();
  if (!offer->isOn) return;
  GiftAppterWatchVideo video;
  video.exp = gift.exp;
  video.zulon = gift.zulon;
  engine::Handle<ControlWhell> self(this);
  engine::Handle<Sub_GiftVideo> button(offer);
  // The callback may come after the board or the button is gone, hence the handles. Hiding the
  // button before the second payment takes the used offer away.
  offer->SetCallBack(video, [self, button, gift, slot](bool watched) {
    ControlWhell* c = self.Get();
    if (!c || !watched) return;
    if (Sub_GiftVideo* b = button.Get()) b->gameObject->SetActive(false);
    c->GrantAmount(gift, slot);
  });
}

// Closing the board ends a running spin without a call to WhenFinishWhell and hides the offers
// still open.
void ControlWhell::StopWhell() {
  for (auto& h : arrGiftVideo)
    if (Sub_GiftVideo* v = h.Get()) v->gameObject->SetActive(false);
  if (CircleWhell* circle = circleWhellScript.Get()) circle->StopWhell();
}

// --- the access point ---

engine::Handle<Sub_CircleWhell> Sub_CircleWhell::instan;

void Sub_CircleWhell::Awake() {
  if (!instan) instan = this;
  BackAndroid::SetBoardCloser(TypePobup::BoardCircleWell, this, [] { OffCircleWhellStatic(); });
}

void Sub_CircleWhell::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_CircleWhell::OnCircleWhellStatic() {
  if (Sub_CircleWhell* s = instan.Get()) {
    s->OnCircleWhell();
  } else {
    engine::Log::Warning("There is no lucky wheel in this scene");
  }
}

void Sub_CircleWhell::OffCircleWhellStatic() {
  if (Sub_CircleWhell* s = instan.Get()) s->OffCircleWhell();
}

void Sub_CircleWhell::OnCircleWhell(std::function<void()> callBack_) {
  // The callback is kept, so it also runs on later openings; if the board is already up, the call
  // below returns early and it waits for the next one.
  callBack = std::move(callBack_);
  OnCircleWhell();
}

void Sub_CircleWhell::OnCircleWhell() {
  if (isShown && !isOffing) return;
  isShown = true;
  isOffing = false;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardCircleWell);
  MoveObjToPos* move = boardMoveScript.Get();
  engine::Handle<Sub_CircleWhell> self(this);
  auto opened = [self](engine::GameObject&) {
    Sub_CircleWhell* s = self.Get();
    if (!s) return;
    // The wheel is set up once the board has arrived, since RestartWhell places its guides by the
    // positions of that moment.
    if (ControlWhell* c = s->control.Get()) c->OkStartWhell();
    if (s->callBack) s->callBack();
  };
  if (move) {
    move->gameObject->SetActive(true);
    move->StartMoveFromPosOrigin(false, MoveObjToPos::CallBack(this, opened));
  } else {
    opened(*gameObject);
  }
}

void Sub_CircleWhell::OffCircleWhell() {
  if (!isShown || isOffing) return;
  isOffing = true;
  // The wheel stops as the closing starts, so no spin can finish during the slide; the popup entry
  // stays until the slide ends.
  if (ControlWhell* c = control.Get()) c->StopWhell();
  engine::Handle<Sub_CircleWhell> self(this);
  auto closed = [self](engine::GameObject&) {
    Sub_CircleWhell* s = self.Get();
    if (!s) return;
    if (MoveObjToPos* m = s->boardMoveScript.Get()) m->gameObject->SetActive(false);
    s->isOffing = false;
    s->isShown = false;
    ControlClickPobup::OffPobup();
  };
  if (MoveObjToPos* move = boardMoveScript.Get()) {
    move->StartMoveWithTargetIsPosOrigin(false, MoveObjToPos::CallBack(this, closed));
  } else {
    closed(*gameObject);
  }
}

// --- the buttons ---

void BtnOnBoardCircleWhell::Start() {
  if (TextInObj* t = texCircleWhell.Get()) t->SetTex(Tex::CIRCLEWHELL());
  if (engine::GameObject* n = objNote.Get()) n->SetActive(Sub_Ads::IsLoadVideo());
}

void BtnOnBoardCircleWhell::ChooseThis() {
  if (engine::GameObject* n = objNote.Get()) n->SetActive(false);
  if (Sub_CircleWhell* s = subWhell.Get()) s->OnCircleWhell();
}

void Btn_ZulonAddTicket::AddTicket() {
  const int price = ControlWhell::PriceTicket();
  // A balance equal to the price is not enough.
  if (Data_MoneyGame::GetZulon() <= price) {
    PlayerNeed::PNeed(TypePlayerNeed::moreZulon);
    return;
  }
  engine::Handle<ControlWhell> control = controlWhell;
  Data_MoneyGame::AddZulon(-price, [control](bool ok) {
    if (!ok) return;
    Data_CircleWhell::AddTickit(1);
    if (ControlWhell* c = control.Get()) c->ShowInfoTickit();
  });
}

int Btn_TimeAddTicketFree::MinutesToWait() {
  const int v = static_cast<int>(VipManager::GetValueBenefitStatic(TypeBenefit::FreeSpin));
  // A benefit below 1 minute, such as 0 or 0.5, falls back to 60 minutes.
  return v >= 1 ? v : 60;
}

void Btn_TimeAddTicketFree::Disable() {
  isReady = false;
  if (CheckOnOffBtn* b = onOffThis.Get()) b->OnOffBtn(false);
  if (engine::GameObject* n = objNote.Get()) n->SetActive(false);
}

void Btn_TimeAddTicketFree::ShowFree() {
  isReady = true;
  if (CountTime* c = countTime.Get()) c->SetStrTime(Tex::Free());
  if (CheckOnOffBtn* b = onOffThis.Get()) b->OnOffBtn(true);
  if (engine::GameObject* n = objNote.Get()) n->SetActive(true);
}

void Btn_TimeAddTicketFree::StartCount() {
  // Off is the starting point; ShowFree turns the button on at once if the wait is over, otherwise
  // when the countdown ends.
  Disable();
  if (TimeInGame::IsTimeZero(TimeInGame::GetIntityTimeRemainFromNowStatic(idCountTimeCircleWhell))) {
    ShowFree();
    return;
  }
  engine::Handle<Btn_TimeAddTicketFree> self(this);
  if (CountTime* c = countTime.Get())
    c->StartCountTime(idCountTimeCircleWhell, [self] {
      if (Btn_TimeAddTicketFree* b = self.Get()) b->ShowFree();
    });
}

void Btn_TimeAddTicketFree::AddTicketFree() {
  // Only once the wait is over: the timer, not the button, decides.
  if (!TimeInGame::IsTimeZero(TimeInGame::GetIntityTimeRemainFromNowStatic(idCountTimeCircleWhell))) {
    StartCount();
    return;
  }
  Data_CircleWhell::AddTickit(1);
  if (ControlWhell* c = controlWhell.Get()) c->ShowInfoTickit();
  IntityTime wait;
  wait.minute = MinutesToWait();
  // The new wait has to be stored before StartCount, which reads the remaining time; in the other
  // order the button would show as free again.
  TimeInGame::SetTimeTargetPlus(idCountTimeCircleWhell, wait);
  StartCount();
}

void Btn_VideoAddTicket::OffBtn() {
  // Stopping the routine here keeps CheckOnOff from leaving two polls running.
  if (corCheck.IsSet()) StopRoutine(corCheck);
  isReady = false;
  if (engine::GameObject* n = objNote.Get()) n->SetActive(false);
  if (CheckOnOffBtn* b = onOffBtn.Get()) b->OnOffBtn(false);
}

void Btn_VideoAddTicket::CheckOnOff() {
  OffBtn();
  corCheck = StartRoutine(Check());
}

engine::Routine Btn_VideoAddTicket::Check() {
  // Looks once a second until a video is loaded and then ends; CheckOnOff starts it anew after a
  // spin or a watched video.
  for (;;) {
    if (Sub_Ads::IsLoadVideo()) {
      isReady = true;
      if (CheckOnOffBtn* b = onOffBtn.Get()) b->OnOffBtn(true);
      if (engine::GameObject* n = objNote.Get()) n->SetActive(true);
      co_return;
    }
    co_await engine::WaitForSeconds(1.0f);
  }
}

void Btn_VideoAddTicket::WatchVideoAddTicket() {
  GiftAppterWatchVideo gift;
  gift.addTicketSpin = 1;
  engine::Handle<Btn_VideoAddTicket> self(this);
  Sub_Ads::ShowVideoRiwardNow(gift, [self](bool watched) {
    if (!watched) return;
    // The ticket is stored before the button is looked up, so it counts even if the button is gone
    // by then.
    Data_CircleWhell::AddTickit(1);
    Btn_VideoAddTicket* b = self.Get();
    if (!b) return;
    if (ControlWhell* c = b->controlWhell.Get()) c->ShowInfoTickit();
    b->CheckOnOff();
  });
}

void Btn_MoneyAddTicket::BuyTicket() {
  engine::Handle<ControlWhell> control = controlWhell;
  InAppPurchase::Buy(productId, [control](bool granted) {
    // This callback adds no ticket itself; it just redraws the count after a granted purchase.
    if (!granted) return;
    if (ControlWhell* c = control.Get()) c->ShowInfoTickit();
  });
}

}  // namespace game
