/*
 * Trades in-battle money for tower hp, paying first and then adding the hp, and tells the caller
 * through the callback whether a purchase took place.
 */
#include "game/towers/health/Cannon_FixHeart_Base.h"

#include "game/battle/Sub_GamePlay.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

void Cannon_FixHeart_Base::FixHeart(const std::function<void(bool)>& callBack) {
  Cannon_Data_InObj* data = dataCannon.Get();
  const int money = Data_MoneyGame::GetMoney();
  const bool isFix = data && data->GetHeart() < data->GetHeartDefault() && money > 0;
  if (isFix) {
    const int cost = data->GetMoneyToFixFullHeart();
    // With 30 money and a cost of 50, all 30 is spent and buys what GetHeartFromMoney(30) returns;
    // with 80, only 50 is spent and the hp is filled.
    if (money < cost) {
      Sub_GamePlay::AddMoneyControlStatic(-money, nullptr);
      data->AddHeart(data->GetHeartFromMoney(money));
    } else {
      Sub_GamePlay::AddMoneyControlStatic(-cost, nullptr);
      data->AddHeart(data->GetHeartToFull());
    }
  }
  if (callBack) callBack(isFix);
}

}  // namespace game::Cannon
