/*
 * Checks how a stored wave snapshot leads back into a battle: the wave choice shown after the play
 * button, the video that pays for it, the rebuild of towers and items, and the load button on the
 * game-over board. The fixture writes snapshot texts into the settings, wires the battle's objects
 * by hand and steps frames until the timed parts have run. A choice travels through the static
 * ShowWaveToPlayContinue::intityWave, which a starting battle reads and clears. A test must
 * therefore store its snapshot and flags before it calls MakeBattle.
 */
#include <optional>
#include <string>
#include <vector>

#include "BattleBoardsWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/rewards/EndGame_Defeat.h"
#include "game/battle/snapshot/Control_SaveScene.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Sub_Item.h"
#include "game/heroes/entry/PosFirstAppearHero.h"
#include "game/online/Advertisements.h"
#include "game/presentation/text/Tex.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/control/Sub_Cannon.h"

using engine::GameObject;
using engine::Vector3;
using game::ControlClickPobup;
using game::IntityWaveSave;
using game::SaveScene;
using game::ShowWaveToPlayContinue;
using game::Sub_SaveScene;
using game::TypePobup;

namespace {

class ContinueTest : public BattleBoardsWorld {
 protected:
  void SetUp() override {
    BattleBoardsWorld::SetUp();
    // These four are static and outlive a scene, so a value left by an earlier test would steer
    // this one: a leftover intityWave, for example, would start a rebuild in a battle that should
    // be new.
    game::Sub_GamePlay::acWhenNewWave = nullptr;
    ShowWaveToPlayContinue::intityWave.reset();
    Sub_SaveScene::isPlayFromBtnPlayChooseMap = false;
    game::EndGame::isEndGame = false;
    game::TowerTemplates::RegisterTowerTemplates();
    RegisterItemTemplates();
    // Map 2 is a campaign map that offers snapshots, while map 1 does not, as the cases below
    // show, so in the default battle the board may open.
    game::Data_MapExpStar::SetMapCurrent(2);
    game::Data_MapExpStar::SetTypeLevelPlay(1);
    game::Sub_DataMapPlay::SetDataMapPlay(2);
    ads = GameObject::Create("Advertisements")->AddComponent<game::Advertisements>();
    ads->isVideoReady = true;
    // The ad layer sets its networks up in its first frames.
    Frames(5);
    engine::Engine::RegisterScene("Empty", [] {});
  }
  void TearDown() override {
    ShowWaveToPlayContinue::intityWave.reset();
    game::Sub_GamePlay::acWhenNewWave = nullptr;
    game::Data_MapExpStar::SetMapBranch(false);
    BattleBoardsWorld::TearDown();
  }
  // Fields in order: free boom items 0, fly item 100, money 300, the given hearts and the hero's
  // place 0,0,5. The text ends in a separator, which means no towers and no items. Hearts of 0
  // make a snapshot that counts as none. The key is given just the wave, so a test that changes
  // the map does so before calling this.
  static void Store(int wave, int hearts) {
    engine::Settings::SetString(SaveScene::KeyOf(wave), "0;100;300;" + std::to_string(hearts) + ";0_0_5;");
  }
  // The battle scene's snapshot keeper, controller and continue board with 12 wave buttons.
  void MakeBattle() {
    control = GameObject::Create("ControlGamePlay")->AddComponent<game::ControlGamePlay>();
    keeper = GameObject::Create("SaveScene")->AddComponent<SaveScene>();
    auto* boardRoot = GameObject::Create("BoardSaveScene");
    // The roots stay inactive while their references are filled in, so that their start-up code
    // finds the wiring complete when they are switched on at the end.
    boardRoot->SetActive(false);
    auto* boardObj = GameObject::Create("Board");
    boardObj->transform->SetParent(boardRoot->transform);
    boardObj->SetActive(false);
    boardObj->transform->SetPosition({0, 12, 0});
    auto* controlObj = GameObject::Create("Control_SaveScene");
    controlObj->SetActive(false);
    saveControl = controlObj->AddComponent<game::Control_SaveScene>();
    auto* parent = GameObject::Create("Waves");
    parent->transform->SetParent(boardObj->transform);
    // Twelve buttons are more than the map has waves, which lets a test look at the first button
    // past the last wave.
    for (int i = 0; i < 12; ++i) {
      auto* b = GameObject::Create("Btn_ChooseWave" + std::to_string(i + 1));
      b->SetActive(false);
      b->transform->SetParent(parent->transform);
      auto* btn = b->AddComponent<game::Btn_ChooseWave>();
      btn->controlScript = saveControl;
      btn->texHeartGame = Label("Heart", b);
      btn->texNameWave = Label("Name", b);
      auto* dark = GameObject::Create("Dark");
      dark->transform->SetParent(b->transform);
      btn->objDark = dark;
      btn->boxThis = b->AddComponent<engine::BoxCollider2D>();
      b->SetActive(true);
    }
    saveControl->traParentBtn = parent->transform;
    showScript = GameObject::Create("ShowWaveToPlayContinue")->AddComponent<ShowWaveToPlayContinue>();
    for (int kind = 1; kind <= 10; ++kind)
      showScript->lisPrefabCannon.push_back("Cannon/Cannon" + std::to_string(kind));
    showScript->lisPrefabCannon.push_back("Cannon/CannonItem6");
    // There is no entry for id 3, which the rebuild test uses to see a saved item without a
    // template being skipped.
    for (int id : {1, 2, 7, 8, 111}) showScript->lisPrefabItem.push_back("Test/Item" + std::to_string(id));
    showScript->controlSaveSceneScript = saveControl;
    saveControl->loadToShowScript = showScript;
    saveControl->saveSceneScript = keeper;
    keeper->controlScript = saveControl;
    board = boardRoot->AddComponent<Sub_SaveScene>();
    board->controlScript = saveControl;
    board->moveScript = game::SceneKit::BoardSlide(boardObj, {0, 0, 0});
    board->texNameBoard = Label("Title", boardObj);
    controlObj->SetActive(true);
    boardRoot->SetActive(true);
    Frames(1);
  }
  // Waves count from 1 and the list from 0, so wave 4 is entry 3. Valid after MakeBattle and for
  // waves 1 to 12; wave 0 would wrap to a huge index.
  game::Btn_ChooseWave* Button(int wave) { return saveControl->lisBtnChooseWave[static_cast<size_t>(wave - 1)].Get(); }
  // Counts 49 frames to a second, cuts off the fraction and adds one: 4.9 gives 241 frames, 0.2
  // gives 10 and 5.1 gives 250.
  void Seconds(float s) { Frames(static_cast<int>(s * 49.0f) + 1); }

