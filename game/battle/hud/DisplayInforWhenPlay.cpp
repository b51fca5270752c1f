#include "game/battle/hud/DisplayInforWhenPlay.h"

#include <algorithm>

namespace game {

engine::Handle<DisplayInforWhenPlay> DisplayInforWhenPlay::instan;

void DisplayInforWhenPlay::Awake() {
  if (!instan) instan = this;
}

void DisplayInforWhenPlay::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void DisplayInforWhenPlay::DisplayMoney(int money) {
  if (TextInObj* t = texMoney.Get()) t->SetTex(std::to_string(money));
}

void DisplayInforWhenPlay::DisplayHeart(int heart) {
  if (TextInObj* t = texHeart.Get()) t->SetTex(std::to_string(std::max(0, heart)));
}

void DisplayInforWhenPlay::DisplayWave(int wave) {
  if (TextInObj* t = texWave.Get()) t->SetTex(wave <= 0 ? "" : std::to_string(wave) + "/" + std::to_string(waveMax));
}

}  // namespace game
