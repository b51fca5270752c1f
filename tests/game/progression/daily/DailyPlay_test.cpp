/*
 * Exercises the win gifts, whose ids are the number of wins they need: 1, 2 and 4 count the day's
 * wins, 12 and 30 the week's. Wins are added straight to the counters, then the board and its
 * badges are read after some frames. The ends of the day and the week are stored times, and they
 * are acted on when the map screen is made. A test that moves the clock past one must therefore
 * open the screen again before it expects a reset.
 */
#include <string>

#include "DailyWorld.h"
#include "engine/storage/Settings.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/progression/dailyplay/DailyPlay_Data.h"
#include "game/progression/dailyplay/Sub_DailyPlay.h"

namespace {

using engine::Engine;
using engine::GameObject;
using game::DailyPlay_Data;
using game::Data_MapExpStar;
using game::Data_MoneyGame;
using game::IntityTime;
using game::TimeInGame;
using game::TypePobup;

// Reads a gift cell by its parts: the dark cover, the tick, the badge and the collider that lets
// it take a tap.
class DailyPlayTest : public DailyWorld {
 protected:
  static GameObject* Board(const std::string& path) { return Find("Sub_DailyPlay", "BoardDailyPlay/" + path); }
  static GameObject* Gift(int id) { return Board("Gift" + std::to_string(id)); }
  static bool Dark(int id) { return On(Gift(id)->transform->Find("Dark")->gameObject); }
  static bool Tick(int id) { return On(Gift(id)->transform->Find("V")->gameObject); }
  static bool CellBadge(int id) { return On(Gift(id)->transform->Find("Notice")->gameObject); }
  static bool Tappable(int id) { return Gift(id)->GetComponent<engine::BoxCollider2D>()->Enabled(); }
  static GameObject* OpenBadge() { return Find("BtnPlayDaily", "Notice"); }
  // The bar is filled by its horizontal scale, from 0 for empty to 1 for full.
  static float Bar() { return Board("DayBar")->transform->LocalScale().x; }
  void Open() {
    Tap(Engine::Find("BtnPlayDaily"));
    Frames(40);
    ASSERT_EQ(Top(), TypePobup::DailyPlay);
  }
  void Close() {
    Tap(Board("BtnOff"));
    Frames(40);
    ASSERT_EQ(Top(), TypePobup::None);
  }
  // Each call counts for the day and the week together, without playing a battle.
  static void Wins(int n) {
    for (int i = 0; i < n; ++i) DailyPlay_Data::AddNumberWin();
  }
};

TEST_F(DailyPlayTest, AFreshInstallSetsBothWindowsAndResetsNothing) {
  // Stored before the first screen is made, so that an unwanted reset would show as 0.
  engine::Settings::SetInt("NumberWinThisDay", 3);
  OpenMapScreen();
  EXPECT_EQ(TimeInGame::GetIntityTimeStatic("strIDDailyPlay"), IntityTime(2026, 3, 2, 0, 0, 0));
  EXPECT_EQ(TimeInGame::GetIntityTimeStatic("strIDWeekPlay"), IntityTime(2026, 3, 8, 0, 0, 0));
  EXPECT_EQ(DailyPlay_Data::GetNumberWinDaily(), 3) << "a timer never set only gets set";
}

TEST_F(DailyPlayTest, TheDayGiftsOpenWithTheDaysWinsAndTheBarFillsByQuarters) {
  OpenMapScreen();
  Frames(40);
  EXPECT_FALSE(On(OpenBadge()));
  Open();
  EXPECT_EQ(Text(Board("Title")), "WIN GIFT");
  EXPECT_EQ(Text(Board("NameDaily")), "DAILY PLAY");
  EXPECT_EQ(Text(Board("Content")), "Reward for victory");
  EXPECT_EQ(Text(Board("NameWeek")), "WEEK PLAY");
  EXPECT_EQ(Text(Board("ContentWeek")), "Process Week 0");
  // From 10:00 on 1 March to midnight of 8 March is 6 days, 14 hours and 0 minutes.
  EXPECT_EQ(Text(Board("TimeWeek")), "6 Day 14:0");
  EXPECT_FLOAT_EQ(Bar(), 0.0f);
  for (int id : {1, 2, 4, 12, 30}) {
    EXPECT_TRUE(Dark(id)) << id;
    EXPECT_FALSE(Tappable(id)) << id;
  }
  EXPECT_EQ(Text(Gift(1)->transform->Find("TexZulon")->gameObject), "x300");
  EXPECT_EQ(Text(Gift(1)->transform->Find("TexExp")->gameObject), "x350");
  EXPECT_EQ(Text(Gift(30)->transform->Find("TexZulon")->gameObject), "x2000");
  EXPECT_EQ(Text(Gift(30)->transform->Find("TexExp")->gameObject), "x1200");
  Close();

  Wins(1);
  // The badge follows the counters only as frames run, so it needs this wait after the win.
  Frames(40);
  EXPECT_TRUE(On(OpenBadge()));
  Open();
  // One win of the four that fill the bar gives 0.25. Later, four wins give 1, and six would give
  // 1.5 but are held at 1.
  EXPECT_FLOAT_EQ(Bar(), 0.25f);
  EXPECT_FALSE(Dark(1));
  EXPECT_TRUE(Tappable(1));
  EXPECT_TRUE(Dark(2));
  EXPECT_FALSE(On(OpenBadge())) << "the open button's badge is off while the board shows";
  EXPECT_TRUE(CellBadge(1));
  EXPECT_FALSE(CellBadge(2));
  Shoot("daily_play.png");
  const int zulon = Data_MoneyGame::GetZulon(), exp = Data_MapExpStar::GetExp();
  Tap(Gift(1));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 300);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 350);
  EXPECT_TRUE(Tick(1));
  EXPECT_TRUE(Dark(1));
  // The tap is repeated on a claimed gift to show that it pays no second time.
  Tap(Gift(1));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 300) << "once";
  Frames(40);
  EXPECT_FALSE(CellBadge(1));
  Close();
  Wins(3);
  Open();
  EXPECT_FLOAT_EQ(Bar(), 1.0f);
  EXPECT_FALSE(Dark(2));
  EXPECT_FALSE(Dark(4));
  Close();
  Wins(2);
  Open();
  EXPECT_FLOAT_EQ(Bar(), 1.0f) << "full stays full";
}