  // Plain pointers to components that belong to their game objects. SetUp fills ads and MakeBattle
  // the others, which are null until then; after another scene is loaded those are stale until
  // MakeBattle runs again.
  game::Advertisements* ads = nullptr;
  game::ControlGamePlay* control = nullptr;
  SaveScene* keeper = nullptr;
  game::Control_SaveScene* saveControl = nullptr;
  ShowWaveToPlayContinue* showScript = nullptr;
  Sub_SaveScene* board = nullptr;
};

// Both conditions are given here: a snapshot in the settings and the flag for the play button. The
// two waits of 241 and 10 frames put one look just before the five-second mark and one just after
// it.
TEST_F(ContinueTest, AMapPlayedBeforeOffersItsWavesFiveSecondsAfterThePlayButton) {
  Store(1, 20);
  Sub_SaveScene::isPlayFromBtnPlayChooseMap = true;
  MakeBattle();
  EXPECT_FALSE(Sub_SaveScene::isPlayFromBtnPlayChooseMap) << "cleared when the battle starts";
  EXPECT_EQ(board->texNameBoard->GetTex(), game::Tex::LOADGAME());
  Seconds(4.9f);
  EXPECT_NE(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSaveScene);
  Seconds(0.2f);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSaveScene);
  EXPECT_FALSE(ads->HasVideoOpen()) << "a snapshot means no money offer";
}

