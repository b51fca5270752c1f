/*
 * Covers two separate offers on the map screen. The star gifts are rows that open as the total of
 * stars reaches their thresholds, each paid once. The gift map is a button that offers a battle on
 * one of the next eight maps and is then locked for nine hours, separately for each difficulty.
 * Tests set up stars, the highest open map or the lock first and open the map screen afterwards,
 * because the badge and the button take their state from there.
 */
#include <set>
#include <string>
#include <vector>

#include "DailyWorld.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/backup/JsonParse.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/progression/Data_GiftStar.h"
#include "game/progression/Sub_BoardGiftStar.h"
#include "game/progression/giftmap/GiftPlay.h"

namespace {

using engine::Engine;
using engine::GameObject;
using game::Data_GiftStar;
using game::Data_MapExpStar;
using game::Data_MoneyGame;
using game::GiftPlay;
using game::Sub_BoardGiftPlay;
using game::TypePobup;

// Stars at difficulty 1 on maps 1 up, five a map and the rest on the next, with the maps
// opened up to the last one holding stars.
void GiveStars(int total) {
  // A total of 29 gives five stars to maps 1 to 5 and four to map 6. Stars are set per map, not
  // added, so a later call for 30 only lifts map 6 to five.
  int map = 1;
  for (int left = total; left > 0; left -= 5) Data_MapExpStar::SetStarMap(map++, left >= 5 ? 5 : left, 1);
  // The loop leaves map one past the last map it filled. The lower limit of 1 covers a total of 0,
  // where the loop does not run.
  Data_MapExpStar::SetMapMax(std::max(1, map - 1));
}

// Rows are counted from 0, in their names as in the arguments. A row can be claimed while the
// collider of its button is enabled.
class GiftStarTest : public DailyWorld {
 protected:
  static GameObject* Row(int i) { return Find("Sub_BoardGiftStar", "BoardGiftStar/ParentGiftStar/GiftStar" + std::to_string(i)); }
  static std::string RowText(int i, const std::string& part) { return Text(Row(i)->transform->Find(part)->gameObject); }
  static bool Tappable(int i) {
    return Row(i)->transform->Find("BtnReceive")->gameObject->GetComponent<engine::BoxCollider2D>()->Enabled();
  }
  static float Bar(int i) { return Row(i)->transform->Find("Bar")->LocalScale().x; }
  static GameObject* Badge() { return Find("BtnGiftStar", "Notice"); }
  void Open() {
    Tap(Engine::Find("BtnGiftStar"));
    Frames(40);
    ASSERT_EQ(Top(), TypePobup::BoardGiftStar);
  }
};

TEST_F(GiftStarTest, RowsShowTheirProgressAndTheBadgeLightsWhenTheScreenStarts) {
  // One star short of the first threshold, so the row shows its progress but cannot be claimed.
  GiveStars(29);
  ASSERT_EQ(Data_MapExpStar::GetTotalStar(), 29);
  OpenMapScreen();
  EXPECT_FALSE(On(Badge()));
  Open();
  EXPECT_EQ(Text(Find("Sub_BoardGiftStar", "BoardGiftStar/Title")), "ACCUMULATE STARS TO RECEIVE REWARD");
  EXPECT_EQ(RowText(0, "Condition"), "29/30");
  EXPECT_NEAR(Bar(0), 29.0f / 30.0f, 1e-5f);
  EXPECT_EQ(RowText(0, "BtnReceive/Text"), "Receive");
  EXPECT_FALSE(Tappable(0));
  EXPECT_EQ(RowText(0, "Zulon/TexGift"), "300");
  EXPECT_EQ(RowText(7, "Condition"), "29/800");
  EXPECT_EQ(RowText(7, "Zulon/TexGift"), "8000");
  Shoot("star_gifts.png");
  GiveStars(30);
  // The screen is made again because the badge is set when it starts, and the new star alone would
  // not light it.
  OpenMapScreen();
  EXPECT_TRUE(On(Badge()));
  Open();
  EXPECT_EQ(RowText(0, "Condition"), "30/30");
  EXPECT_FLOAT_EQ(Bar(0), 1.0f);
  EXPECT_TRUE(Tappable(0));
}

TEST_F(GiftStarTest, AClaimPaysOnceAndSwitchesTheBadgeOffWhileOthersWait) {
  // 130 stars pass row 3, which needs 120, and fall short of row 4, so exactly the first four rows
  // are open.
  GiveStars(130);
  OpenMapScreen();
  EXPECT_TRUE(On(Badge()));
  Open();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Tappable(i)) << i;
  EXPECT_FALSE(Tappable(4));
  const int zulon = Data_MoneyGame::GetZulon();
  Tap(Row(0)->transform->Find("BtnReceive")->gameObject);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 300);
  EXPECT_EQ(RowText(0, "BtnReceive/Text"), "Received");
  EXPECT_FALSE(Tappable(0));
  EXPECT_FALSE(On(Badge())) << "one claim switches the badge off";
  // Called directly because the disabled collider would stop a tap. The claim itself has to refuse
  // a gift already taken.
  Row(0)->GetComponent<game::GiftStar>()->ChooseThis();
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 300) << "taken once";
  Tap(Row(3)->transform->Find("BtnReceive")->gameObject);
  // Row 3 adds 1200 to the 300 of row 0.
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 1500);
  OpenMapScreen();
  EXPECT_TRUE(On(Badge())) << "rows 1 and 2 still wait";
}

