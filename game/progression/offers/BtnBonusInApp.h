#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/time/CountTime.h"
#include "game/presentation/motion/MoveObjToPos.h"

namespace game {

// Whether the bonus board may still open by itself this start.
class CheckAutoOnBuyInApp : public engine::Behaviour {
 public:
  void Start() override { SetIndexAutoOnBuy(1); }
  static void SetIndexAutoOnBuy(int index);
  static bool GetIsOKAutoOnBuy();
};

// The bonus button: a 68-hour window of a large Zulon offer that opens step by step as
// the campaign advances.
class BtnBonusInApp : public engine::Behaviour {
 public:
  static engine::Handle<BtnBonusInApp> instan;

  engine::Handle<CountTime> countTimeScript;
  engine::Handle<CountTime> countTimeInBtnThis;
  std::string idTimeBoardBonus = "IdTimeBoardBonus";
  // The 12-in-100 draw that leaves a late button standing; unset, the game's dice.
  static int (*dice)(int, int);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static int GetLevelBonus();
  static void AddLevelBonus();
  void CountTimeFinish();
  void ShowTimeToOffBtn();
  void OnThis();
  void OffBtnBonus();
  void CheckOnBoard();
  void ChooseThis();
  // Buys the bonus offer of a level through the store.
  void BuyBonus(int level);

  static constexpr float kDelayAutoOpen = 2.0f;
  static constexpr int kWindowHours = 68;
};

// The bonus board: one offer object per bonus level.
class BoardBonus : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> lisObjBonus;
  void Appear();
};

class Sub_BoardBounus : public engine::Behaviour {
 public:
  static engine::Handle<Sub_BoardBounus> instan;
  engine::Handle<MoveObjToPos> moveBoard;
  engine::Handle<BoardBonus> boardBonusScript;
  bool isShown = false;
  bool isOffing = false;

  void Awake() override;
  void Start() override { instan = this; }
  void OnDestroy() override;
  void OnBoard();
  void OffBoard();
};

// Objects shown only once map 30 is open.
class CheckLevelEnable : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> go;
  void Start() override;
};

}  // namespace game