TEST_F(ContinueTest, PlayAgainOrTheExcludedBattlesNeverOfferTheBoard) {
  struct Case {
    int map;
    bool branch, tournament, fromPlay;
  };
  // The first case lacks the play flag; the others set it but use map 1, a side map and a
  // tournament. A snapshot is stored each time, so neither the board nor the money video may
  // appear.
  for (const Case& c : std::vector<Case>{
           {2, false, false, false}, {1, false, false, true}, {3, true, false, true}, {3, false, true, true}}) {
    World().LoadSceneImmediately("Empty");
    // The ad layer lives across scene loads; a later copy would remove itself.
    if (!game::Advertisements::Ins) GameObject::Create("Advertisements")->AddComponent<game::Advertisements>();
    ads = game::Advertisements::Ins.Get();
    ads->isVideoReady = true;
    game::Data_MapExpStar::SetMapCurrent(c.map);
    game::Data_MapExpStar::SetMapBranch(c.branch);
    Tournament(c.tournament);
    Store(1, 20);
    Sub_SaveScene::isPlayFromBtnPlayChooseMap = c.fromPlay;
    MakeBattle();
    Seconds(6);
    EXPECT_NE(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSaveScene) << c.map;
    EXPECT_FALSE(ads->HasVideoOpen()) << c.map;
  }
}

TEST_F(ContinueTest, AFirstBattleOffersTheMoneyVideoOnce) {
  MakeBattle();
  // Read after the battle is built, so that money given at its start does not count as the reward.
  const int money = game::Data_MoneyGame::GetMoney();
  Seconds(5.1f);
  ASSERT_TRUE(ads->HasVideoOpen());
  EXPECT_EQ(ads->VideoGift().moneyWhenPlaying, 300);
  ads->FinishVideo(true);
  Frames(4);  // the house video's end arrives over the next frames
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money + 300);
  board->ShowVideoAddMoney();
  EXPECT_FALSE(ads->HasVideoOpen()) << "never a second time in this scene";
}

// The offer counts as made when its moment comes, even though no video could open. Making a video
// ready afterwards shows that the spent offer, and not the lack of a video, blocks the second
// call.
TEST_F(ContinueTest, NoVideoReadyStillUsesTheOfferUp) {
  ads->isVideoReady = false;
  MakeBattle();
  Seconds(5.1f);
  EXPECT_TRUE(board->isRunShowVideoAddMoney);
  ads->isVideoReady = true;
  board->ShowVideoAddMoney();
  EXPECT_FALSE(ads->HasVideoOpen());
}

