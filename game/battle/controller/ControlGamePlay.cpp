#include "game/battle/controller/ControlGamePlay.h"

#include "game/foundation/startup/MyDebug.h"
#include "game/foundation/store/Data_MoneyGame.h"

namespace game {

engine::Handle<ControlGamePlay> ControlGamePlay::instan;
int ControlGamePlay::heart = 0;

void ControlGamePlay::Awake() {
  if (!instan) instan = this;
}

void ControlGamePlay::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void ControlGamePlay::SetMoneyControl(int amount) { Data_MoneyGame::SetMoney(amount); }

void ControlGamePlay::AddMoneyControl(int amount, const std::function<void(bool)>& callBack) {
  Data_MoneyGame::AddMoney(amount, callBack);
}

void ControlGamePlay::AddZulonControl(int amount, const std::function<void(bool)>& callBack) {
  Data_MoneyGame::AddZulon(amount, [callBack](bool ok) {
    if (!ok) MyDebug::Log("Zulon < 0 _callBack(false)");
    if (callBack) callBack(ok);
  });
}

void ControlGamePlay::SetHeart(int h) { heart = h; }

void ControlGamePlay::AddHeartControl(int delta) { heart += delta; }

}  // namespace game
