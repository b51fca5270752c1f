/*
 * Checks the thirty-day gift ladder first as plain data read through Settings, then through the
 * map screen's board with taps, frames and a clock that the tests move by hand. Two stored values
 * carry the state: the day index, which a claim advances, and the due time, which a claim sets to
 * the next midnight. The board tests open the map screen, open the board, claim, close it, and
 * move the clock past the due time before claiming again. Frames let the screen catch up but leave
 * the time of day alone, so both have to be moved.
 */
#include <string>

#include "DailyWorld.h"
#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/backup/JsonParse.h"
#include "game/foundation/time/TimeFromToGoogle.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/heroes/Data_Item.h"
#include "game/progression/Data_DailyGift.h"
#include "game/progression/VipManager.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Settings;
using game::Data_DailyGift;
using game::Data_MapExpStar;
using game::Data_MoneyGame;
using game::IntityTime;
using game::TimeInGame;
using game::TypePobup;

// These tests need no map screen, so the plain TestWorld is enough.
class DailyLadderTest : public TestWorld {};

// Days are counted from 0 here, so the row for day 29 is what the board shows as Day 30. Each row
// has one non-zero amount, and checking the two zeros as well proves that a day pays a single
// kind.
TEST_F(DailyLadderTest, ThirtyDaysEachGiveExactlyOneKindAndTheLadderWraps) {
  struct Day {
    int d, zulon, exp, item;
  } const days[] = {{0, 86, 0, 0},    {1, 0, 0, 5},     {2, 200, 0, 0},  {3, 0, 0, 6},     {4, 0, 500, 0},
                    {5, 800, 0, 0},   {6, 300, 0, 0},   {7, 0, 0, 8},    {8, 0, 500, 0},   {9, 300, 0, 0},
                    {10, 0, 0, 2},    {11, 1000, 0, 0}, {12, 0, 0, 4},   {13, 0, 800, 0},  {14, 0, 0, 2},
                    {15, 0, 0, 1},    {16, 450, 0, 0},  {17, 0, 1500, 0}, {18, 300, 0, 0}, {19, 0, 0, 2},
                    {20, 300, 0, 0},  {21, 0, 1500, 0}, {22, 300, 0, 0}, {23, 0, 0, 6},    {24, 0, 500, 0},
                    {25, 0, 0, 3},    {26, 0, 800, 0},  {27, 0, 0, 7},   {28, 0, 2000, 0}, {29, 9999, 0, 0}};
  for (const Day& c : days) {
    const game::IntityDailyGift g = Data_DailyGift::GetIntityDailyGift(c.d);
    EXPECT_EQ(g.zulon, c.zulon) << "day " << c.d;
    EXPECT_EQ(g.exp, c.exp) << "day " << c.d;
    EXPECT_EQ(g.indexItem, c.item) << "day " << c.d;
  }
  // Just below, just above and far beyond the range 0 to 29 the lookup still returns a gift, with
  // every amount 0.
  for (int outside : {-1, 30, 1000}) {
    const game::IntityDailyGift g = Data_DailyGift::GetIntityDailyGift(outside);
    EXPECT_EQ(g.zulon + g.exp + g.indexItem, 0) << outside;
  }
  // Seeding 28 lets two steps cover both cases: 28 to 29 is a plain step, 29 to 0 is the wrap.
  Settings::SetInt("DailyGiftReceive", 28);
  Data_DailyGift::AddIndexGift();
  EXPECT_EQ(Data_DailyGift::GetIndexGift(), 29);
  Data_DailyGift::AddIndexGift();
  EXPECT_EQ(Data_DailyGift::GetIndexGift(), 0) << "after the thirtieth day, day 1 again";
}

TEST_F(DailyLadderTest, AStoredDayOutsideTheLadderReadsAsDayZeroWithOneLogLine) {
  for (int stored : {-3, 30, 77}) {
    Settings::SetInt("DailyGiftReceive", stored);
    int warnings = 0;
    // The listener goes in after the bad value is stored, so it counts what the read logs. It
    // holds a reference to this pass's counter and must be removed before the pass ends.
    const int id = engine::Log::AddListener([&](const std::string&, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Warning) ++warnings;
    });
    EXPECT_EQ(Data_DailyGift::GetIndexGift(), 0) << stored;
    engine::Log::RemoveListener(id);
    EXPECT_EQ(warnings, 1) << stored;
    // The step starts from the day the getter reports, not from the raw stored number: a stored 77
    // becomes 1, not 78.
    Data_DailyGift::AddIndexGift();
    EXPECT_EQ(Settings::GetInt("DailyGiftReceive"), 1) << "the next day after day 0";
  }
}