// Wave 1 has 20 hearts, wave 2 a snapshot with none, wave 3 no snapshot and wave 4 has 17 hearts.
// So button 1 can be chosen, 2 and 3 cannot, and 4 shows its 17 hearts.
TEST_F(ContinueTest, WaveButtonsByWaveCountAndSnapshot) {
  Store(1, 20);
  Store(2, 0);
  Store(4, 17);
  MakeBattle();
  const int waves = control->waveMax;
  // Wave 4 must lie inside the map, and button waves + 1, looked at below, must exist among the
  // twelve.
  ASSERT_GT(waves, 4);
  ASSERT_LT(waves, 12);
  board->OnBoard();
  EXPECT_TRUE(Button(1)->IsOn());
  EXPECT_FALSE(Button(2)->IsOn()) << "a snapshot with 0 hearts is never offered";
  EXPECT_FALSE(Button(3)->IsOn());
  EXPECT_TRUE(Button(3)->objDark->ActiveSelf());
  EXPECT_FALSE(Button(3)->boxThis->Enabled());
  EXPECT_EQ(Button(3)->texHeartGame->GetTex(), "");
  EXPECT_EQ(Button(4)->texHeartGame->GetTex(), game::Tex::Heart() + " 17");
  EXPECT_EQ(Button(4)->texNameWave->GetTex(), game::Tex::WAVE() + " 4");
  EXPECT_TRUE(Button(waves)->gameObject->ActiveSelf());
  EXPECT_FALSE(Button(waves + 1)->gameObject->ActiveSelf()) << "no button beyond the map's waves";

  // The choice costs a video; only a video watched to the end continues.
  Button(4)->ChooseThis();
  ASSERT_TRUE(ads->HasVideoOpen());
  EXPECT_TRUE(ads->VideoGift().isLoadWave);
  ads->FinishVideo(false);
  Frames(4);  // the house video's end arrives over the next frames
  EXPECT_FALSE(ShowWaveToPlayContinue::intityWave);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSaveScene) << "the board stays open";
  Button(4)->ChooseThis();
  ads->FinishVideo(true);
  Frames(4);  // the house video's end arrives over the next frames
  ASSERT_TRUE(ShowWaveToPlayContinue::intityWave);
  EXPECT_EQ(ShowWaveToPlayContinue::intityWave->wave, 4);
}

// Puts the choice straight into the static, as a watched video would, and lets the battle rebuild
// from it. Four towers and three items are saved; three towers and two items come back.
TEST_F(ContinueTest, RebuildRestoresTheBattleWithoutChargingAgain) {
  IntityWaveSave save;
  save.wave = 4;
  save.money = 620;
  save.heartWave = 11;
  save.numberItemBoomFree = 1;
  save.numberItemFlyFree = 99;
  save.posHeroAppear = {1, -1, 5};
  // The second tower is 0.005 from the first and counts as the same place, so it is dropped and
  // the first one stays. The third was being upgraded when saved. The fourth has index 106, which
  // belongs to the prefab Cannon/CannonItem6.
  save.lisIntityCannon = {{1, 2, 150, {1, 2, 5}, true, 3, -1, false},
                          {1, 0, 90, {1.005f, 2, 5}, false, 1, -1, false},
                          {4, 0, 200, {-2, 0, 5}, false, 1, -1, true},
                          {106, 0, 300, {3, 3, 5}, false, 2, 99, false}};
  save.lisIntityItemSave = {{1, {0, 1, 5}}, {3, {1, 1, 5}}, {111, {2, 2, 5}}};
  ShowWaveToPlayContinue::intityWave = save;
  auto* hero = GameObject::Create("PosFirstAppearHero")->AddComponent<game::PosFirstAppearHero>();
  auto* boom = GameObject::Create("BtnItemBoomFree")->AddComponent<game::BtnItemBoomFree>();
  auto* fly = GameObject::Create("BtnItemFlyFree")->AddComponent<game::BtnItemFlyFree>();
  MakeBattle();
  // Linked after the battle's first frame has run, so the rebuild has to reach them later, within
  // the eight frames stepped below.
  saveControl->btnItemBoomFreeScript = boom;
  saveControl->btnItemFlyFreeScript = fly;
  std::string debug;
  std::vector<int> moneyHeard;
  // The listener holds a reference to the local vector while the delegate is static, so it is
  // removed by its handle before the vector goes out of scope. The log capture into the local
  // string is ended for the same reason.
  const int heard = game::Data_MoneyGame::deleWhenChangeMoney.Add([&moneyHeard](int m) { moneyHeard.push_back(m); });
  engine::Log::CaptureDebug(&debug);
  Seconds(0.15f);
  engine::Log::CaptureDebug(nullptr);
  game::Data_MoneyGame::deleWhenChangeMoney.Remove(heard);
  for (int m : moneyHeard) EXPECT_EQ(m, 620) << "no passing money value around the upgrade's restart";
  EXPECT_FALSE(moneyHeard.empty());
  EXPECT_FALSE(ShowWaveToPlayContinue::intityWave) << "cleared after the rebuild";
  EXPECT_EQ(control->waveCurrent, 3) << "the spawner starts at wave index 3";
  EXPECT_EQ(game::ControlGamePlay::heart, 11);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 620) << "no build price, the upgrade not paid again";
  EXPECT_TRUE(hero->isSetPos);
  EXPECT_FLOAT_EQ(hero->GetPosMoveToTarget().x, 1);
  EXPECT_EQ(boom->GetNumberItem(), 1);
  EXPECT_EQ(fly->GetNumberItem(), 99) << "the restored percent stays as given";
  EXPECT_TRUE(fly->IsReady()) << "99 makes the plane ready at once";

  ASSERT_EQ(keeper->lisObjCannon.size(), 3u) << "two saved towers at one place rebuild one";
  game::Sub_Cannon* first = keeper->lisObjCannon[0].Get()->GetComponent<game::Sub_Cannon>();
  EXPECT_EQ(first->GetIndexToGetData(), 1);
  EXPECT_EQ(first->GetLevel(), 2);
  EXPECT_FLOAT_EQ(first->GetHeart(), 150);
  EXPECT_TRUE(first->GetIsAutoHellfire());
  EXPECT_EQ(first->GetTypeTarget(), 3);
  game::Sub_Cannon* upgrading = keeper->lisObjCannon[1].Get()->GetComponent<game::Sub_Cannon>();
  EXPECT_TRUE(upgrading->GetIsUpLeving()) << "the running upgrade starts again";
  EXPECT_EQ(keeper->lisObjCannon[2].Get()->GetComponent<game::Sub_Cannon>()->GetIndexToGetData(), 106);

  // Item 3 is skipped with a log line and the rebuild goes on, so 111 moves up to position 1.
  ASSERT_EQ(keeper->lisObjItem.size(), 2u);
  EXPECT_EQ(keeper->lisObjItem[1].Get()->GetComponent<game::Sub_Item>()->GetIndexToGetData(), 111);
  EXPECT_NE(debug.find("saved item 3 has no template"), std::string::npos);
}

