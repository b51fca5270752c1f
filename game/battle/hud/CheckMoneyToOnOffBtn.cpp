#include "game/battle/hud/CheckMoneyToOnOffBtn.h"

#include "game/foundation/store/Data_MoneyGame.h"

namespace game {

void CheckMoneyToOnOffBtn::Awake() {
  Invoke("WhenMoneyChange", 1.0f, [this] { WhenMoneyChange(); });
  // Bound to this button: the subscription ends with it, so a later battle's money
  // changes never reach a button of an earlier one.
  Data_MoneyGame::deleWhenChangeMoney.Add(this, [this](int) { WhenMoneyChange(); });
}

void CheckMoneyToOnOffBtn::WhenMoneyChange() {
  const bool tooDear = Data_MoneyGame::GetMoney() < moneyToCheck;
  if (engine::Collider2D* c = colliThis.Get()) c->SetEnabled(!tooDear);
  if (engine::GameObject* o = objSpr.Get()) o->SetActive(tooDear);
}

}  // namespace game