// Drives the real board. The day arguments count from 0, like the stored index.
class DailyGiftTest : public DailyWorld {
 protected:
  static GameObject* Board(const std::string& path) { return Find("Sub_DailyGift", "BoardDailyGift/" + path); }
  // The cells are named from 1, so day 0 is found at Day1 and day 29 at Day30.
  static GameObject* Cell(int day) { return Board("ParentDaily/Day" + std::to_string(day + 1)); }
  static std::string CellText(int day, const std::string& part) { return Text(Cell(day)->transform->Find(part)->gameObject); }
  static bool Ticked(int day) { return On(Cell(day)->transform->Find("Received")->gameObject); }
  static GameObject* OpenBadge() { return Find("BtnDailyGift", "Notice"); }
  static GameObject* ClaimBadge() { return Board("BtnReceive/Notice"); }
  static std::string Claim() { return Text(Board("BtnReceive/Text")); }
  // The next-day marker moves under the cell it marks.
  static GameObject* Next() {
    // Taken from the component's reference, since a fixed path would stop matching once the marker
    // has changed parent.
    return Find("Sub_DailyGift", "BoardDailyGift")->GetComponent<game::ReceiveGift>()->traNextDayReceive.Get();
  }
  static IntityTime Due() { return TimeInGame::GetIntityTimeStatic("IdTimeTargetDailyGift"); }
  // The frames let the board come up before the top popup is read. A failed ASSERT here leaves
  // only this helper, and the test body runs on.
  void Open() {
    Tap(Engine::Find("BtnDailyGift"));
    Frames(40);
    ASSERT_EQ(Top(), TypePobup::BoardDailyGift);
  }
  void Close() {
    Tap(Board("BtnOff"));
    Frames(40);
    ASSERT_EQ(Top(), TypePobup::None);
  }
  // One claim a day from the clock's day on, each at noon of the next day.
  void ClaimDays(int n) {
    for (int i = 0; i < n; ++i) {
      Open();
      Tap(Board("BtnReceive"));
      Frames(100);
      Close();
      // A whole day keeps the time of day and crosses one midnight, so the next gift is due. The
      // clock ends a day past the last claim, and a caller can open the board and claim again at
      // once.
      clock_->AdvanceSeconds(24 * 3600);
    }
  }
};

