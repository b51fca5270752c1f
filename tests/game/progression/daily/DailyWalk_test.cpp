#include <string>

#include "DailyWorld.h"
#include "game/battle/driver/PlayerScript.h"
#include "game/heroes/Data_Item.h"
#include "game/battle/loadout/BtnPlay.h"
#include "game/foundation/time/TimeInGame.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/progression/Data_DailyGift.h"
#include "game/progression/dailyplay/DailyPlay_Data.h"
#include "game/progression/quest/Quest.h"

namespace {

using engine::Engine;
using engine::GameObject;
using game::DailyPlay_Data;
using game::Data_DailyGift;
using game::Data_MapExpStar;
using game::Data_MoneyGame;
using game::Data_Quest;
using game::TypePobup;

// A player past the first install, over two days: the daily gift, three won battles and
// the gifts they open, a quest's battle won from its Go, a gift-map battle started, then the
// next day.
class DailyWalkTest : public DailyWorld {
 protected:
  void SetUp() override {
    DailyWorld::SetUp();
    game::LoadSceneStart::OkFirstInstallApp();
    Data_Quest::ResetForNewRun();
    game::CheckOpenFromQuest::isOpenFromQuest = false;
  }
  // A won battle of map 1 from its box, or, with a quest, from that quest's Go.
  void Win(int quest = 0) {
    game::BattleDriver::BattleSetup setup = Setup(1, quest > 0 ? quest : 1, 7);
    setup.quest = quest;
    setup.towerLevels = {{3, 0}, {4, 0}};
    std::string fault;
    auto script = game::BattleDriver::PlayerScript::Load(ScriptBeside(__FILE__, "../../scenes/map1_won.txt"), &fault);
    ASSERT_TRUE(script) << fault;
    ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
    ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
    ASSERT_TRUE(Driver().RunToEnd(1500.0));
    ASSERT_TRUE(Driver().Result().won);
  }
  void OpenBoard(const char* button, TypePobup kind) {
    Tap(Engine::Find(button));
    Frames(40);
    ASSERT_EQ(Top(), kind);
  }
  void CloseBoard(const std::string& root, const std::string& board) {
    Tap(Find(root, board + "/BtnOff"));
    Frames(40);
    ASSERT_EQ(Top(), TypePobup::None);
  }
};

TEST_F(DailyWalkTest, AGiftThreeVictoriesTheirGiftsQuestsOneWonFromGoAGiftMapBattleAndTheNextDay) {
  OpenMapScreen();
  // The daily gift.
  OpenBoard("BtnDailyGift", TypePobup::BoardDailyGift);
  int zulon = Data_MoneyGame::GetZulon();
  Tap(Find("Sub_DailyGift", "BoardDailyGift/BtnReceive"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 86);
  Frames(60);
  CloseBoard("Sub_DailyGift", "BoardDailyGift");

  // Three victories of map 1, five stars each, count for the day and the week.
  for (int i = 0; i < 3; ++i) Win();
  EXPECT_EQ(DailyPlay_Data::GetNumberWinDaily(), 3);
  EXPECT_EQ(DailyPlay_Data::GetNumberWinWeek(), 3);
  EXPECT_EQ(Data_MapExpStar::GetStarMap(1, 1), 5);

  OpenMapScreen();
  Video(true);
  Frames(40);
  EXPECT_TRUE(On(Find("BtnPlayDaily", "Notice")));
  EXPECT_TRUE(On(Find("BtnDailyQuest", "Notice"))) << "quest 1 asked five stars on map 1";
  OpenBoard("BtnPlayDaily", TypePobup::DailyPlay);
  zulon = Data_MoneyGame::GetZulon();
  int exp = Data_MapExpStar::GetExp();
  Tap(Find("Sub_DailyPlay", "BoardDailyPlay/Gift1"));
  Tap(Find("Sub_DailyPlay", "BoardDailyPlay/GiftVideo1"));
  AnswerVideo(true);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 600);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 700);
  Video(false);
  Tap(Find("Sub_DailyPlay", "BoardDailyPlay/Gift2"));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 1100);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 1050);
  CloseBoard("Sub_DailyPlay", "BoardDailyPlay");

  // The quest the wins completed.
  OpenBoard("BtnDailyQuest", TypePobup::Quest);
  exp = Data_MapExpStar::GetExp();
  Tap(Find("Sub_Quest", "BoardQuest/Quest1/BtnQuest"));
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + Data_Quest::GetIntityGiftQuest(1).numberExpGift);
  EXPECT_TRUE(Data_Quest::IsQuestReceived(1));
  CloseBoard("Sub_Quest", "BoardQuest");

  // Quest 2 asks five stars on map 1 at hard: its Go plays that battle at hard for that play
  // only; back on the map screen the board opens again by itself, and the quest is claimed.
  ASSERT_EQ(Data_Quest::GetIntityQuest(2).indexMap, 1);
  Win(2);
  EXPECT_EQ(Data_MapExpStar::GetStarMap(1, 2), 5);
  OpenMapScreen();
  // A second after the screen starts; the screen's door may hold its start a little longer.
  for (int i = 0; i < 600 && Top() != TypePobup::Quest; ++i) Frame();
  ASSERT_EQ(Top(), TypePobup::Quest) << "the quest board opens again after its battle";
  EXPECT_EQ(Data_MapExpStar::typeLevelPlay(), 1) << "the quest's difficulty was for that play";
  exp = Data_MapExpStar::GetExp();
  Tap(Find("Sub_Quest", "BoardQuest/Quest2/BtnQuest"));
  EXPECT_TRUE(Data_Quest::IsQuestReceived(2));
  CloseBoard("Sub_Quest", "BoardQuest");

  // The gift map: Yes opens one of the next maps' pre-battle board; its play starts the battle
  // and locks the offer of this difficulty for 9 hours.
  Tap(Engine::Find("BtnGiftPlay"));
  Frames(90);
  ASSERT_EQ(Top(), TypePobup::BoardGiftPlay8h);
  Tap(Find("Sub_BoardGiftPlay", "BoardGiftPlay/BtnYes"));
  Frames(150);
  ASSERT_EQ(Top(), TypePobup::UISelectBeginFire);
  const int giftMap = Data_MapExpStar::GetMapCurrent();
  EXPECT_GE(giftMap, 3);
  EXPECT_LE(giftMap, 10);
  ASSERT_NE(game::BtnPlay::instan.Get(), nullptr);
  // A tower for the battle, unless the board brought one back.
  if (!game::BtnPlay::instan->boxThis->Enabled()) {
    Tap(Find("UISelectBeginPlay", "Board/BtnCannon3"));  // owned since the battles
    Frames(20);
  }
  ASSERT_TRUE(game::BtnPlay::instan->boxThis->Enabled());
  Tap(game::BtnPlay::instan->gameObject);
  for (int i = 0; i < 600 && Engine::ActiveSceneName() != "PlayGame"; ++i) Frame();
  ASSERT_EQ(Engine::ActiveSceneName(), "PlayGame");
  EXPECT_TRUE(Data_MapExpStar::GetIsPlayMapGift());
  EXPECT_EQ(game::TimeInGame::GetIntityTimeStatic("idGiftTime8h1"), game::IntityTime(2026, 3, 1, 19, 0, 0));
  OpenMapScreen();
  EXPECT_FALSE(Engine::Find("BtnGiftPlay")->GetComponent<engine::BoxCollider2D>()->Enabled()) << "locked";

  // A restart the same day changes nothing.
  zulon = Data_MoneyGame::GetZulon();
  exp = Data_MapExpStar::GetExp();
  Restart();
  Frames(40);
  EXPECT_FALSE(Data_DailyGift::IsCanReceiveGift());
  EXPECT_FALSE(On(Find("BtnDailyGift", "Notice")));
  EXPECT_FALSE(DailyPlay_Data::IsCanReceiveGift(1));
  EXPECT_TRUE(DailyPlay_Data::GetIsReceivedGift(2));
  EXPECT_EQ(DailyPlay_Data::GetNumberWinDaily(), 4) << "three wins from the map's box, one from the quest";
  EXPECT_TRUE(Data_Quest::IsQuestReceived(1));
  EXPECT_TRUE(Data_Quest::IsQuestReceived(2));
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp);

  // The next day: the gift and daily play come back, the week goes on.
  clock_->AdvanceSeconds(24 * 3600);
  Restart();
  Frames(40);
  EXPECT_TRUE(On(Find("BtnDailyGift", "Notice")));
  EXPECT_EQ(DailyPlay_Data::GetNumberWinDaily(), 0);
  EXPECT_EQ(DailyPlay_Data::GetNumberWinWeek(), 4);
  EXPECT_FALSE(DailyPlay_Data::GetIsReceivedGift(1));
  OpenBoard("BtnDailyGift", TypePobup::BoardDailyGift);
  const int item = game::Data_Item::GetNumberItem(5);
  Tap(Find("Sub_DailyGift", "BoardDailyGift/BtnReceive"));
  EXPECT_EQ(game::Data_Item::GetNumberItem(5), item + 1) << "Day 2's item";
  Win();
  EXPECT_EQ(DailyPlay_Data::GetNumberWinDaily(), 1);
  EXPECT_TRUE(DailyPlay_Data::IsCanReceiveGift(1));
}

}  // namespace
