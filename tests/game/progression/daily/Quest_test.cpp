/*
 * Plays the quest board on the map screen and checks which map each quest asks for, what it pays
 * and what its button does. Stars and open maps are written straight into Data_MapExpStar,
 * Data_Quest works out the set from them, and the results are read from the stored data or from
 * the labels of the Sub_Quest popup. A set stays until it is renewed, so several tests write stars
 * first and only then ask for a new set or open the screen. Opening and closing take time, so
 * frames are run before the popup on top is checked.
 */
#include <string>

#include "DailyWorld.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/heroes/Data_Item.h"
#include "game/progression/quest/Quest.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Settings;
using game::CheckOpenFromQuest;
using game::Data_MapExpStar;
using game::Data_Quest;
using game::TypePobup;

// Maps 1 to `upTo` at five stars at the difficulty, and the maps open up to `open`.
void FiveStars(int upTo, int difficulty, int open) {
  // With `upTo` 0 the loop writes no star and only the open limit changes, which is how the case
  // for map 1 is set up.
  for (int m = 1; m <= upTo; ++m) Data_MapExpStar::SetStarMap(m, 5, difficulty);
  Data_MapExpStar::SetMapMax(open);
}

class QuestTest : public DailyWorld {
 protected:
  void SetUp() override {
    DailyWorld::SetUp();
    Data_Quest::ResetForNewRun();
    // This static outlives a test; left true, it could make the next map screen open the board by
    // itself.
    CheckOpenFromQuest::isOpenFromQuest = false;
  }
  static GameObject* Row(int q) { return Find("Sub_Quest", "BoardQuest/Quest" + std::to_string(q)); }
  // The row and the part must both exist, as neither lookup is checked before it is followed.
  static std::string RowText(int q, const std::string& part) { return Text(Row(q)->transform->Find(part)->gameObject); }
  static bool Tappable(int q) {
    // A row that takes no taps has its collider switched off, so the collider is read here and not
    // the label.
    return Row(q)->transform->Find("BtnQuest")->gameObject->GetComponent<engine::BoxCollider2D>()->Enabled();
  }
  void Press(int q) { Tap(Row(q)->transform->Find("BtnQuest")->gameObject); }
  void Open() {
    Tap(Engine::Find("BtnDailyQuest"));
    Frames(40);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(Top(), TypePobup::Quest);
  }
  void Close() {
    Tap(Find("Sub_Quest", "BoardQuest/BtnOff"));
    Frames(40);
  }
  static int Map(int q) { return Data_Quest::GetIntityQuest(q).indexMap; }
};

TEST_F(QuestTest, AFreshInstallAsksForFiveStarsOnMapOneAtEachDifficulty) {
  OpenMapScreen();
  EXPECT_EQ(Settings::GetInt("CheckStartQuest"), 1);
  for (int q = 1; q <= 3; ++q) EXPECT_EQ(Map(q), 1) << q;
  Open();
  EXPECT_EQ(Text(Find("Sub_Quest", "BoardQuest/Title")), "QUEST");
  EXPECT_EQ(RowText(1, "Mission"), "Win 5 Star Map 1");
  EXPECT_EQ(RowText(1, "BtnQuest/Text"), "Go");
  EXPECT_EQ(RowText(1, "Gift/TexGift"), "250");
  EXPECT_FALSE(On(Row(2))) << "no star on map 1 at difficulty 1 yet: quest 2 hides";
  EXPECT_FALSE(On(Row(3)));
  EXPECT_EQ(RowText(4, "NameQuest"), "Bonus Reward");
  EXPECT_EQ(RowText(4, "Mission"), "Finish All Quest");
  EXPECT_EQ(RowText(4, "Gift/TexGift"), "500");
  EXPECT_FALSE(Tappable(4));
  Close();
  // A star there does not bring the hidden row back while the screen lasts.
  Data_MapExpStar::SetStarMap(1, 2, 1);
  Open();
  EXPECT_FALSE(On(Row(2)));
  Close();
  OpenMapScreen();
  Open();
  EXPECT_TRUE(On(Row(2)));
  EXPECT_FALSE(On(Row(3)));
  Shoot("quests.png");
}

