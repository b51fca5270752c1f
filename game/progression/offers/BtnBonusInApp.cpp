/*
 * Decides at start whether the bonus offer's button stays, runs its time window and opens its
 * board. Start weighs the stored bonus level against the highest map; a button that qualifies goes
 * through OnThis, which queues the automatic opening and starts the countdown. The level rises
 * when the window runs out or the offer is bought, and levels 1 to 4 each ask for a higher map
 * than the one before. The time window and the level live in stored data, so both carry over
 * between starts.
 */
#include "game/progression/offers/BtnBonusInApp.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/online/home/UIHome.h"
#include "game/presentation/effects/reward/Sub_EfxZulonExp.h"
#include "game/progression/Sub_DailyGift.h"
#include "game/progression/offers/InAppPurchase.h"
#include "game/progression/offers/OfferKeys.h"

namespace game {

void CheckAutoOnBuyInApp::SetIndexAutoOnBuy(int index) { engine::Settings::SetInt(OfferKeys::kAutoOnBuyInApp, index); }
// Only the value 1 allows the automatic opening, and a missing key counts as 1. CheckOnBoard
// stores 2 once it has opened the board.
bool CheckAutoOnBuyInApp::GetIsOKAutoOnBuy() { return engine::Settings::GetInt(OfferKeys::kAutoOnBuyInApp, 1) == 1; }

engine::Handle<BtnBonusInApp> BtnBonusInApp::instan;
int (*BtnBonusInApp::dice)(int, int) = nullptr;

void BtnBonusInApp::Awake() {
  if (!instan) instan = this;
}

void BtnBonusInApp::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

int BtnBonusInApp::GetLevelBonus() { return engine::Settings::GetInt(OfferKeys::kBonusLevel, 0); }
// The cap comes before the addition, so the sum is at most 2147483647 and the int cannot overflow.
void BtnBonusInApp::AddLevelBonus() {
  // A stored level at the top of the range stays there.
  engine::Settings::SetInt(OfferKeys::kBonusLevel, std::min(GetLevelBonus(), 2147483646) + 1);
}

void BtnBonusInApp::Start() {
  const int level = GetLevelBonus();
  if (level >= 1)
    if (UIHome* home = UIHome::Ins.Get())
      if (UIRateUs* rate = home->uiRateUs.Get()) rate->Show();
  const int mapMax = Data_MapExpStar::GetMapMax();
  // Up to map 5 there is no offer, whatever the level.
  if (mapMax <= 5) {
    OffBtnBonus();
    return;
  }
  // Level 0 opens from map 6, level 1 from 12, level 2 from 20, level 3 from 30 and level 4 from
  // 40. At level 2 with map 15 no case matches, and the button is switched off below.
  const bool opens = level == 0 || (level == 1 && mapMax >= 12) || (level == 2 && mapMax >= 20) ||
                     (level == 3 && mapMax >= 30) || (level == 4 && mapMax >= 40);
  if (opens) {
    OnThis();
    return;
  }
  // The replacement dice gets both ends of its range, 0 and 99; from level 5 on, a draw of 88 to
  // 99 keeps the button.
  const int draw = dice ? dice(0, 99) : engine::Random::Range(0, 100);
  // Now and then a late button stays as laid out, without its countdown.
  if (level >= 5 && draw > 87) return;
  OffBtnBonus();
}

void BtnBonusInApp::OnThis() {
  engine::Handle<BtnBonusInApp> self(this);
  Invoke("CheckOnBoard", kDelayAutoOpen, [self] {
    if (BtnBonusInApp* b = self.Get()) b->CheckOnBoard();
  });
  ShowTimeToOffBtn();
}

void BtnBonusInApp::ShowTimeToOffBtn() {
  // Year 0 marks that no window is running. The target is set once, 68 hours ahead, and later
  // starts keep it, so restarting the game does not prolong the offer.
  if (TimeInGame::GetIntityTimeStatic(idTimeBoardBonus).year == 0)
    TimeInGame::SetTimeTargetPlus(idTimeBoardBonus, IntityTime(0, kWindowHours, 0, 0));
  // The window may have run out while the game was closed; it is then finished here without a
  // countdown.
  if (TimeInGame::IsTimeZero(TimeInGame::GetIntityTimeRemainFromNowStatic(idTimeBoardBonus))) {
    CountTimeFinish();
    return;
  }
  engine::Handle<BtnBonusInApp> self(this);
  if (CountTime* c = countTimeInBtnThis.Get())
    c->StartCountTime(idTimeBoardBonus, [self] {
      if (BtnBonusInApp* b = self.Get()) b->CountTimeFinish();
    });
}

// The cleared window and the raised level are committed together. If only the clearing were
// stored, the next start would open a fresh window for the same level.
void BtnBonusInApp::CountTimeFinish() {
  {
    engine::Settings::Transaction tx;
    TimeInGame::SetIntityTime(idTimeBoardBonus, IntityTime());
    AddLevelBonus();
    tx.Commit();
  }
  OffBtnBonus();
}

void BtnBonusInApp::OffBtnBonus() {
  // Drops the opening that OnThis queued under this name, if it has not run yet.
  CancelInvoke("CheckOnBoard");
  gameObject->SetActive(false);
}

void BtnBonusInApp::CheckOnBoard() {
  // Checked when the delayed call fires, not when it is queued, because the button, the daily gift
  // and the displayed popups can all change in those two seconds.
  if (!gameObject->ActiveInHierarchy() || !CheckAutoOnBuyInApp::GetIsOKAutoOnBuy() ||
      Sub_DailyGift::IsCanReceiveGiftToDay() || !ControlClickPobup::lisPobDisplaying().empty())
    return;
  ChooseThis();
  CheckAutoOnBuyInApp::SetIndexAutoOnBuy(2);
}

void BtnBonusInApp::ChooseThis() {
  Sub_BoardBounus* access = Sub_BoardBounus::instan.Get();
  if (!access) return;
  access->OnBoard();
  if (CountTime* c = countTimeScript.Get()) {
    c->gameObject->SetActive(true);
    c->StartCountTime(idTimeBoardBonus);
  }
}

void BtnBonusInApp::BuyBonus(int level) {
  // Levels count from 0 and product ids from 1, so level 2 buys bonus_3. Levels above 4 buy
  // bonus_5 and negative ones bonus_1.
  const std::string product = "bonus_" + std::to_string(std::clamp(level, 0, 4) + 1);
  engine::Handle<BtnBonusInApp> self(this);
  InAppPurchase::Buy(product, [self](bool granted) {
    if (!granted) return;
    Sub_BoardBounus* access = Sub_BoardBounus::instan.Get();
    if (access && access->moveBoard)
      Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, access->moveBoard->transform);
    // The grant has ended the window in the store; the button leaves with it.
    if (BtnBonusInApp* b = self.Get()) b->OffBtnBonus();
    if (access) access->OffBoard();
  });
}

