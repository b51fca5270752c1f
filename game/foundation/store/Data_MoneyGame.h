#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace game {

// The saved Zulon balance and premium tier, and the holder of the in-battle money.
class Data_MoneyGame {
 public:
  static int GetZulon();
  // Stores the balance as given, then tells the change handler.
  static void SetZulon(int balance);
  // A signed change; one that would end below 0, or that the store cannot write, is
  // refused whole. The callback hears whether it was accepted; the change handler hears
  // the stored balance either way.
  static void AddZulon(int amount, const std::function<void(bool)>& onDone = nullptr);

  static int GetVip();
  static void SetVip(int tier);
  static int GetXZulonVip();

  // One handler slot for the Zulon balance; a handler bound to an owner dies with it.
  static engine::Slot<int> WhenChangeZulonChooseMap;

  // In-battle money; its operations belong to the battle controller. This value means
  // "not yet set for this battle".
  static constexpr int kMoneyNotSet = -10000000;
  static int moneyGame;
  static engine::Event<int> deleWhenChangeMoney;
  // The money; before any battle set it, the start money of the map to play (100000 when
  // that cannot be read).
  static int GetMoney();
  // Stores the amount as given, then raises the change event.
  static void SetMoney(int money);
  // A signed change: refused whole below 0, capped at 9999. The callback hears the result,
  // then the change event is raised either way.
  static void AddMoney(int aMoney, const std::function<void(bool)>& callBack = nullptr);
  static constexpr int kMoneyMax = 9999;

  // Puts the static state back to its values at program start (a new run; tests).
  static void ResetStatics();

  static constexpr const char* kKeyZulon = "ZulonInGameMorvane3";
  static constexpr const char* kKeyVip = "BuyVIP";
};

}  // namespace game
