/*
 * Checks the zulon balance and the premium tier. AddZulon() either applies the whole amount or
 * leaves the balance alone, reports which through its optional callback, and tells the change
 * handler the stored balance in both cases. SetZulon() stores any value without such a check and
 * tells the handler too.
 */
#include "game/foundation/store/Data_MoneyGame.h"

#include <optional>
#include <vector>

#include "GameWorld.h"
#include "engine/storage/Settings.h"

using game::Data_MoneyGame;

namespace {

class Data_MoneyGameTest : public GameWorld {};

TEST_F(Data_MoneyGameTest, AddZulonAcceptsOrRefusesWholeAndAlwaysTellsTheHandler) {
  struct Case {
    int balance;
    int amount;
    bool accepted;
    int after;
  };
  // Spending 50 out of 40 is refused and not cut down to 40, while spending exactly 40 is accepted
  // and leaves 0. In the last row the sum would be 2147484000, above the int maximum of
  // 2147483647.
  const Case cases[] = {
      {40, -50, false, 40},
      {40, -40, true, 0},
      {0, 25, true, 25},
      {0, -1, false, 0},
      // A gift that would pass the integer's range is refused rather than wrapping around.
      {2147483000, 1000, false, 2147483000},
  };
  std::vector<int> heard;
  Data_MoneyGame::WhenChangeZulonChooseMap.Set([&](int v) { heard.push_back(v); });
  for (const Case& c : cases) {
    Data_MoneyGame::SetZulon(c.balance);
    // SetZulon() has just told the handler as well. Clearing the list leaves only the call made by
    // AddZulon().
    heard.clear();
    // An empty optional tells a callback that never ran from one that reported false.
    std::optional<bool> reported;
    Data_MoneyGame::AddZulon(c.amount, [&](bool ok) { reported = ok; });
    EXPECT_EQ(Data_MoneyGame::GetZulon(), c.after) << c.balance << " + " << c.amount;
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(*reported, c.accepted) << c.balance << " + " << c.amount;
    EXPECT_EQ(heard, std::vector<int>{c.after}) << "the handler hears the stored balance, also after a refusal";
  }
  // Without a callback the change still applies.
  Data_MoneyGame::SetZulon(10);
  Data_MoneyGame::AddZulon(5);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 15);
}

TEST_F(Data_MoneyGameTest, AChangeThatCannotBeWrittenIsRefused) {
  Data_MoneyGame::SetZulon(100);
  // Starts as true, so the false expected below can come only from the callback.
  bool reported = true;
  int heard = -1;
  Data_MoneyGame::WhenChangeZulonChooseMap.Set([&](int v) { heard = v; });
  // Set after the starting balance is stored, so that the write made by AddZulon() is the one that
  // fails. It is switched off again right afterwards.
  engine::Settings::FailWriteForTesting(1);
  Data_MoneyGame::AddZulon(-30, [&](bool ok) { reported = ok; });
  engine::Settings::FailWriteForTesting(0);
  EXPECT_FALSE(reported) << "no payment, so nothing may be granted";
  EXPECT_EQ(Data_MoneyGame::GetZulon(), 100);
  EXPECT_EQ(heard, 100);
}

TEST_F(Data_MoneyGameTest, SetZulonStoresAnyValueAndTellsTheHandler) {
  int heard = 0;
  Data_MoneyGame::WhenChangeZulonChooseMap.Set([&](int v) { heard = v; });
  Data_MoneyGame::SetZulon(-5);
  EXPECT_EQ(engine::Settings::GetInt("ZulonInGameMorvane3", 0), -5);
  EXPECT_EQ(heard, -5);
}

TEST_F(Data_MoneyGameTest, TheZulonHandlerCallsNothingOnceItsOwnerIsDestroyed) {
  auto* bar = engine::GameObject::Create("TopBar");
  int calls = 0;
  Data_MoneyGame::WhenChangeZulonChooseMap.Set(bar, [&](int) { ++calls; });
  Data_MoneyGame::AddZulon(3);
  engine::Engine::Destroy(bar);
  Data_MoneyGame::AddZulon(3);
  Frames(1);
  Data_MoneyGame::SetZulon(1);
  // Only the first AddZulon() is heard. The second comes right after the destruction, and
  // SetZulon() a frame later is silent too.
  EXPECT_EQ(calls, 1);
}

TEST_F(Data_MoneyGameTest, PremiumTierAndItsFactor) {
  // No tier is stored yet, and the factor of 1 leaves amounts unchanged.
  EXPECT_EQ(Data_MoneyGame::GetXZulonVip(), 1);
  Data_MoneyGame::SetVip(2);
  EXPECT_EQ(engine::Settings::GetInt("BuyVIP", 0), 2);
  EXPECT_EQ(Data_MoneyGame::GetXZulonVip(), 5);
}

}  // namespace
