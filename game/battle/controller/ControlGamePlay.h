#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/battlefield/map/IntityDataMapPlay.h"

namespace game {

// The conductor of one battle: money, hearts and waves from the map's settings, the
// defeat at 0 hearts and the victory after the last wave with no enemy left.
class ControlGamePlay : public engine::Behaviour {
 public:
  static engine::Handle<ControlGamePlay> instan;
  // Hearts left; may go below 0 and is shown as 0.
  static int heart;

  // Shown from the moment the win is decided until the victory starts.
  engine::Handle<engine::GameObject> objCheckNotClickButtonToEndGame;
  engine::Handle<Btn_X2Speed> btnX2SpeedScript;
  std::optional<IntityDataMapPlay> dataMapPLay;
  int waveMax = 0;
  // 1-based number of the last announced wave; 0 before the first.
  int waveCurrent = 0;

  static constexpr float kDelayFirstWave = 5.0f;
  static constexpr float kDelayWin = 3.0f;
  static constexpr float kDelayWinAfterShip = 1.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetMoneyControl(int amount);
  void AddMoneyControl(int amount, const std::function<void(bool)>& callBack);
  void AddZulonControl(int amount, const std::function<void(bool)>& callBack);
  int GetHeart() const { return heart; }
  void SetHeart(int h);
  // Hearts + delta; at 0 or below the defeat starts at once.
  void AddHeartControl(int delta);

  void WhenNewWave(int waveIndex);
  // Between waves: the HUD's praise or advice for waveCurrent.
  void WhenCountTimeToNextWave(int time);
  // -1 announces waveCurrent; another value becomes waveCurrent without a banner.
  void DisplayWave(int wave);
  // The end-of-battle test.
  void WhenAllEnemyDie();
  // Whether the win has been decided (the victory then follows after its delay).
  bool IsWinPending() const { return isWinPending; }

 private:
  void DelayWin();
  // Whether the spawner has sent every wave.
  static bool SpawnerFinished();
  bool isWinPending = false;
};

}  // namespace game