// --- the board ---

void BoardBonus::Appear() {
  for (const auto& h : lisObjBonus)
    if (engine::GameObject* o = h.Get()) o->SetActive(false);
  // With an empty list, size() - 1 would wrap round to a huge index.
  if (lisObjBonus.empty()) return;
  // Levels past the end keep showing the last object: with 5 objects, level 7 gives index 4.
  const size_t at = std::min(static_cast<size_t>(std::max(0, BtnBonusInApp::GetLevelBonus())), lisObjBonus.size() - 1);
  if (engine::GameObject* o = lisObjBonus[at].Get()) o->SetActive(true);
}

engine::Handle<Sub_BoardBounus> Sub_BoardBounus::instan;

void Sub_BoardBounus::Awake() {
  BackAndroid::SetBoardCloser(TypePobup::BoardInAppBonus, this, [] {
    if (Sub_BoardBounus* s = instan.Get()) s->OffBoard();
  });
}

void Sub_BoardBounus::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_BoardBounus::OnBoard() {
  if (isShown) return;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardInAppBonus);
  isShown = true;
  if (MoveObjToPos* move = moveBoard.Get()) {
    move->gameObject->SetActive(true);
    move->StartMove(false, nullptr, true);
  }
  if (BoardBonus* board = boardBonusScript.Get()) board->Appear();
}

void Sub_BoardBounus::OffBoard() {
  // isShown stays true until the closing move is done, so OnBoard cannot open the board again in
  // between.
  if (!isShown || isOffing) return;
  isOffing = true;
  engine::Handle<Sub_BoardBounus> self(this);
  auto done = [self](engine::GameObject&) {
    Sub_BoardBounus* s = self.Get();
    if (!s) return;
    if (MoveObjToPos* m = s->moveBoard.Get()) m->gameObject->SetActive(false);
    s->isOffing = false;
    s->isShown = false;
    ControlClickPobup::OffPobup();
  };
  if (MoveObjToPos* move = moveBoard.Get()) {
    move->StartMove(true, done, true);
  } else {
    done(*gameObject);
  }
}

void CheckLevelEnable::Start() {
  const bool on = Data_MapExpStar::GetMapMax() >= 30;
  for (const auto& h : go)
    if (engine::GameObject* o = h.Get()) o->SetActive(on);
}

}  // namespace game
