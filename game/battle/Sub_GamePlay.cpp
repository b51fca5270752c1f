/*
 * Passes battle requests on to the pause button, the controller and the enemy spawners. A call
 * looks up the live instance it needs at that moment; without one, commands are dropped and
 * queries give an empty list or 0. The class itself holds only static state: the first-tower flag
 * and the new-wave hooks. WhenNewWaveStatic is where these hooks, the carrier spawners and the
 * controller are run in a fixed order.
 */
#include "game/battle/Sub_GamePlay.h"

#include "game/battle/Btn_Pause.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/enemies/carriers/CallEnemyFlyDropSoldierAppear.h"
#include "game/enemies/carriers/CallEnemySeaDropSoldierAppear.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/Advertisements.h"

namespace game {

bool Sub_GamePlay::isAppearCannoned = false;
engine::Event<> Sub_GamePlay::deleWhenNewWaveForENEMY;
// These two hooks are static and are not cleared by this class's Start or OnDestroy, so whoever
// sets one must empty it before the objects it uses go away.
std::function<void()> Sub_GamePlay::acWhenNewWave;
std::function<void()> Sub_GamePlay::acWhenNewWaveForBossMap30;

void Sub_GamePlay::Pause(const std::string& strLock) {
  if (Btn_Pause* p = Btn_Pause::instan.Get()) p->PauseGame(strLock);
}

void Sub_GamePlay::Pause(const std::string& strLock, TypeSound typeSoundNotPause) {
  if (Btn_Pause* p = Btn_Pause::instan.Get()) p->PauseGame(strLock, typeSoundNotPause);
}

void Sub_GamePlay::UnPause(const std::string& strLock) {
  if (Btn_Pause* p = Btn_Pause::instan.Get()) p->UnPause(strLock);
}

void Sub_GamePlay::UnPauseNotId() {
  if (Btn_Pause* p = Btn_Pause::instan.Get()) p->UnPuseNotId();
}

// Without a spawner the list is empty, so callers can loop over it without a check.
std::vector<engine::Handle<engine::GameObject>> Sub_GamePlay::GetLisEnemyOn(TypeTerrain typeTerrain) {
  const CallEnemyAppear* spawner = CallEnemyAppear::instan.Get();
  return spawner ? spawner->GetLisEnemyOn(typeTerrain) : std::vector<engine::Handle<engine::GameObject>>{};
}

float Sub_GamePlay::timeScaleOld() { return Btn_X2Speed::timeScaleOld(); }

void Sub_GamePlay::SetMoneyStatic(int aMoney) {
  if (ControlGamePlay* c = ControlGamePlay::instan.Get()) c->SetMoneyControl(aMoney);
}

void Sub_GamePlay::AddMoneyControlStatic(int aMoney, const std::function<void(bool)>& callBack) {
  // With no controller the callback is not called either, so a caller must not depend on getting
  // an answer. AddZulonControlStatic works the same way.
  if (ControlGamePlay* c = ControlGamePlay::instan.Get()) c->AddMoneyControl(aMoney, callBack);
}

// Equal counts as enough: with 100 money a price of 100 passes and 101 does not. The Zulon test
// follows the same rule.
bool Sub_GamePlay::IsCompareMoneyBigger(int moneyCompare) { return Data_MoneyGame::GetMoney() >= moneyCompare; }

void Sub_GamePlay::AddZulonControlStatic(int aZulon, const std::function<void(bool)>& callBack) {
  if (ControlGamePlay* c = ControlGamePlay::instan.Get()) c->AddZulonControl(aZulon, callBack);
}

bool Sub_GamePlay::IsCompareZulonBigger(int zulonCompare) { return Data_MoneyGame::GetZulon() >= zulonCompare; }

// Reads a static field, so it needs no live controller, unlike the two setters below.
int Sub_GamePlay::GetHeartStatic() { return ControlGamePlay::heart; }

void Sub_GamePlay::SetHeartStatic(int aHeart) {
  if (ControlGamePlay* c = ControlGamePlay::instan.Get()) c->SetHeart(aHeart);
}

void Sub_GamePlay::AddHeartControlStatic(int aHeart) {
  // The ad layer's developer switch spares the hearts.
  if (Advertisements* ads = Advertisements::Ins.Get(); ads && ads->isTest) return;
  if (ControlGamePlay* c = ControlGamePlay::instan.Get()) c->AddHeartControl(aHeart);
}

void Sub_GamePlay::EnemyDieAddLisOff(engine::GameObject* objEnemyOff, int indexEnemyGetData) {
  if (CallEnemyAppear* spawner = CallEnemyAppear::instan.Get()) spawner->AddObjEnemyOff(objEnemyOff, indexEnemyGetData);
}

void Sub_GamePlay::CallNewEnemyAppearWhenPlaying(int enemySortToGetData, int indexPosAppearEnemy,
                                                 std::shared_ptr<IntityPath> intityPathToEnemyMove,
                                                 bool isCallEnemyFromFly) {
  if (CallEnemyAppear* spawner = CallEnemyAppear::instan.Get())
    spawner->CallNewEnemyWhenPlaying(enemySortToGetData, indexPosAppearEnemy, std::move(intityPathToEnemyMove),
                                     isCallEnemyFromFly);
}

void Sub_GamePlay::NextWaveFromCannon() {
  // Only the call that finds the flag down opens the gate. A second tower built in a later wave
  // finds it up and cannot let the next wave in early.
  if (!isAppearCannoned) {
    if (Sub_DirectionEnemyMove* gate = Sub_DirectionEnemyMove::instan.Get()) gate->isOkNextWaveAppearEnemy = true;
  }
  isAppearCannoned = true;
}

void Sub_GamePlay::WhenNewWaveStatic(int waveIndex) {
  if (acWhenNewWaveForBossMap30) acWhenNewWaveForBossMap30();
  if (acWhenNewWave) acWhenNewWave();
  // Subscribers of this wave run once; those added while it runs wait for the next wave.
  engine::Event<> once = deleWhenNewWaveForENEMY;
  // Cleared before the copy runs. Clearing afterwards would also drop whatever a subscriber had
  // just added for the next wave.
  deleWhenNewWaveForENEMY.Clear();
  once.Invoke();
  // Boats, then carriers, each only while its spawner is switched on.
  if (CallEnemySeaDropSoldierAppear* boats = CallEnemySeaDropSoldierAppear::instan.Get();
      boats && boats->gameObject->ActiveInHierarchy()) {
    boats->StartCallBoadDropSoldier(waveIndex);
  }
  if (CallEnemyFlyDropSoldierAppear* carriers = CallEnemyFlyDropSoldierAppear::instan.Get();
      carriers && carriers->gameObject->ActiveInHierarchy()) {
    carriers->StartCallFlyDropSoldier(waveIndex);
  }
  // The controller comes last, after the hooks and both carrier spawners have handled this wave.
  if (ControlGamePlay* c = ControlGamePlay::instan.Get()) c->WhenNewWave(waveIndex);
}

void Sub_GamePlay::WhenEnemySeaDropSoldierDie(const std::shared_ptr<IntityPath>& intityPath) {
  CallEnemySeaDropSoldierAppear* boats = CallEnemySeaDropSoldierAppear::instan.Get();
  // Only the road type is passed on, to tell the spawner which road lost its boat; a null path is
  // ignored.
  if (boats && intityPath) boats->BoardDropSoldierDie(intityPath->typeRoadDraw);
}

int Sub_GamePlay::GetWaveCurrent() {
  const CallEnemyAppear* spawner = CallEnemyAppear::instan.Get();
  // 0 is also the index of the first wave, so the result alone does not show whether a spawner
  // exists.
  return spawner ? spawner->waveCurrent : 0;
}

int Sub_GamePlay::GetWaveMax() {
  const ControlGamePlay* c = ControlGamePlay::instan.Get();
  return c ? c->waveMax : 0;
}

void Sub_GamePlay::SetWaveStart(int waveStart) {
  // Both sides get the same index: with 4, the spawner starts at wave index 4 and the controller
  // displays that wave too. Setting only one would make the display disagree with the enemies.
  if (CallEnemyAppear* spawner = CallEnemyAppear::instan.Get()) spawner->waveStart = waveStart;
  if (ControlGamePlay* c = ControlGamePlay::instan.Get()) c->DisplayWave(waveStart);
}

int Sub_GamePlay::GetTimeCountNextWave() {
  const CallEnemyAppear* spawner = CallEnemyAppear::instan.Get();
  return spawner ? spawner->countTimeNextWave : 0;
}

bool Sub_GamePlay::IsOkNextWave() { return CallEnemyAppear::IsOkToNextWave(); }

void Sub_GamePlay::SetWaveMap1() {
  // -1 stands in place of a wave index and has the controller show its current wave again.
  if (ControlGamePlay* c = ControlGamePlay::instan.Get()) c->DisplayWave(-1);
}

}  // namespace game
