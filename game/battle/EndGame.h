#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/sound/AudioClip.h"
#include "game/battlefield/map/IntityDataMapPlay.h"
#include "game/progression/rewards/IntityGift.h"

namespace game {

// The end of a battle: the victory with its rewards and boards, or the defeat. A battle
// ends once: a started defeat cancels a victory still pending, and once the victory has
// started no defeat follows.
class EndGame : public engine::Behaviour {
 public:
  static engine::Handle<EndGame> instan;
  // True from the victory's start, or 2 s into the defeat, until the next battle
  // controller is created.
  static bool isEndGame;

  engine::Handle<engine::GameObject> objVictory;
  engine::Handle<engine::GameObject> objGameOver;
  engine::Handle<engine::GameObject> uiResult;
  std::vector<engine::AudioClipPtr> arrClipDefeat;
  std::vector<engine::AudioClipPtr> arrClipWin;
  // The defeat sequence has started in this scene.
  bool isRunGameOfer = false;
  // The reward granted by the victory (kept for the boards and tests).
  IntityGiftVictory giftVictory;

  void Awake() override;
  void OnDestroy() override;

  static void SetUpShowGiftVictoryStatic(const IntityDataMapPlay& dataMapPLay, int heart);
  static void GameOverStatic();
  // Grants one star's gift: its items, its Exp and its Zulon.
  static void SaveGift(const IntityGift& gift);
  // The reward of a victory with these hearts left.
  static IntityGiftVictory ChooseGift(const IntityDataMapPlay& dataMapPLay, int heart);

  void SetUpShowGiftVictory(const IntityDataMapPlay& dataMapPLay, int heart);
  void GameOver();

 private:
  engine::Routine ShowGameOver();
};

}  // namespace game