TEST_F(ContinueTest, TheGameOverBoardOffersLoadOrRestart) {
  struct Case {
    int map;
    bool branch, gift, tournament, saved, load;
  };
  // The first case may load; the others carry one reason against it: no snapshot, map 1, a side
  // map, a gift map, a tournament. There the restart button takes the load button's place.
  for (const Case& c : std::vector<Case>{{2, false, false, false, true, true},
                                         {2, false, false, false, false, false},
                                         {1, false, false, false, true, false},
                                         {3, true, false, false, true, false},
                                         {3, false, true, false, true, false},
                                         {3, false, false, true, true, false}}) {
    World().LoadSceneImmediately("Empty");
    game::Data_MapExpStar::SetMapCurrent(c.map);
    game::Data_MapExpStar::SetMapBranch(c.branch);
    game::Data_MapExpStar::SetPlayMapGift(c.gift);
    Tournament(c.tournament);
    // Removes the snapshot left by the case before; without this the second case would still find
    // one.
    engine::Settings::DeleteAll();
    if (c.saved) Store(1, 20);
    GameObject::Create("SaveScene")->AddComponent<SaveScene>();
    auto* obj = GameObject::Create("GameOver");
    obj->SetActive(false);
    auto* check = obj->AddComponent<game::CheckOnBtnLoadGame>();
    GameObject* restart = GameObject::Create("BtnRestart");
    GameObject* load = GameObject::Create("BtnLoad");
    GameObject* back = GameObject::Create("BtnBackToMap");
    check->objBtnRestart = restart;
    check->objBtnLoadGame = load;
    check->objBtnBackToMap = back;
    obj->SetActive(true);
    Frames(1);
    EXPECT_EQ(load->ActiveSelf(), c.load) << c.map << c.branch << c.gift << c.tournament << c.saved;
    EXPECT_EQ(restart->ActiveSelf(), !c.load);
  }
  game::Data_MapExpStar::SetPlayMapGift(false);
}