TEST_F(GiftStarTest, ARestoreMarksThePassedGiftsTaken) {
  game::UserBackUp p = game::DataPlayerFB::GetUserBackUp();
  // Nineteen maps with five stars make 95, which passes the thresholds of rows 0 to 2 but not the
  // 120 of row 3.
  p.lisStarMapNormal = std::vector<int>(19, 5);
  ASSERT_TRUE(game::DataPlayerFB::RestoreBackUp(game::JsonParse::ToJson(p), true));
  ASSERT_EQ(Data_MapExpStar::GetTotalStar(), 95);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Data_GiftStar::GetGiftStarReceived(i)) << i;
  EXPECT_FALSE(Data_GiftStar::GetGiftStarReceived(3));
  OpenMapScreen();
  Open();
  EXPECT_EQ(RowText(2, "BtnReceive/Text"), "Received");
  EXPECT_EQ(RowText(3, "Condition"), "95/120");
  EXPECT_FALSE(Tappable(3));
}

class GiftMapTest : public DailyWorld {
 protected:
  static GameObject* Button() { return Engine::Find("BtnGiftPlay"); }
  static GameObject* Board(const std::string& path) { return Find("Sub_BoardGiftPlay", "BoardGiftPlay/" + path); }
  // The limits are worked out from the number of maps, so the tests hold when maps are added.
  static int Maps() { return game::LoadMapFromResource::GetNumberMapNormal(); }
};

TEST_F(GiftMapTest, TheButtonShowsOnlyWhileTheNextMapsAreAllShortOfTheLastOnes) {
  // The campaign's own count: hidden from (maps - 8 - 2) on.
  ASSERT_GT(Maps(), 11);
  Data_MapExpStar::SetMapMax(Maps() - 10);
  OpenMapScreen();
  EXPECT_FALSE(On(Button()));
  Data_MapExpStar::SetMapMax(Maps() - 11);
  OpenMapScreen();
  ASSERT_TRUE(On(Button()));
  EXPECT_EQ(Text(Button()->transform->Find("Name")->gameObject), "GIFT");
  EXPECT_TRUE(On(Button()->transform->Find("Notice")->gameObject));
  // The draw: one of the next eight maps, every one of them in time; none past the last map.
  const int m = Maps() - 11;
  std::set<int> seen;
  // With eight even chances, a given map is missed by all 400 draws with a probability of about 6
  // in 10 to the power 24, so the check of the set's size does not fail by luck.
  for (int i = 0; i < 400; ++i) {
    const int map = Sub_BoardGiftPlay::DrawMapGift();
    ASSERT_GE(map, m + 1);
    ASSERT_LE(map, m + 8);
    ASSERT_LE(map, Maps());
    seen.insert(map);
  }
  // The range check allows only eight values, so a set of eight means each of them was drawn.
  EXPECT_EQ(seen.size(), 8u);
}

