/*
 * Keeps one balance in the settings store and the in-battle money in a static that is filled on
 * first read. Both signed adders sum in 64 bits, refuse a result below 0, call back with the
 * outcome and then notify listeners, even when nothing changed.
 */
#include "game/foundation/store/Data_MoneyGame.h"

#include <algorithm>

#include "engine/storage/Settings.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/startup/MyDebug.h"

namespace game {

using engine::Settings;

engine::Slot<int> Data_MoneyGame::WhenChangeZulonChooseMap;
int Data_MoneyGame::moneyGame = Data_MoneyGame::kMoneyNotSet;
engine::Event<int> Data_MoneyGame::deleWhenChangeMoney;

void Data_MoneyGame::ResetStatics() {
  WhenChangeZulonChooseMap.Clear();
  moneyGame = kMoneyNotSet;
  deleWhenChangeMoney.Clear();
}

int Data_MoneyGame::GetMoney() {
  // The first read replaces the marker and keeps the start amount, so later reads no longer ask
  // the map data. A negative start amount becomes 100000.
  if (moneyGame == kMoneyNotSet) {
    const int begin = Sub_DataMapPlay::GetIntityMapPlay().moneyBegin;
    moneyGame = begin >= 0 ? begin : 100000;
  }
  return moneyGame;
}

void Data_MoneyGame::SetMoney(int money) {
  moneyGame = money;
  deleWhenChangeMoney.Invoke(moneyGame);
}

void Data_MoneyGame::AddMoney(int aMoney, const std::function<void(bool)>& callBack) {
  const long long sum = static_cast<long long>(GetMoney()) + aMoney;
  const bool ok = sum >= 0;
  if (ok) {
    // The cap trims instead of refusing: 9990 + 50 becomes 9999 and still reports true.
    moneyGame = static_cast<int>(std::min<long long>(sum, kMoneyMax));
  } else {
    MyDebug::Log("moneyGame < 0 _callBack(false)");
  }
  if (callBack) callBack(ok);
  deleWhenChangeMoney.Invoke(moneyGame);
}

int Data_MoneyGame::GetZulon() { return Settings::GetInt(kKeyZulon, 0); }

void Data_MoneyGame::SetZulon(int balance) {
  Settings::SetInt(kKeyZulon, balance);
  WhenChangeZulonChooseMap.Invoke(balance);
}

void Data_MoneyGame::AddZulon(int amount, const std::function<void(bool)>& onDone) {
  // Computed wide so a huge gift or spend cannot wrap around and pass the test.
  long long sum = static_cast<long long>(GetZulon()) + amount;
  // Unlike AddMoney, a sum above the upper limit is refused, not trimmed.
  bool accepted = sum >= 0 && sum <= 2147483647LL;
  // A write that did not take (a full disk) is no payment: the caller must not grant.
  if (accepted) accepted = Settings::SetInt(kKeyZulon, static_cast<int>(sum));
  if (onDone) onDone(accepted);
  // Read back from the store, so after a refusal the handler hears the unchanged balance.
  WhenChangeZulonChooseMap.Invoke(GetZulon());
}

int Data_MoneyGame::GetVip() { return Settings::GetInt(kKeyVip, 0); }
void Data_MoneyGame::SetVip(int tier) { Settings::SetInt(kKeyVip, tier); }
int Data_MoneyGame::GetXZulonVip() { return GetVip() != 0 ? 5 : 1; }

}  // namespace game