TEST_F(DailyGiftTest, AFreshInstallClaimsDayOneAtOnceThenWaitsForTheNextLocalMidnight) {
  OpenMapScreen();
  Frames(35);
  EXPECT_TRUE(On(OpenBadge())) << "a gift waits";
  Open();
  EXPECT_EQ(Text(Board("Title")), "DAILY GIFT");
  EXPECT_EQ(Text(Board("Content")), "Daily bonus reward");
  EXPECT_EQ(CellText(0, "NameDay"), "Day 1");
  EXPECT_EQ(CellText(0, "TexGift"), "86");
  EXPECT_EQ(CellText(1, "TexGift"), "+1");
  EXPECT_EQ(CellText(29, "NameDay"), "Day 30");
  EXPECT_EQ(CellText(29, "TexGift"), "9999");
  EXPECT_EQ(Claim(), "Receive");
  EXPECT_TRUE(On(Board("ReceiveGift")));
  EXPECT_FALSE(On(Next()));
  EXPECT_TRUE(On(ClaimBadge()));
  // The gift still waits, but with the board up the badge is on the claim button and off the open
  // button.
  EXPECT_FALSE(On(OpenBadge()));
  Shoot("daily_gift_claimable.png");

  const int zulon = Data_MoneyGame::GetZulon();
  Tap(Board("BtnReceive"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 86);
  EXPECT_EQ(Data_DailyGift::GetIndexGift(), 1);
  // The clock stands at 10:00 on 1 March, so the due time is the start of 2 March and the
  // countdown below begins at 14 hours. Its parts are not padded with zeros.
  EXPECT_EQ(Due(), IntityTime(2026, 3, 2, 0, 0, 0));
  Frames(5);
  EXPECT_EQ(Claim(), "14:0:0");
  // Zulon icons fly from the day to the Zulon counter.
  engine::GameObject* seeds = Engine::Find("All Seed");
  ASSERT_NE(seeds, nullptr);
  int flying = 0;
  // Children that are switched off may sit under the same parent, so only icons active in the
  // hierarchy count as flying.
  for (engine::Transform* icon : seeds->transform->Children()) flying += icon->gameObject->ActiveInHierarchy() ? 1 : 0;
  EXPECT_GT(flying, 0);
  Shoot("daily_gift_burst.png");
  // The clock moves one second and the frames then let the board redraw. The frames run so far did
  // not move the time, which is why the text goes from 14:0:0 to exactly 13:59:59.
  clock_->AdvanceSeconds(1);
  Frames(65);
  EXPECT_EQ(Claim(), "13:59:59") << "the countdown runs each second";
  EXPECT_TRUE(Ticked(0));
  EXPECT_FALSE(Ticked(1));
  EXPECT_FALSE(On(Board("ReceiveGift")));
  EXPECT_EQ(Next()->transform->Parent(), Cell(1)->transform) << "the next-day marker on Day 2";
  EXPECT_FALSE(On(ClaimBadge()));
  Shoot("daily_gift_counting_down.png");

  // A tap while not claimable closes the board and gives nothing.
  Tap(Board("BtnReceive"));
  Frames(40);
  EXPECT_EQ(Top(), TypePobup::None);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 86);
  EXPECT_FALSE(On(OpenBadge()));

  // One second apart, these two readings fix the boundary: a time equal to the stored due time
  // already counts as due.
  clock_->SetUtc({2026, 3, 1, 23, 59, 59});
  EXPECT_FALSE(Data_DailyGift::IsCanReceiveGift());
  clock_->SetUtc({2026, 3, 2, 0, 0, 0});
  EXPECT_TRUE(Data_DailyGift::IsCanReceiveGift()) << "at midnight";
  Open();
  EXPECT_EQ(Claim(), "Receive");
  EXPECT_EQ(Board("ReceiveGift")->transform->Position().x, Cell(1)->transform->Position().x);
  const int item5 = game::Data_Item::GetNumberItem(5);
  Tap(Board("BtnReceive"));
  EXPECT_EQ(game::Data_Item::GetNumberItem(5), item5 + 1) << "Day 2 gives one item 5";
  EXPECT_TRUE(On(Find("Sub_ShowRewarItem", "ShowItem")));
  EXPECT_EQ(Text(Find("Sub_ShowRewarItem", "ShowItem/Number")), "+1");
}

// The cases must stay in time order, as each claim stores a due time that the next case has to
// have reached. The last one starts exactly on the due time left by the one before it, 29 February
// 2028.
TEST_F(DailyGiftTest, TheNextMidnightCarriesAcrossMonthAndYearEnds) {
  struct Case {
    engine::DateTime now;
    IntityTime due;
  } const cases[] = {{{2026, 2, 28, 15, 0, 0}, {2026, 3, 1, 0, 0, 0}},
                     {{2026, 4, 30, 8, 0, 0}, {2026, 5, 1, 0, 0, 0}},
                     {{2026, 12, 31, 23, 59, 59}, {2027, 1, 1, 0, 0, 0}},
                     {{2028, 2, 28, 23, 59, 59}, {2028, 2, 29, 0, 0, 0}},
                     {{2028, 2, 29, 0, 0, 0}, {2028, 3, 1, 0, 0, 0}}};
  OpenMapScreen();
  int day = 0;
  for (const Case& c : cases) {
    clock_->SetUtc(c.now);
    Open();
    ASSERT_EQ(Claim(), "Receive") << c.now.year << "-" << c.now.month << "-" << c.now.day;
    Tap(Board("BtnReceive"));
    EXPECT_EQ(Due(), c.due) << c.now.year << "-" << c.now.month << "-" << c.now.day;
    // The index rises by one per claim however long the gap: from 28 February to 30 April it goes
    // from 1 to 2, with no day skipped and no return to the start.
    EXPECT_EQ(Data_DailyGift::GetIndexGift(), ++day);
    Frames(100);
    Close();
  }
}

