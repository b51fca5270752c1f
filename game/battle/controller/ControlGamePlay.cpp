/*
 * Keeps a battle's money, hearts and wave number and decides how it ends. Start reads the current
 * map's data, fills the HUD and schedules the first wave, so the map must have been chosen
 * beforehand. During the fight the control methods change a stored value first and then pass it to
 * the HUD, which may be absent. WhenAllEnemyDie chooses between defeat, carrying on and a delayed
 * victory.
 */
#include "game/battle/controller/ControlGamePlay.h"

#include "engine/core/Time.h"
#include "game/battle/EndGame.h"
#include "game/battle/SpaceShipMap1.h"
#include "game/battle/hud/DisplayInforWhenPlay.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"

namespace game {

namespace {
DisplayInforWhenPlay* Hud() { return DisplayInforWhenPlay::instan.Get(); }
}  // namespace

engine::Handle<ControlGamePlay> ControlGamePlay::instan;
int ControlGamePlay::heart = 0;

// The flag is static and would otherwise carry the end of the last battle into this one.
void ControlGamePlay::Awake() { EndGame::isEndGame = false; }

void ControlGamePlay::Start() {
  if (!instan) instan = this;
  dataMapPLay = Sub_DataMapPlay::GetIntityMapPlay();
  // A map without wave data counts as having no waves.
  waveMax = dataMapPLay->dataCallEnemy ? static_cast<int>(dataMapPLay->dataCallEnemy->lisWave.size()) : 0;
  Data_MoneyGame::SetMoney(dataMapPLay->moneyBegin);
  const bool tournament = DataController::Ins && DataController::Ins->modePlay == ModePlay::TOURNAMENT;
  // A tournament ignores the map's heart count: losing a single heart ends it.
  heart = tournament ? 1 : dataMapPLay->heartMax;
  if (DisplayInforWhenPlay* hud = Hud()) {
    hud->waveMax = waveMax;
    hud->DisplayNameTypePlay("");
    hud->DisplayTexWave(0, true);
    hud->DisplayTexMoney(dataMapPLay->moneyBegin);
    hud->DisplayTexHeart(heart);
    hud->DisplayTexZulon(Data_MoneyGame::GetZulon());
  }
  engine::Time::SetTimeScale(1.0f);
  // The spawner is looked up when the timer fires, so it need not be registered while Start runs.
  Invoke("AppearEnemyAuto", kDelayFirstWave, [this] {
    if (CallEnemyAppear* spawner = CallEnemyAppear::instan.Get()) spawner->AppearEnemyAuto(dataMapPLay->dataCallEnemy);
  });
}

void ControlGamePlay::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void ControlGamePlay::SetMoneyControl(int amount) {
  Data_MoneyGame::SetMoney(amount);
  if (DisplayInforWhenPlay* hud = Hud()) hud->DisplayTexMoney(amount);
}

void ControlGamePlay::AddMoneyControl(int amount, const std::function<void(bool)>& callBack) {
  Data_MoneyGame::AddMoney(amount, [callBack](bool ok) {
    if (ok) {
      // The HUD gets the stored total, because amount is just the change. A refused change leaves
      // the display as it was, and the caller hears of the outcome after the refresh.
      if (DisplayInforWhenPlay* hud = Hud()) hud->DisplayTexMoney(Data_MoneyGame::moneyGame);
    }
    if (callBack) callBack(ok);
  });
}

void ControlGamePlay::AddZulonControl(int amount, const std::function<void(bool)>& callBack) {
  Data_MoneyGame::AddZulon(amount, [callBack](bool ok) {
    if (!ok) MyDebug::Log("Zulon < 0 _callBack(false)");
    if (DisplayInforWhenPlay* hud = Hud(); ok && hud) hud->DisplayTexZulon(Data_MoneyGame::GetZulon());
    if (callBack) callBack(ok);
  });
}

void ControlGamePlay::SetHeart(int h) {
  heart = h;
  if (DisplayInforWhenPlay* hud = Hud()) hud->DisplayTexHeart(heart);
}

void ControlGamePlay::AddHeartControl(int delta) {
  heart += delta;
  if (DisplayInforWhenPlay* hud = Hud()) hud->DisplayTexHeart(heart);
  // A loss arrives as a negative delta: 1 heart with -1 gives 0 and ends the battle. SetHeart
  // makes no such check.
  if (heart <= 0) EndGame::GameOverStatic();
}

void ControlGamePlay::WhenNewWave(int waveIndex) {
  // The index counts from 0 and waveCurrent from 1, so index 9 of ten waves becomes 10 and can
  // equal waveMax.
  waveCurrent = waveIndex + 1;
  DisplayWave(-1);
}

void ControlGamePlay::WhenCountTimeToNextWave(int time) {
  if (DisplayInforWhenPlay* hud = Hud()) hud->DisplayTexPraise(time, waveCurrent);
}

void ControlGamePlay::DisplayWave(int wave) {
  // -1 stands for "show the current wave again"; another value replaces waveCurrent first.
  if (wave != -1) {
    waveCurrent = wave;
    if (DisplayInforWhenPlay* hud = Hud()) hud->DisplayTexWave(waveCurrent, false);
    return;
  }
  if (DisplayInforWhenPlay* hud = Hud()) hud->DisplayTexWave(waveCurrent, true);
}

void ControlGamePlay::WhenAllEnemyDie() {
  // Defeat is tested first, so clearing the last enemy with no hearts left does not win.
  if (heart <= 0) {
    EndGame::GameOverStatic();
    return;
  }
  // An empty field between waves is no victory: with ten waves, clearing the ninth returns here,
  // and in the tenth the spawner must also have finished.
  if (waveCurrent != waveMax || !SpawnerFinished()) return;
  // Further calls while the victory is pending stop here, so it is not scheduled twice.
  if (isWinPending) return;
  isWinPending = true;
  if (Btn_X2Speed* speed = btnX2SpeedScript.Get()) speed->SpeedReturnNormal();
  // Stays active through the wait on both paths below, until DelayWin lifts it.
  if (engine::GameObject* blocker = objCheckNotClickButtonToEndGame.Get()) blocker->SetActive(true);
  SpaceShipMap1* ship = SpaceShipMap1::instan.Get();
  if (ship && Data_MapExpStar::GetMapCurrent() == 1 && Data_MapExpStar::typeLevelPlay() == 1) {
    // Map 1 at normal: the ship takes off first, the victory follows 1 s after.
    engine::Handle<ControlGamePlay> self(this);
    // The take-off may end after this component is gone, hence the handle check before the timer
    // is set.
    ship->MoveEndShip([self] {
      if (ControlGamePlay* c = self.Get()) c->Invoke("DelayWin", kDelayWinAfterShip, [c] { c->DelayWin(); });
    });
    return;
  }
  Invoke("DelayWin", kDelayWin, [this] { DelayWin(); });
}

bool ControlGamePlay::SpawnerFinished() { return CallEnemyAppear::isCallEnemyFinish; }

void ControlGamePlay::DelayWin() {
  // The hearts are read now, so a change during the delay still counts in the result.
  if (dataMapPLay) EndGame::SetUpShowGiftVictoryStatic(*dataMapPLay, heart);
  if (engine::GameObject* blocker = objCheckNotClickButtonToEndGame.Get()) blocker->SetActive(false);
}

}  // namespace game