TEST_F(ContinueTest, TheGameOverBoardTextsCameraAndTheFirstInstallForm) {
  auto* obj = GameObject::Create("GameOver");
  obj->SetActive(false);
  auto* defeat = obj->AddComponent<game::EndGame_Defeat>();
  defeat->texDefeat = Label("Defeat", obj);
  defeat->texLoadWave = Label("LoadWave", obj);
  auto* cam = GameObject::Create("CameraDefeat")->AddComponent<engine::Camera>();
  defeat->cameraDefeat = cam;
  auto* check = obj->AddComponent<game::CheckOnBtnLoadGame>();
  GameObject* back = GameObject::Create("BtnBackToMap");
  check->objBtnBackToMap = back;
  ASSERT_TRUE(game::LoadSceneStart::IsFirstInstallApp());
  obj->SetActive(true);
  Frames(1);
  EXPECT_EQ(defeat->texDefeat->GetTex(), game::Tex::DEFEAT());
  EXPECT_EQ(defeat->texLoadWave->GetTex(), game::Tex::LOADGAME());
  EXPECT_FLOAT_EQ(cam->Depth(), 2.0f);
  EXPECT_FALSE(back->ActiveSelf()) << "no way back to the map before it was ever shown";

  game::Data_MapExpStar::SetPlayMapGift(true);
  auto* giftObj = GameObject::Create("GameOverGift");
  giftObj->SetActive(false);
  auto* giftDefeat = giftObj->AddComponent<game::EndGame_Defeat>();
  auto* giftCam = GameObject::Create("CameraGift")->AddComponent<engine::Camera>();
  // A depth other than the 2 set on a normal map, so that an unchanged value can be told from a
  // written one.
  giftCam->SetDepth(0.5f);
  giftDefeat->cameraDefeat = giftCam;
  giftObj->SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(giftCam->Depth(), 0.5f) << "the gift map keeps the camera depth";
  game::Data_MapExpStar::SetPlayMapGift(false);

  auto* around = GameObject::Create("ClickLoadGameInDefeat")->AddComponent<game::ClickLoadGameInDefeat>();
  around->objBoardDefeat = obj;
  around->OffBoardDefeat();
  EXPECT_FALSE(obj->ActiveSelf());
  around->CheckOnBoardDefeat();
  EXPECT_FALSE(obj->ActiveSelf()) << "not before the battle has ended";
  game::EndGame::isEndGame = true;
  around->CheckOnBoardDefeat();
  EXPECT_TRUE(obj->ActiveSelf());
  game::EndGame::isEndGame = false;
}

}  // namespace

namespace {

TEST_F(ContinueTest, ClosingTheWaveBoardAfterADefeatBringsTheGameOverBoardBack) {
  Store(1, 20);
  MakeBattle();
  GameObject* defeatBoard = GameObject::Create("BoardDefeat");
  auto* around = GameObject::Create("GameOver")->AddComponent<game::ClickLoadGameInDefeat>();
  around->objBoardDefeat = defeatBoard;
  board->clickLoadGameInDefeat = around;
  // Closing the wave board brings the game-over board back only if the battle has ended, so this
  // is set before the board closes.
  game::EndGame::isEndGame = true;
  // The load button: the game-over board makes way for the wave choice.
  around->OffBoardDefeat();
  board->OnBoard();
  EXPECT_FALSE(defeatBoard->ActiveSelf());
  // Closed by its button or the back key alike.
  Sub_SaveScene::OffBoardSaveScene();
  EXPECT_TRUE(defeatBoard->ActiveSelf());
  game::EndGame::isEndGame = false;
}

}  // namespace