TEST_F(DailyGiftTest, AClockSetBackWaitsForTheStoredMidnightAndARestartOrARestoreChangesNothing) {
  OpenMapScreen();
  ClaimDays(1);
  // The claim on 1 March stored midnight of 2 March, and ClaimDays left the clock on 2 March.
  // Going back to 18:00 on 1 March puts the due time ahead again.
  clock_->SetUtc({2026, 3, 1, 18, 0, 0});
  EXPECT_FALSE(Data_DailyGift::IsCanReceiveGift());
  // Another calendar day is not enough to open the gift. The stored due time decides, and here it
  // lies ten days ahead.
  clock_->SetUtc({2026, 2, 20, 12, 0, 0});
  EXPECT_FALSE(Data_DailyGift::IsCanReceiveGift()) << "a clock set back waits for the stored midnight";
  clock_->SetUtc({2026, 3, 1, 23, 0, 0});
  const int zulon = Data_MoneyGame::GetZulon();
  Restart();
  Open();
  EXPECT_EQ(Claim(), "1:0:0");
  EXPECT_TRUE(Ticked(0));
  Tap(Board("BtnReceive"));
  Frames(40);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon) << "a restart never grants the day twice";
  EXPECT_EQ(Data_DailyGift::GetIndexGift(), 1);

  // A restore during a day whose gift waits: taken until the next midnight.
  clock_->SetUtc({2026, 3, 3, 9, 0, 0});
  // By now the stored due time has passed. Checking that the gift waits shows that the refusal
  // after the restore comes from the restore.
  EXPECT_TRUE(Data_DailyGift::IsCanReceiveGift());
  const std::string payload = game::JsonParse::ToJson(game::DataPlayerFB::GetUserBackUp());
  ASSERT_TRUE(game::DataPlayerFB::RestoreBackUp(payload, true));
  EXPECT_FALSE(Data_DailyGift::IsCanReceiveGift());
  // The new due time is the midnight after the moment of the restore, 9:00 on 3 March, and not the
  // 2 March stored by the claim.
  EXPECT_EQ(Due(), IntityTime(2026, 3, 4, 0, 0, 0));
}

TEST_F(DailyGiftTest, WithTheNetworkDateKnownADeviceClockMovedForwardMakesNothingClaimable) {
  OpenMapScreen();
  ClaimDays(1);
  // The device clock is first brought to the same moment as the network time, so the later jump of
  // eight days is the only difference between them. By the device clock alone the gift due on 2
  // March would be open.
  clock_->SetUtc({2026, 3, 1, 12, 0, 0});
  game::TimeFromToGoogle::Ins->SetNetworkTime({2026, 3, 1, 12, 0, 0});
  clock_->SetUtc({2026, 3, 9, 12, 0, 0});
  EXPECT_FALSE(Data_DailyGift::IsCanReceiveGift());
  Open();
  Tap(Board("BtnReceive"));
  Frames(40);
  EXPECT_EQ(Data_DailyGift::GetIndexGift(), 1) << "nothing claimed";
  EXPECT_EQ(Top(), TypePobup::None);
}

TEST_F(DailyGiftTest, OnlyExpAndZulonDaysOfferTheVideoAndAWatchedOneGivesTheAmountAgain) {
  OpenMapScreen();
  // The offer appears in answer to the claim, so the video has to be ready before BtnReceive is
  // tapped.
  Video(true);
  // Day 1: 86 Zulon, watched.
  Open();
  int zulon = Data_MoneyGame::GetZulon();
  Tap(Board("BtnReceive"));
  ASSERT_TRUE(On(Board("GiftVideo")));
  Tap(Board("GiftVideo"));
  AnswerVideo(true);
  // The claim pays 86 at once and the watched video pays 86 more, 172 in all.
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 2 * 86);
  EXPECT_FALSE(On(Board("GiftVideo")));
  Close();
  // Day 2: an item, never a video.
  clock_->AdvanceSeconds(24 * 3600);
  Open();
  Tap(Board("BtnReceive"));
  EXPECT_FALSE(On(Board("GiftVideo")));
  Close();
  // Day 3: 200 Zulon, the video closed early.
  clock_->AdvanceSeconds(24 * 3600);
  Open();
  zulon = Data_MoneyGame::GetZulon();
  Tap(Board("BtnReceive"));
  Tap(Board("GiftVideo"));
  AnswerVideo(false);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 200);
  Close();
  clock_->AdvanceSeconds(24 * 3600);
  ClaimDays(1);  // day 4, an item
  // Day 5: 500 Exp, watched.
  Open();
  const int exp = Data_MapExpStar::GetExp();
  Tap(Board("BtnReceive"));
  Tap(Board("GiftVideo"));
  AnswerVideo(true);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 1000);
  Close();
  // Without a ready video: once, and the countdown at once.
  Video(false);
  // Day 5 was claimed without moving the clock afterwards, so this step brings on day 6, index 5,
  // with its 800 Zulon.
  clock_->AdvanceSeconds(24 * 3600);
  Open();
  zulon = Data_MoneyGame::GetZulon();
  Tap(Board("BtnReceive"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 800);
  EXPECT_FALSE(On(Board("GiftVideo")));
  EXPECT_NE(Claim(), "Receive");
  EXPECT_TRUE(Ticked(5));
  EXPECT_EQ(Next()->transform->Parent(), Cell(6)->transform);
}