TEST_F(QuestTest, SetsTakeTheHighestOpenMapWhenAllHaveFiveStarsAndNoneReachPastTheLastMap) {
  // Difficulty 1 has no map short of five stars, so quest 1 falls back to open map 4. Difficulty 2
  // has no stars at all, so quest 2 still asks for map 1.
  FiveStars(4, 1, 4);
  Data_Quest::SetNewQuest();
  EXPECT_EQ(Map(1), 4) << "all five-star: the highest open map, already done";
  EXPECT_TRUE(Data_Quest::IsCompletedQuest(1));
  EXPECT_EQ(Map(2), 1);
  // The first map short of five stars is the last shipped map: no new set, old flags stay.
  const int last = game::LoadMapFromResource::GetNumberMapNormal();
  Data_Quest::SetReceiveQuest(1);
  FiveStars(last - 1, 2, last);
  Data_Quest::SetNewQuest();
  EXPECT_EQ(Settings::GetInt("CheckStartQuest"), 0);
  // Quest 1 keeping map 4 shows that the set is refused as a whole, not only for the difficulty
  // that reached the last map.
  EXPECT_EQ(Map(1), 4);
  EXPECT_EQ(Map(2), 1);
  EXPECT_TRUE(Data_Quest::IsQuestReceived(1));
}

TEST_F(QuestTest, GiftsGrowWithVeryHardProgressAndQuestTwosItemIsBelowQuestThrees) {
  // `m` is the first map short of five stars at difficulty 3, `exp` and `zulon` are the gifts of
  // quests 1 and 4, and `low` to `high` bounds quest 3's item. In the table 40 more Exp go with 50
  // more Zulon: map 23 is nine such steps up, 250 + 360 = 610 and 500 + 450 = 950.
  struct Case {
    int m, exp, zulon, low, high;
  } const cases[] = {{1, 250, 500, 2, 4},  {3, 250, 500, 2, 4},  {4, 250, 500, 2, 6},  {6, 250, 500, 2, 6},
                     {7, 290, 550, 3, 8},  {12, 370, 650, 3, 8}, {15, 450, 750, 3, 8}, {16, 450, 750, 4, 8},
                     {23, 610, 950, 4, 8}, {29, 730, 1100, 4, 8}};
  const int last = game::LoadMapFromResource::GetNumberMapNormal();
  for (const Case& c : cases) {
    if (c.m > last) continue;  // none past the last map
    // Stars left by the case before would otherwise count in this one.
    Settings::DeleteAll();
    FiveStars(c.m - 1, 3, c.m);
    ASSERT_EQ(Data_MapExpStar::GetMapNotEnough5Star(3), c.m);
    for (int draw = 0; draw < 60; ++draw) {
      // Seeds 1000 to 1059 make the draws repeatable. The seed has to be set before the reset, so
      // that the new set's gifts depend on it.
      engine::Random::Seed(static_cast<uint32_t>(1000 + draw));
      Data_Quest::ResetForNewRun();
      EXPECT_EQ(Data_Quest::GetIntityGiftQuest(1).numberExpGift, c.exp) << c.m;
      EXPECT_EQ(Data_Quest::GetIntityGiftQuest(4).numberZulonGift, c.zulon) << c.m;
      // Quest 2 gives `i1` and quest 3 gives `i2`. As `low` is at least 2, there is room for a
      // lower item from 1 up.
      const int i1 = Data_Quest::GetIntityGiftQuest(2).idItemGift, i2 = Data_Quest::GetIntityGiftQuest(3).idItemGift;
      EXPECT_GE(i2, c.low) << c.m;
      EXPECT_LE(i2, c.high) << c.m;
      EXPECT_GE(i1, 1) << c.m;
      EXPECT_LT(i1, i2) << c.m;
      EXPECT_EQ(Data_Quest::GetIntityGiftQuest(2).numberItem, 1);
    }
  }
}