TEST_F(DailyPlayTest, AWatchedVideoGivesTheGiftAgainAndADeclinedOneDoesNot) {
  OpenMapScreen();
  Video(true);
  Wins(2);
  Open();
  int zulon = Data_MoneyGame::GetZulon(), exp = Data_MapExpStar::GetExp();
  Tap(Gift(1));
  EXPECT_FALSE(Dark(1)) << "bright while its video waits";
  ASSERT_TRUE(On(Board("GiftVideo1")));
  Tap(Board("GiftVideo1"));
  AnswerVideo(true);
  // The claim pays 300 Zulon and 350 Exp, and the watched video pays the same again.
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 600);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 700);
  EXPECT_FALSE(On(Board("GiftVideo1")));
  EXPECT_TRUE(Dark(1));
  EXPECT_TRUE(Tick(1));
  // Read afresh because gift 1 has just changed both. Gift 2 then pays its 500 and 350 once, as
  // its video is declined.
  zulon = Data_MoneyGame::GetZulon(), exp = Data_MapExpStar::GetExp();
  Tap(Gift(2));
  Tap(Board("GiftVideo2"));
  AnswerVideo(false);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 500);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 350);
}

TEST_F(DailyPlayTest, ResetsRunWhenTheScreenIsMadeAndWeeklyGiftsReturnAfterADailyReset) {
  OpenMapScreen();
  Wins(12);
  Open();
  EXPECT_EQ(Text(Board("ContentWeek")), "Process Week 12");
  Tap(Gift(12));
  Tap(Gift(4));
  EXPECT_TRUE(Tick(12));
  Close();
  // After midnight but before the screen is made again, the wins still count for the old day.
  clock_->SetUtc({2026, 3, 2, 0, 30, 0});
  Wins(1);
  EXPECT_EQ(DailyPlay_Data::GetNumberWinDaily(), 13);
  OpenMapScreen();
  EXPECT_EQ(DailyPlay_Data::GetNumberWinDaily(), 0);
  // The twelve wins and the one after midnight stay in the week's count while the day's count is
  // cleared.
  EXPECT_EQ(DailyPlay_Data::GetNumberWinWeek(), 13);
  // The new window runs to the first midnight after the reset at 0:30 on 2 March.
  EXPECT_EQ(TimeInGame::GetIntityTimeStatic("strIDDailyPlay"), IntityTime(2026, 3, 3, 0, 0, 0));
  EXPECT_TRUE(DailyPlay_Data::IsCanReceiveGift(12)) << "the daily reset clears the weekly flags too";
  Frames(40);
  EXPECT_TRUE(On(OpenBadge()));
  Open();
  EXPECT_FALSE(Tick(12));
  EXPECT_FALSE(Dark(12));
  EXPECT_TRUE(Dark(1));
  Close();
  // The week ends at midnight seven days on from the first window.
  clock_->SetUtc({2026, 3, 8, 0, 0, 0});
  OpenMapScreen();
  // The week is reset only when the clock is past the stored end. On the exact second the 13 wins
  // stay, one second later they are cleared, and the new end is seven days on, 15 March.
  EXPECT_EQ(DailyPlay_Data::GetNumberWinWeek(), 13) << "not strictly later yet";
  clock_->SetUtc({2026, 3, 8, 0, 0, 1});
  OpenMapScreen();
  EXPECT_EQ(DailyPlay_Data::GetNumberWinWeek(), 0);
  EXPECT_EQ(TimeInGame::GetIntityTimeStatic("strIDWeekPlay"), IntityTime(2026, 3, 15, 0, 0, 0));
}

