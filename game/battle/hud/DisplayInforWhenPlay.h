#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The battle HUD. Only the money, hearts and wave labels are here so far.
class DisplayInforWhenPlay : public engine::Behaviour {
 public:
  static engine::Handle<DisplayInforWhenPlay> instan;
  engine::Handle<TextInObj> texMoney;
  engine::Handle<TextInObj> texHeart;
  engine::Handle<TextInObj> texWave;
  int waveMax = 0;
  // The tournament score of this battle.
  int scoreTournament = 0;

  void Awake() override;
  void OnDestroy() override;

  void DisplayMoney(int money);
  // Hearts below 0 show as 0.
  void DisplayHeart(int heart);
  // "wave/max"; wave 0 clears the label.
  void DisplayWave(int wave);
};

}  // namespace game
