/*
 * Checks how a battle ends and what it pays: money and hearts during play, the defeat and victory
 * paths that shut each other out, the gifts and stars a win leaves behind, and the labels that
 * show it. Tests call the static entry points of Sub_GamePlay and EndGame, which reach the
 * controller and the end object built by the fixture, then read the static stores for money,
 * items, experience and stars. Those stores outlive any object, so the fixture resets statics
 * around each test. The map settings must be chosen before the controller starts, because it takes
 * its hearts and money from them.
 */
#include <memory>
#include <vector>

#include "GameWorld.h"
#include "ScriptedDice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/hud/DisplayInforWhenPlay.h"
#include "game/battle/rewards/DataGiftVictory.h"
#include "game/battle/rewards/Data_Win5Star.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/heroes/Data_Item.h"
#include "game/progression/dailyplay/DailyPlay_Data.h"

using engine::GameObject;
using game::ControlGamePlay;
using game::Data_MapExpStar;
using game::Data_MoneyGame;
using game::EndGame;
using game::IntityDataMapPlay;
using game::Sub_GamePlay;
using game::EndGameVictory::DataGiftVictory;

namespace {

class BattleEndTest : public GameWorld {
 protected:
  // The order matters: statics are reset first, then the first-install state and map 1 are stored,
  // then the objects are built. The closing frame comes last, so the components start with their
  // boards assigned and the map already chosen.
  void SetUp() override {
    GameWorld::SetUp();
    DataGiftVictory::ResetStatics();
    game::Btn_X2Speed::ResetStatics();
    EndGame::isEndGame = false;
    game::LoadSceneStart::OkFirstInstallApp();
    Data_MapExpStar::SetMapCurrent(1);
    game::Sub_DataMapPlay::SetDataMapPlay(1);
    end = GameObject::Create("EndGame")->AddComponent<EndGame>();
    victory = GameObject::Create("Victory");
    // Both boards begin hidden, so a board found active later was shown by the end of the battle.
    victory->SetActive(false);
    gameOver = GameObject::Create("GameOver");
    gameOver->SetActive(false);
    end->objVictory = victory;
    end->objGameOver = gameOver;
    control = GameObject::Create("ControlGamePlay")->AddComponent<ControlGamePlay>();
    Frame();
  }
  void TearDown() override {
    // One test leaves the speed at 2, and a time scale carried over would change the timing of the
    // next test.
    engine::Time::SetTimeScale(1.0f);
    DataGiftVictory::ResetStatics();
    EndGame::isEndGame = false;
    GameWorld::TearDown();
  }
  // Replaces the whole sequence of gift rolls, so a second call discards what is left of the
  // first.
  void Script(std::vector<int> rolls) { DataGiftVictory::dice = ScriptedDice(std::move(rolls)); }
  static game::TextInObj* Label(const char* name) {
    auto* obj = GameObject::Create(name);
    obj->AddComponent<engine::TextMesh>();
    return obj->AddComponent<game::TextInObj>();
  }
  // The map has 20 hearts, and the tests pass the hearts left as the second argument of the
  // victory call: 20 is a full-heart win, 8 means 12 were lost.
  static IntityDataMapPlay Settings20() { return IntityDataMapPlay("MapNormal", 20, 300); }
  EndGame* end = nullptr;
  ControlGamePlay* control = nullptr;
  GameObject* victory = nullptr;
  GameObject* gameOver = nullptr;
};

TEST_F(BattleEndTest, StartTakesTheMapSettings) {
  EXPECT_EQ(ControlGamePlay::heart, control->dataMapPLay->heartMax);
  EXPECT_EQ(Data_MoneyGame::moneyGame, control->dataMapPLay->moneyBegin);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(EndGame::isEndGame);
}

TEST_F(BattleEndTest, MoneyAtZeroAndAtTheCap) {
  int events = 0;
  std::vector<bool> results;
  Data_MoneyGame::deleWhenChangeMoney.Add([&](int) { ++events; });
  auto record = [&](bool ok) { results.push_back(ok); };
  // The results list follows the four adds: 50 - 50 reaches 0 and is accepted, 0 - 1 is refused
  // and leaves 0, 9990 + 5 gives 9995, and 9995 + 10 is accepted but cut to the cap of 9999. Two
  // sets and four adds make the 6 events.
  Sub_GamePlay::SetMoneyStatic(50);
  Sub_GamePlay::AddMoneyControlStatic(-50, record);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 0);
  Sub_GamePlay::AddMoneyControlStatic(-1, record);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 0);
  Sub_GamePlay::SetMoneyStatic(9990);
  Sub_GamePlay::AddMoneyControlStatic(5, record);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 9995);
  Sub_GamePlay::AddMoneyControlStatic(10, record);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 9999);
  EXPECT_EQ(results, (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(events, 6) << "every set and every add, refused ones too";
  // The comparison includes equality, so holding exactly the price is enough.
  EXPECT_TRUE(Sub_GamePlay::IsCompareMoneyBigger(9999));
  EXPECT_FALSE(Sub_GamePlay::IsCompareMoneyBigger(10000));
}

TEST_F(BattleEndTest, MoneyReadBeforeAnyBattleTakesTheStartMoney) {
  // The marker value stands for money that no battle has set yet; reading it yields the map's
  // starting money instead of the marker.
  Data_MoneyGame::moneyGame = Data_MoneyGame::kMoneyNotSet;
  EXPECT_EQ(Data_MoneyGame::GetMoney(), game::Sub_DataMapPlay::GetIntityMapPlay().moneyBegin);
}

TEST_F(BattleEndTest, WithoutAControllerTheAccessPointDoesNothing) {
  engine::Engine::Destroy(control->gameObject);
  // A frame has to pass for the destruction to take effect before the access point is tried.
  Frame();
  Sub_GamePlay::SetMoneyStatic(10);
  bool called = false;
  Sub_GamePlay::AddMoneyControlStatic(5, [&](bool) { called = true; });
  // With a controller present, losing 100 hearts would start the defeat, so the flag checked below
  // shows that the call went nowhere.
  Sub_GamePlay::AddHeartControlStatic(-100);
  EXPECT_FALSE(called);
  EXPECT_FALSE(end->isRunGameOfer);
}

TEST_F(BattleEndTest, TheLastHeartStartsTheDefeatShownTwoRealSecondsLaterAtSpeedTwo) {
  Sub_GamePlay::SetHeartStatic(1);
  engine::Time::SetTimeScale(2.0f);
  Sub_GamePlay::AddHeartControlStatic(-1);
  EXPECT_TRUE(end->isRunGameOfer);
  EXPECT_FALSE(EndGame::isEndGame) << "the battle goes on for 2 s";
  // Hearts keep falling while the defeat is pending and are not held at 0: 1 - 1 - 1 = -1.
  Sub_GamePlay::AddHeartControlStatic(-1);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), -1);
  Frames(95);  // just under 2 s of real time
  EXPECT_FALSE(gameOver->ActiveSelf());
  // The board is hidden after 95 frames and shown by 99, so the wait ends between them. Counted in
  // game time at speed 2, it would have ended after about half as many frames.
  Frames(4);
  EXPECT_TRUE(EndGame::isEndGame);
  EXPECT_TRUE(gameOver->ActiveSelf());
  EXPECT_EQ(engine::Time::TimeScale(), 2.0f) << "the defeat leaves the speed";
}

