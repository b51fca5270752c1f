/*
 * Ends a battle as a victory or a defeat and stores what a victory earns. The static entry points
 * forward to the live instance and do nothing without one. Both endings test the same two flags
 * first: the victory raises isEndGame at once and finishes within the call, while the defeat
 * raises isRunGameOfer, then isEndGame from a routine 2 s later. A victory picks its gift, saves
 * it, records campaign stars and then starts the boards, so what is shown comes from the gift
 * already chosen.
 */
#include "game/battle/EndGame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/rewards/Data_Win5Star.h"
#include "game/battle/rewards/DisplayExpHeroEndGame.h"
#include "game/battle/rewards/Sub_Victory.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Sub_Item.h"
#include "game/online/Advertisements.h"
#include "game/online/analytics/FaceBookEvent.h"
#include "game/online/cloud/Sub_FireBase.h"
#include "game/progression/dailyplay/DailyPlay_Data.h"

namespace game {

engine::Handle<EndGame> EndGame::instan;
bool EndGame::isEndGame = false;

void EndGame::Awake() {
  // The first instance keeps the slot. OnDestroy empties it only for its holder, so a second
  // instance going away does not cut off the first.
  if (!instan) instan = this;
}

void EndGame::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void EndGame::SetUpShowGiftVictoryStatic(const IntityDataMapPlay& dataMapPLay, int heart) {
  if (EndGame* e = instan.Get()) e->SetUpShowGiftVictory(dataMapPLay, heart);
}

void EndGame::GameOverStatic() {
  if (EndGame* e = instan.Get()) e->GameOver();
}

void EndGame::SaveGift(const IntityGift& gift) {
  // Slots count from 1. A slot, Exp or Zulon amount of 0 means nothing to grant and makes no call
  // to the store.
  for (int slot = 1; slot <= 3; ++slot) {
    const IntityObjItem& item = gift.Item(slot);
    if (item.number != 0) Sub_Item::AddItem(item.index, item.number);
  }
  if (gift.expHerro != 0) Data_MapExpStar::AddExp(gift.expHerro);
  if (gift.zulon != 0) Data_MoneyGame::AddZulon(gift.zulon);
}

IntityGiftVictory EndGame::ChooseGift(const IntityDataMapPlay& dataMapPLay, int heart) {
  // With heartMax 20, 20 hearts left is full and 19 is not. Full hearts take the five-star preview
  // unless this is a first install; fewer hearts take it only on a branch map. Otherwise the gift
  // is worked out from the hearts left, so 19 of 20 on a main map goes to SetUpGiftVictory.
  const bool fullHearts = heart >= dataMapPLay.heartMax;
  if ((fullHearts && !LoadSceneStart::IsFirstInstallApp()) || (!fullHearts && Data_MapExpStar::GetIsMapBranch())) {
    // Every way into a battle keeps its preview; one that did not must still grant the win.
    if (!Data_Win5Star::IsKeptFor(Data_MapExpStar::GetMapCurrent())) {
      engine::Log::Warning("No five-star preview was kept for map " + std::to_string(Data_MapExpStar::GetMapCurrent()) +
                           "; it is made now");
      Data_Win5Star::SetUpWinIf5Star(Data_MapExpStar::GetMapCurrent());
    }
    return Data_Win5Star::GetIntityGiftWin5Star();
  }
  Data_Win5Star::SetUpGiftVictory(Data_MapExpStar::GetMapCurrent(), heart, dataMapPLay.heartMax);
  return Sub_Victory::GetIntityGift();
}

void EndGame::SetUpShowGiftVictory(const IntityDataMapPlay& dataMapPLay, int heart) {
  // One ending per battle: nothing after a victory, nor once the defeat has started.
  if (isEndGame || isRunGameOfer) return;
  isEndGame = true;
  Sub_Sound::StopAllSoundLoopStatic();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Endgame);
  // A battle may run at double speed; the scale goes back to 1 so that the victory plays at normal
  // pace.
  engine::Time::SetTimeScale(1.0f);
  if (engine::GameObject* v = objVictory.Get()) v->SetActive(true);
  FaceBookEvent::LogEventPlayMap(Data_MapExpStar::GetMapCurrent(), Data_MapExpStar::typeLevelPlay());

  giftVictory = ChooseGift(dataMapPLay, heart);
  // A battle played in the ad layer's test mode keeps nothing: no gift, stars, Exp or win.
  const Advertisements* ads = Advertisements::Ins.Get();
  // Only the storing depends on this. The gift is still chosen and its stars still run on the
  // board in test mode.
  const bool keeps = !(ads && ads->isTest);
  if (keeps)
    for (int star = 1; star <= 5; ++star) SaveGift(giftVictory.GiftStar(star));

  // A missing DataController counts as campaign here, and as no tournament in ShowGameOver.
  const bool campaign = !DataController::Ins || DataController::Ins->modePlay == ModePlay::CAMPAIGN;
  if (keeps && campaign && !Data_MapExpStar::GetIsMapBranch() && Data_MapExpStar::GetXZulonMapGift8h() == 1) {
    const int map = Sub_DataMapPlay::GetLevelMapPlay();
    // Stars only ever rise: a 2-star win leaves a stored 3 alone, while a 3-star win replaces a
    // stored 2.
    if (Data_MapExpStar::GetStarMap(map, Data_MapExpStar::typeLevelPlay()) < giftVictory.numberStarWin)
      Data_MapExpStar::SetStarMap(map, giftVictory.numberStarWin);
    // Runs after the stars are stored, so the check for a new map and the user update both follow
    // the new result.
    Data_MapExpStar::CheckOpenNewMap();
    Sub_FireBase::UpDataUser();
  }
  Sub_Victory::SetUpRunStarUI(giftVictory, nullptr, {1, 2, 3, 4, 5});
  if (keeps) {
    DisplayExpHeroEndGame::StartAfterVictory(dataMapPLay.levelMap, giftVictory.numberStarWin);
    DailyPlay_Data::AddNumberWin();
  }
  if (!arrClipWin.empty()) Sub_Sound::PlaySoundSingleStatic(arrClipWin);
}

void EndGame::GameOver() {
  if (isRunGameOfer || isEndGame) return;
  FaceBookEvent::LogEventPlayMap(Data_MapExpStar::GetMapCurrent(), Data_MapExpStar::typeLevelPlay());
  // Set before the routine starts, so a second call during the wait cannot log the battle or start
  // the sequence again.
  isRunGameOfer = true;
  Sub_Sound::StopAllSoundLoopStatic();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Endgame);
  StartRoutine(ShowGameOver());
}

engine::Routine EndGame::ShowGameOver() {
  // Real time, so the wait is 2 s at any battle speed. A scaled wait would last 1 s at double
  // speed and would not end at a time scale of 0.
  co_await engine::WaitForSecondsRealtime(2.0f);
  isEndGame = true;
  if (!arrClipDefeat.empty()) Sub_Sound::PlaySoundSingleStatic(arrClipDefeat);
  const bool tournament = DataController::Ins && DataController::Ins->modePlay == ModePlay::TOURNAMENT;
  engine::GameObject* board = tournament ? uiResult.Get() : objGameOver.Get();
  if (board) board->SetActive(true);
}

}  // namespace game
