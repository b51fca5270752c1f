#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/sound/AudioClip.h"
#include "game/presentation/text/RunNumber.h"
#include "game/presentation/text/TextInObj.h"
#include "game/progression/rewards/GiftVideoWin.h"
#include "game/progression/rewards/IntityGift.h"
#include "game/progression/rewards/UIShowItemCard.h"

namespace game::EndGameVictory {

// The victory board: the stars won one after another on real time, each star's gift as
// item cards and two counters (Exp and Zulon) that count up after the last star. With 5
// stars it records the full win and unlocks the map's achievement; in a tournament it
// posts the score.
class UIVictory : public engine::Behaviour {
 public:
  static constexpr float kTimeStar = 0.3f;

  engine::Handle<TextInObj> texNameVictory;
  engine::Handle<TextInObj> texGift;
  engine::Handle<RunNumber> runNumberZulon;
  engine::Handle<RunNumber> runNumberExp;
  engine::Handle<UIShowItemCard> uiShowItemCardScript;
  engine::Handle<engine::GameObject> objFlickRate;
  engine::Handle<engine::GameObject> objBoardVictory;
  // The board's opening animation; it raises StartShowStar.
  engine::Handle<engine::Animator> aniBoard;
  std::vector<engine::Handle<engine::GameObject>> arrObjStar;
  // The gift box a rewarded video opens; off when no video was ready as the board appeared.
  engine::Handle<GiftVideoWin> giftVideoWin;

  static engine::Handle<UIVictory> instan;
  std::vector<int> arrIndexShowInfo = std::vector<int>(5, 0);
  IntityGiftVictory giftFull;
  std::function<void()> callBack;
  int zulonPlus = 0;
  int expPlus = 0;
  bool isFinishRunStar = false;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void SetUpRunStar(const IntityGiftVictory& gift, std::function<void()> callBack_,
                    const std::vector<int>& arrIndexShowInfor);
  void StartShowStar();
  void DisplayInforGift(int indexStar);
  void RunFullStarFinish();

  // The platform achievement of a 5-star win on a map at a difficulty.
  static int AchivementOf(int map, int difficulty);
  static constexpr const char* kKeyUnlockMap = "UnlockMap";

 private:
  engine::Routine ShowStars();
  void CountUpFinished();
  int countUpsRunning_ = 0;
};

// On one star of the victory board: its sound and its landing, raised by its animation.
class StarAnimation : public engine::Behaviour {
 public:
  int indexStar = 1;
  engine::Handle<UIVictory> uiVictoryScript;
  engine::Handle<engine::GameObject> objEfxZulon;
  std::vector<engine::AudioClipPtr> arrClipStar;

  // A star's landing: its sound at once, landed after kTimeLand.
  static constexpr float kTimeLand = 0.25f;
  static std::shared_ptr<engine::AnimatorController> MakeController();

  void Awake() override;
  void CallSoundStar();
  void FinishAnimationStar();
};

}  // namespace game::EndGameVictory