TEST_F(BattleEndTest, AStartedDefeatCancelsAPendingVictory) {
  const int zulon = Data_MoneyGame::GetZulon();
  // The defeat has merely started here and isEndGame is not set until its wait is over, so the
  // victory call must be stopped by the running defeat itself.
  EndGame::GameOverStatic();
  EndGame::SetUpShowGiftVictoryStatic(Settings20(), 20);
  Frames(120);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon);
  EXPECT_FALSE(victory->ActiveSelf());
  EXPECT_TRUE(gameOver->ActiveSelf());
  EXPECT_EQ(game::DailyPlay_Data::GetNumberWinDaily(), 0);
}

TEST_F(BattleEndTest, NoDefeatAfterTheVictoryStarted) {
  EndGame::SetUpShowGiftVictoryStatic(Settings20(), 12);
  // Unlike the defeat, a victory marks the end and shows its board within the call, without a
  // wait.
  EXPECT_TRUE(EndGame::isEndGame);
  EXPECT_TRUE(victory->ActiveSelf());
  EndGame::GameOverStatic();
  Frames(120);
  EXPECT_FALSE(end->isRunGameOfer);
  EXPECT_FALSE(gameOver->ActiveSelf());
  // A second victory call grants nothing more.
  const int zulon = Data_MoneyGame::GetZulon();
  EndGame::SetUpShowGiftVictoryStatic(Settings20(), 12);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon);
  EXPECT_EQ(game::DailyPlay_Data::GetNumberWinDaily(), 1);
}