// The raise is applied when the gift is looked up, so the cells and the payment agree. 86 becomes
// 94.6 and is cut to 94, while 1000 becomes an even 1100.
TEST_F(DailyGiftTest, TheVipRaiseShowsAndPaysAndDayThirtyWrapsToDayOne) {
  OpenMapScreen();
  game::VipManager::SetVipPoint(10);  // VIP 1: 10 % more
  EXPECT_EQ(Data_DailyGift::GetIntityDailyGift(0).zulon, 94) << "truncate(94.6)";
  EXPECT_EQ(Data_DailyGift::GetIntityDailyGift(11).zulon, 1100);
  Open();
  EXPECT_EQ(CellText(0, "TexGift"), "94");
  EXPECT_EQ(CellText(11, "TexGift"), "1100");
  Close();
  // Twenty-nine claims from index 0 stop at index 29, the last day, with its gift due and
  // unclaimed.
  ClaimDays(29);
  EXPECT_EQ(Data_DailyGift::GetIndexGift(), 29);
  Open();
  const int zulon = Data_MoneyGame::GetZulon();
  Tap(Board("BtnReceive"));
  // The same float sum is used for the expected value so that rounding matches: 999.9 + 9999 is
  // 10998.9, cut to 10998.
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + static_cast<int>(0.1f * 9999.0f + 9999.0f));
  EXPECT_EQ(Data_DailyGift::GetIndexGift(), 0);
  Frames(60);
  Close();
  clock_->AdvanceSeconds(24 * 3600);
  Open();
  // With the index back at 0 no cell counts as taken, even though all thirty were claimed.
  for (int d = 0; d < Data_DailyGift::kNumberDay; ++d) EXPECT_FALSE(Ticked(d)) << d;
  EXPECT_EQ(Board("ReceiveGift")->transform->Position().x, Cell(0)->transform->Position().x);
}

TEST_F(DailyGiftTest, TheBoardOpensByItselfOncePerRunBeyondMapTwoWhenAGiftWaits) {
  // Map 2 at most: never.
  Data_MapExpStar::SetMapMax(2);
  OpenMapScreen();
  Frames(150);
  EXPECT_EQ(Top(), TypePobup::None);
  // Beyond map 2, 1.68 s after the screen starts.
  Data_MapExpStar::SetMapMax(3);
  // The board opens by itself once per run, so a new run is begun before the screen is loaded.
  NewRun();
  World().LoadSceneImmediately("ChooseMap");
  // Counted from the frame length, this stops at about 1.6 s, and the next wait ends near 1.8 s,
  // so the opening must fall between them.
  Frames(static_cast<int>(1.6 / Engine::kFrameSeconds));
  EXPECT_EQ(Top(), TypePobup::None) << "not before 1.68 s";
  Frames(static_cast<int>(0.2 / Engine::kFrameSeconds));
  EXPECT_EQ(Top(), TypePobup::BoardDailyGift);
  // Closed without a claim, so the gift still waits and only the once-per-run rule can keep the
  // board shut on the next load.
  Close();
  // Again in the same run: no.
  World().LoadSceneImmediately("ChooseMap");
  Frames(150);
  EXPECT_EQ(Top(), TypePobup::None);
  // A new run with the gift taken: no.
  Open();
  Tap(Board("BtnReceive"));
  Frames(60);
  Close();
  // The restart begins a new run and map 3 is still open, which leaves the claimed gift as the
  // reason the board stays closed.
  Restart();
  Frames(150);
  EXPECT_EQ(Top(), TypePobup::None);
}

}  // namespace
