/*
 * Runs the victory board from its opening to the callback that reports it finished. SetUpRunStar
 * stores the gift and shows the board, and an animation event then switches the stars on one after
 * another. As a star lands, its own animation reports back and the board adds that star's gift to
 * the running totals. The last star starts the count-ups, and when these end the board is marked
 * finished and the callback runs.
 */
#include "game/battle/rewards/UIVictory.h"

#include <algorithm>

#include "engine/animation/AnimationEvents.h"
#include "engine/storage/Settings.h"
#include "game/battle/hud/DisplayInforWhenPlay.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/Advertisements.h"
#include "game/online/achievements/Sub_Achivement.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/presentation/text/Tex.h"

namespace game::EndGameVictory {

engine::Handle<UIVictory> UIVictory::instan;

void UIVictory::Awake() {
  if (!instan) instan = this;
  // The names must match the events in the animations, since that is how the clips reach these
  // methods.
  engine::AnimationEvents::Register<UIVictory>("StartShowStar", &UIVictory::StartShowStar);
  engine::AnimationEvents::Register<UIVictory>("RunFullStarFinish", &UIVictory::RunFullStarFinish);
  if (engine::GameObject* board = objBoardVictory.Get()) board->SetActive(false);
  if (TextInObj* t = texNameVictory.Get()) t->SetTex(Tex::VICTORY());
  if (TextInObj* t = texGift.Get()) t->SetTex(Tex::GIFT());
}

void UIVictory::OnEnable() {
  const Advertisements* ads = Advertisements::Ins.Get();
  if (DataController::Ins && DataController::Ins->modePlay == ModePlay::TOURNAMENT && !(ads && ads->isTest))
    MyPlayFabManager::PostScore("Tournament", DisplayInforWhenPlay::scoreTournament);
}

void UIVictory::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

int UIVictory::AchivementOf(int map, int difficulty) {
  if (difficulty < 1 || difficulty > 3) return 2;
  static constexpr int kFirst[5][3] = {{2, 12, 13}, {3, 22, 23}, {6, 32, 33}, {7, 42, 43}, {8, 52, 53}};
  // Maps 1 to 5 take their number from the table, so map 3 on difficulty 2 gives 32. Maps 6 to 15
  // follow the formula, so map 7 on difficulty 3 gives 73. Anything else falls back to 2.
  if (map >= 1 && map <= 5) return kFirst[map - 1][difficulty - 1];
  if (map >= 6 && map <= 15) return 10 * map + difficulty;
  return 2;
}

void UIVictory::SetUpRunStar(const IntityGiftVictory& gift, std::function<void()> callBack_,
                             const std::vector<int>& arrIndexShowInfor) {
  arrIndexShowInfo = arrIndexShowInfor;
  giftFull = gift;
  callBack = std::move(callBack_);
  // Totals and the finished flag are reset before the board becomes active, because its animation
  // works on them and a flag left from an earlier run would suppress the callback.
  zulonPlus = 0;
  expPlus = 0;
  isFinishRunStar = false;
  if (engine::GameObject* board = objBoardVictory.Get()) board->SetActive(true);
  if (engine::Animator* a = aniBoard.Get()) a->SetEnabled(true);
  if (giftFull.numberStarWin == 5) {
    const int map = Data_MapExpStar::GetMapCurrent();
    // Five stars on map 4 store the unlock of map 5; fewer stars store nothing here.
    engine::Settings::SetInt(kKeyUnlockMap + std::to_string(map + 1), 1);
    Sub_Achivement::UnlockAchivement(AchivementOf(map, Data_MapExpStar::typeLevelPlay()));
  }
}

void UIVictory::StartShowStar() { StartRoutine(ShowStars()); }

engine::Routine UIVictory::ShowStars() {
  // The smaller of the two counts keeps the loop inside the star array.
  const int stars = std::min(giftFull.numberStarWin, static_cast<int>(arrObjStar.size()));
  for (int i = 1; i <= stars; ++i) {
    if (engine::GameObject* star = arrObjStar[static_cast<size_t>(i - 1)].Get()) star->SetActive(true);
    // Real time is used so that the stars keep appearing when the battle's time scale is slowed or
    // zero.
    co_await engine::WaitForSecondsRealtime(kTimeStar);
  }
  if (giftFull.numberStarWin > 4)
    if (engine::GameObject* o = objFlickRate.Get()) o->SetActive(true);
}

void UIVictory::DisplayInforGift(int indexStar) {
  const bool last = indexStar == giftFull.numberStarWin;
  const bool shown = std::find(arrIndexShowInfo.begin(), arrIndexShowInfo.end(), indexStar) != arrIndexShowInfo.end();
  // A star that is not in the list adds nothing to the totals, but when it is the last one it
  // still has to finish the board, or waiting code would never go on.
  if (!shown) {
    if (last) RunFullStarFinish();
    return;
  }
  const IntityGift gift = indexStar >= 1 && indexStar <= 5 ? giftFull.GiftStar(indexStar) : IntityGift();
  for (int slot = 1; slot <= 3; ++slot) {
    const IntityObjItem& item = gift.Item(slot);
    if (item.number == 0) continue;
    if (UIShowItemCard* row = uiShowItemCardScript.Get()) row->AddToLisItemDisplay(item.index, item.number);
  }
  // With three stars paying 0, 40 and 80 Zulon, the first two landings just add up, and the third
  // starts one count-up to 120.
  zulonPlus += gift.zulon;
  expPlus += gift.expHerro;
  if (!last) return;
  countUpsRunning_ = 0;
  RunNumber* exp = runNumberExp.Get();
  RunNumber* zulon = runNumberZulon.Get();
  const bool runExp = expPlus > 0 && exp;
  const bool runZulon = zulonPlus > 0 && zulon;
  // The number of count-ups is fixed before either starts, so one that ends immediately cannot
  // finish the board while the other is still to come.
  countUpsRunning_ = (runExp ? 1 : 0) + (runZulon ? 1 : 0);
  // Nothing to count: the board is finished at once rather than never.
  if (countUpsRunning_ == 0) {
    RunFullStarFinish();
    return;
  }
  // The callbacks hold a handle instead of a plain pointer, so a count-up that ends after the
  // board is gone does nothing.
  engine::Handle<UIVictory> self(this);
  auto done = [self] {
    if (UIVictory* v = self.Get()) v->CountUpFinished();
  };
  if (runExp) exp->Run(0, expPlus, done);
  if (runZulon) zulon->Run(0, zulonPlus, done);
}

void UIVictory::CountUpFinished() {
  if (--countUpsRunning_ <= 0) RunFullStarFinish();
}

void UIVictory::RunFullStarFinish() {
  // The animation event, the last star and the count-ups can all lead here; the flag lets the
  // callback run once per opening. It is set before the call, so code inside the callback already
  // sees the board as finished.
  if (isFinishRunStar) return;
  isFinishRunStar = true;
  if (callBack) callBack();
}

std::shared_ptr<engine::AnimatorController> StarAnimation::MakeController() {
  auto ctrl = std::make_shared<engine::AnimatorController>();
  ctrl->defaultState = "Land";
  ctrl->AddState("Land", kTimeLand);
  ctrl->AddEvent("Land", 0.0f, "CallSoundStar");
  // The event sits at the very end of the landing, and the exit time of 1 below keeps the state
  // until then. Without it the star would not report its gift to the board.
  ctrl->AddEvent("Land", kTimeLand, "FinishAnimationStar");
  ctrl->AddState("Shine", 1.0f, true);
  auto& landed = ctrl->AddTransition("Land", "Shine");
  landed.hasExitTime = true;
  landed.exitTime = 1.0f;
  ctrl->Validate();
  return ctrl;
}

void StarAnimation::Awake() {
  engine::AnimationEvents::Register<StarAnimation>("CallSoundStar", &StarAnimation::CallSoundStar);
  engine::AnimationEvents::Register<StarAnimation>("FinishAnimationStar", &StarAnimation::FinishAnimationStar);
}

void StarAnimation::CallSoundStar() {
  if (!arrClipStar.empty()) Sub_Sound::PlaySoundSingleStatic(arrClipStar);
}

void StarAnimation::FinishAnimationStar() {
  // indexStar counts from 1 and has to match the star's place on the board, because the board
  // recognises the last star by it.
  if (UIVictory* board = uiVictoryScript.Get()) board->DisplayInforGift(indexStar);
  if (engine::GameObject* o = objEfxZulon.Get()) o->SetActive(true);
}

}  // namespace game::EndGameVictory