TEST_F(BattleEndTest, AFullHeartWinGrantsThePreviewAsShownAndStoresStars) {
  Data_MapExpStar::SetTypeLevelPlay(2);
  Script({0, 1, 0, 1, 1});
  game::Data_Win5Star::SetUpWinIf5Star(1);
  // The preview is kept in a local copy, because the gifts are built again below with other rolls
  // and the win is compared with these values.
  const game::IntityGiftVictory shown = game::Data_Win5Star::GetIntityGiftWin5Star();
  // Something builds again before the victory: the preview is still what is granted.
  Script({2, 2, 2, 0, 0});
  game::Data_Win5Star::SetUpGiftVictory(1, 3, 20);
  // Each check expects just its own number to be added, so the scripted rolls must give different
  // items for star 4 and star 5.
  const int item1 = game::Data_Item::GetNumberItem(shown.giftStar4.item1.index);
  const int item2 = game::Data_Item::GetNumberItem(shown.giftStar5.item1.index);
  const int exp = Data_MapExpStar::GetExp();
  const int zulon = Data_MoneyGame::GetZulon();
  EndGame::SetUpShowGiftVictoryStatic(Settings20(), 20);
  EXPECT_EQ(game::Data_Item::GetNumberItem(shown.giftStar4.item1.index), item1 + shown.giftStar4.item1.number);
  EXPECT_EQ(game::Data_Item::GetNumberItem(shown.giftStar5.item1.index), item2 + shown.giftStar5.item1.number);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + shown.TotalExp());
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + shown.TotalZulon());
  EXPECT_EQ(Data_MapExpStar::GetStarMap(1, 2), 5);
}

TEST_F(BattleEndTest, SideGiftAndReplayMaps) {
  // A side map with hearts lost grants the preview and stores no stars.
  Data_MapExpStar::SetMapBranch(true);
  game::Data_Win5Star::SetUpWinIf5Star(1);
  const int previewZulon = game::Data_Win5Star::GetIntityGiftWin5Star().TotalZulon();
  int zulon = Data_MoneyGame::GetZulon();
  EndGame::SetUpShowGiftVictoryStatic(Settings20(), 8);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + previewZulon);
  EXPECT_EQ(Data_MapExpStar::GetStarMap(1, 1), 0);

  // The gift map: no stars, no map opened, the multiplied reward.
  Data_MapExpStar::SetMapBranch(false);
  Data_MapExpStar::SetPlayMapGift(true);
  // A started victory blocks further grants, so the flag is cleared before each further win in
  // this test.
  EndGame::isEndGame = false;
  zulon = Data_MoneyGame::GetZulon();
  const int mapMax = Data_MapExpStar::GetMapMax();
  EndGame::SetUpShowGiftVictoryStatic(Settings20(), 12);
  EXPECT_EQ(Data_MapExpStar::GetStarMap(1, 1), 0);
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), mapMax);
  EXPECT_EQ(Data_MoneyGame::GetZulon(), zulon + 750 + 1500);

  // A replay with fewer stars keeps the stored ones.
  Data_MapExpStar::SetPlayMapGift(false);
  // Four stars are stored for map 1 at difficulty 1. The win with 5 of 20 hearts earns fewer, and
  // the higher number must survive.
  Data_MapExpStar::SetStarMap(1, 4, 1);
  EndGame::isEndGame = false;
  EndGame::SetUpShowGiftVictoryStatic(Settings20(), 5);
  EXPECT_EQ(Data_MapExpStar::GetStarMap(1, 1), 4);
}

TEST_F(BattleEndTest, TheHudShowsMoneyHeartsAndWaves) {
  auto* hudObj = GameObject::Create("DisplayInforWhenPlay");
  auto* hud = hudObj->AddComponent<game::DisplayInforWhenPlay>();
  hud->tex_Money = Label("Money");
  hud->tex_Heart = Label("Heart");
  hud->tex_Wave = Label("Wave");
  hud->waveMax = 5;
  Sub_GamePlay::SetMoneyStatic(100);
  // The callback may be null. No frame runs between these calls and the checks, so the labels must
  // change within the calls themselves.
  Sub_GamePlay::AddMoneyControlStatic(-30, nullptr);
  EXPECT_EQ(hud->tex_Money->GetTex(), "70");
  // The refused spend of 300 still raises a money event, and the label has to stay at the 70 left
  // from 100 - 30.
  Sub_GamePlay::AddMoneyControlStatic(-300, nullptr);
  EXPECT_EQ(hud->tex_Money->GetTex(), "70");
  Sub_GamePlay::SetHeartStatic(1);
  Sub_GamePlay::AddHeartControlStatic(-2);
  EXPECT_EQ(hud->tex_Heart->GetTex(), "0") << "hearts below 0 show as 0";
  // Waves are counted from 0 in the call and from 1 on the label, so wave 2 of 5 reads 3/5.
  Sub_GamePlay::WhenNewWaveStatic(2);
  EXPECT_EQ(hud->tex_Wave->GetTex(), "Wave 3/5");
}

}  // namespace