TEST_F(QuestTest, ClaimsOnlyQuestOnesExpIsDoubledByVideoAndFourClaimsBringANewSet) {
  Data_MapExpStar::SetStarMap(1, 5, 1);
  Data_MapExpStar::SetStarMap(1, 5, 2);
  OpenMapScreen();  // quests: map 1 at 1 and 2 (done), map 1 at 3
  Video(true);
  Frames(40);
  EXPECT_TRUE(On(Find("BtnDailyQuest", "Notice")));
  Open();
  EXPECT_EQ(RowText(1, "BtnQuest/Text"), "Receive");
  EXPECT_EQ(RowText(3, "BtnQuest/Text"), "Go");
  const int exp = Data_MapExpStar::GetExp();
  Press(1);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 250);
  EXPECT_FALSE(Tappable(1));
  ASSERT_TRUE(On(Find("Sub_Quest", "BoardQuest/Quest1/GiftVideo0")));
  Tap(Find("Sub_Quest", "BoardQuest/Quest1/GiftVideo0"));
  AnswerVideo(true);
  // The video pays the same 250 once more, so the claim comes to 500 in all, and the video button
  // goes.
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 500);
  EXPECT_FALSE(On(Find("Sub_Quest", "BoardQuest/Quest1/GiftVideo0")));
  // The item is drawn at random, so its id and stock are read before the claim.
  const int item = Data_Quest::GetIntityGiftQuest(2).idItemGift;
  const int stock = game::Data_Item::GetNumberItem(item);
  Press(2);
  EXPECT_EQ(game::Data_Item::GetNumberItem(item), stock + 1);
  EXPECT_FALSE(On(Find("Sub_Quest", "BoardQuest/Quest1/GiftVideo0"))) << "quest 2 is never doubled";
  Press(2);
  EXPECT_EQ(game::Data_Item::GetNumberItem(item), stock + 1) << "once";
  EXPECT_FALSE(Tappable(4));
  // The third quest done: the all-done gift opens.
  Data_MapExpStar::SetStarMap(1, 5, 3);
  Close();
  Open();
  EXPECT_TRUE(Tappable(4));
  EXPECT_EQ(RowText(4, "BtnQuest/Text"), "Receive");
  Press(3);
  // Read after quest 3 is claimed, so that the difference is quest 4's gift alone.
  const int zulon = game::Data_MoneyGame::GetZulon();
  Press(4);
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), zulon + 500);
  Frames(2);
  EXPECT_FALSE(Tappable(4));
  Frames(40);
  EXPECT_FALSE(On(Find("BtnDailyQuest", "Notice")));
  Close();
  // Map 2 opened meanwhile; the next opening makes a new set there, flags cleared.
  Data_MapExpStar::SetMapMax(2);
  // Map 1 now has five stars at all three difficulties, so map 2 is the first one short, and all
  // four gifts have been claimed.
  Open();
  for (int q = 1; q <= 4; ++q) EXPECT_FALSE(Data_Quest::IsQuestReceived(q)) << q;
  EXPECT_EQ(Map(1), 2);
  EXPECT_EQ(RowText(1, "Mission"), "Win 5 Star Map 2");
  EXPECT_EQ(RowText(1, "BtnQuest/Text"), "Go");
}

TEST_F(QuestTest, GoPlaysTheQuestMapAtItsDifficultyForThatPlayAndTheBoardReopens) {
  // Stars at difficulties 1 and 2 bring rows 2 and 3 out, and fewer than five at 1 and 2 keep the
  // quests on map 1 though map 2 is open.
  Data_MapExpStar::SetStarMap(1, 3, 1);
  Data_MapExpStar::SetStarMap(1, 2, 2);
  Data_MapExpStar::SetMapMax(2);
  OpenMapScreen();
  Open();
  ASSERT_TRUE(On(Row(3)));
  Press(3);
  Frames(40);
  EXPECT_EQ(Top(), TypePobup::UISelectBeginFire);
  EXPECT_EQ(Data_MapExpStar::GetMapCurrent(), 1);
  EXPECT_EQ(Data_MapExpStar::typeLevelPlay(), 3) << "the quest's difficulty for this play";
  EXPECT_EQ(Settings::GetInt(Data_MapExpStar::kKeyTypeLevelPlay), 1) << "not stored";
  EXPECT_TRUE(CheckOpenFromQuest::isOpenFromQuest);
  // Back on the map screen after the battle: the board opens again 1 s after the start.
  World().LoadSceneImmediately("ChooseMap");
  // 0.8 s is still short of the delay; the 0.4 s that follow make 1.2 s, past it.
  Frames(static_cast<int>(0.8 / Engine::kFrameSeconds));
  EXPECT_EQ(Top(), TypePobup::None);
  Frames(static_cast<int>(0.4 / Engine::kFrameSeconds));
  EXPECT_EQ(Top(), TypePobup::Quest);
  Close();
  EXPECT_FALSE(CheckOpenFromQuest::isOpenFromQuest);
  EXPECT_EQ(Data_MapExpStar::typeLevelPlay(), 1) << "the stored difficulty again";
}

}  // namespace
