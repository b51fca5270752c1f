#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battlefield/map/IntityDataMapPlay.h"

namespace game {

// The conductor of one battle. Only money, Zulon and hearts are here so far; the start,
// the waves and the end test come with the spawner and the end of battle.
class ControlGamePlay : public engine::Behaviour {
 public:
  static engine::Handle<ControlGamePlay> instan;
  // Hearts left; may go below 0 and is shown as 0.
  static int heart;

  engine::Handle<engine::GameObject> objCheckNotClickButtonToEndGame;
  int waveMax = 0;
  int waveCurrent = 0;

  void Awake() override;
  void OnDestroy() override;

  void SetMoneyControl(int amount);
  void AddMoneyControl(int amount, const std::function<void(bool)>& callBack);
  void AddZulonControl(int amount, const std::function<void(bool)>& callBack);
  int GetHeart() const { return heart; }
  void SetHeart(int h);
  void AddHeartControl(int delta);
  // Whether the hearts ran out (the defeat has been asked for).
  bool IsHeartOut() const { return heart <= 0; }
};

}  // namespace game