TEST_F(DailyPlayTest, AWeekAcrossAMonthEndAndAFlagWhoseCountFellBelowItsId) {
  clock_->SetUtc({2026, 3, 28, 21, 15, 0});
  OpenMapScreen();
  // Seven days from 28 March pass the 31st and end on 4 April. From 21:15 that leaves 6 days, 2
  // hours and 45 minutes.
  EXPECT_EQ(TimeInGame::GetIntityTimeStatic("strIDWeekPlay"), IntityTime(2026, 4, 4, 0, 0, 0));
  Open();
  EXPECT_EQ(Text(Board("TimeWeek")), "6 Day 2:45");
  Close();
  // A flag of 1 with too few wins for its id counts as not claimed, and stays unclaimable.
  DailyPlay_Data::SetIsReceivedGift(2, -1);
  EXPECT_EQ(engine::Settings::GetInt("IsReceiveGiftDailyPlay2"), 1);
  // With one win the flag for gift 2 does not read as received, yet it still blocks a claim. The
  // second win below makes the same stored flag read as received.
  Wins(1);
  EXPECT_FALSE(DailyPlay_Data::GetIsReceivedGift(2));
  EXPECT_FALSE(DailyPlay_Data::IsCanReceiveGift(2));
  Open();
  EXPECT_FALSE(Tick(2));
  EXPECT_TRUE(Dark(2));
  Close();
  Wins(1);
  EXPECT_TRUE(DailyPlay_Data::GetIsReceivedGift(2));
  // There is no gift with id 3, and the lookup says so with -1 in both amounts.
  EXPECT_EQ(DailyPlay_Data::GetGiftWinIndex(3).zulon, -1);
  EXPECT_EQ(DailyPlay_Data::GetGiftWinIndex(3).exp, -1);
}

TEST_F(DailyPlayTest, TheBadgeOfThirtyWinsLightsOnAnyDayOfTheWeek) {
  OpenMapScreen();
  Wins(20);
  clock_->SetUtc({2026, 3, 5, 9, 0, 0});
  OpenMapScreen();
  Open();
  // Gift 12 is open with 20 wins, and its badge would light the open button. Claiming it first
  // leaves nothing waiting.
  Tap(Gift(12));
  Frames(40);
  EXPECT_FALSE(CellBadge(30));
  Close();
  Frames(40);
  EXPECT_FALSE(On(OpenBadge()));
  // Twenty wins from 1 March and ten from 5 March make thirty for the week, though the day itself
  // has only ten.
  Wins(10);
  Frames(40);
  EXPECT_TRUE(On(OpenBadge()));
  Open();
  EXPECT_TRUE(CellBadge(30));
  EXPECT_TRUE(CellBadge(4)) << "ten more wins today";
}

}  // namespace