TEST_F(GiftMapTest, TheOfferSetsTheFlagYesOpensTheBattleBoardAndNoClearsIt) {
  Data_MapExpStar::SetMapMax(5);
  OpenMapScreen();
  Tap(Button());
  Frames(90);
  ASSERT_EQ(Top(), TypePobup::BoardGiftPlay8h);
  // The flag is set by the offer itself, before any answer. No has to clear it, or the next
  // ordinary battle would count as a gift map.
  EXPECT_TRUE(Data_MapExpStar::GetIsPlayMapGift());
  EXPECT_EQ(Text(Board("Title")), "GIFT");
  EXPECT_EQ(Text(Board("BtnYes")), "Yes");
  EXPECT_EQ(Text(Board("BtnNo")), "No");
  // The content line is read only after these further frames, unlike the title and the buttons.
  Frames(200);
  EXPECT_EQ(Text(Board("Content")), "Zulon will be multiplied 5 times if you win 4 stars or more");
  Shoot("gift_map_offer.png");
  Tap(Board("BtnNo"));
  Frames(60);
  EXPECT_EQ(Top(), TypePobup::None);
  EXPECT_FALSE(Data_MapExpStar::GetIsPlayMapGift());
  Tap(Button());
  Frames(90);
  Tap(Board("BtnYes"));
  Frames(60);
  EXPECT_EQ(Top(), TypePobup::UISelectBeginFire);
  EXPECT_TRUE(Data_MapExpStar::GetIsPlayMapGift());
  // With map 5 the highest open, the draw lies between 5 + 1 and 5 + 8.
  EXPECT_GE(Data_MapExpStar::GetMapCurrent(), 6);
  EXPECT_LE(Data_MapExpStar::GetMapCurrent(), 13);
  EXPECT_TRUE(game::TimeInGame::IsTimeZero(game::TimeInGame::GetIntityTimeRemainFromNowStatic(GiftPlay::IdTime())))
      << "no lock until the battle starts";
}

TEST_F(GiftMapTest, EachDifficultyHasItsOwnNineHourLockAndTheButtonCountsItDown) {
  Data_MapExpStar::SetMapMax(5);
  Data_MapExpStar::SetTypeLevelPlay(2);
  GiftPlay::SetTimeTargetNextGift();
  // The key ends in the difficulty, here 2, and the target is nine hours after 10:00. The missing
  // year key checked next shows that difficulty 1 was left without a lock.
  EXPECT_EQ(game::TimeInGame::GetIntityTimeStatic("idGiftTime8h2"), game::IntityTime(2026, 3, 1, 19, 0, 0));
  EXPECT_FALSE(engine::Settings::HasKey("yearidGiftTime8h1"));
  OpenMapScreen();  // the map screen's visit is at difficulty 1
  ASSERT_TRUE(On(Button()));
  EXPECT_TRUE(Button()->GetComponent<engine::BoxCollider2D>()->Enabled()) << "difficulty 1 stays free";
  EXPECT_EQ(Text(Button()->transform->Find("Time")->gameObject), "");
  Data_MapExpStar::SetTypeLevelPlay(1);
  GiftPlay::SetTimeTargetNextGift();
  OpenMapScreen();
  EXPECT_FALSE(Button()->GetComponent<engine::BoxCollider2D>()->Enabled());
  EXPECT_FALSE(On(Button()->transform->Find("Notice")->gameObject));
  EXPECT_EQ(Text(Button()->transform->Find("Time")->gameObject), "9:0:0");
  Shoot("gift_map_button_locked.png");
  // The lock ends on the exact second of its target. The screen is not made again here, so the
  // button has to free itself while frames run.
  clock_->SetUtc({2026, 3, 1, 19, 0, 0});
  Frames(70);
  EXPECT_TRUE(Button()->GetComponent<engine::BoxCollider2D>()->Enabled());
  EXPECT_EQ(Text(Button()->transform->Find("Time")->gameObject), "");
}

}  // namespace
