/*
 * Drives the battle tutorial, the map screen's tutorial and the opening story through simulated
 * frames, checking which objects they switch on, when, and what they leave behind. The base
 * fixture resets the shared static state, and two derived fixtures add the map screen and story
 * objects. A typical test picks a map and difficulty, builds the objects, runs a few frames so
 * they can start, then advances by direct calls. Progress, the current tutorial and the pop-up
 * list are static, so tests that build several tutorials in turn must destroy or finish one before
 * making the next. Waits are written as frame counts that treat 49 frames as about one second.
 */
#include <string>
#include <vector>

#include "FlowWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/PlayerOld.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"
#include "game/towers/control/Sub_Cannon.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::ControlClickPobup;
using game::LoadSceenWhenFirstPlay;
using game::Sub_Talk;
using game::Tutorial_ChooseMap;
using game::Tutorial_PlayGame;
using game::TypePobup;

class TutorialsTest : public FlowWorld {
 protected:
  // The tutorial's statics outlive a single test, so they are put back here after the base world
  // is set up. Without this, a test that finished or half-ran a tutorial would decide the starting
  // step of the next one.
  void SetUp() override {
    FlowWorld::SetUp();
    Sub_Talk::ResetSignals();
    // As at program start: no battle's tutorial has lived.
    Tutorial_PlayGame::instan.Reset();
    // -1 means no step has been taken; the first ClickOkay moves the index to 0.
    Tutorial_PlayGame::indexNext = -1;
    Tutorial_PlayGame::isTutoFinish = true;
    Tutorial_PlayGame::isTutorialClickOk = false;
  }
  // The parent is attached before the position is written, so the position passed in is the last
  // one set.
  static GameObject* Obj(const std::string& name, Vector3 at = {}, engine::Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name);
    if (parent) o->transform->SetParent(parent);
    o->transform->SetPosition(at);
    return o;
  }
  // Call this before making a tutorial or a story, because they decide from these values whether
  // they apply. Difficulty 1 is normal and 2 is hard.
  static void Battle(int map, int difficulty) {
    game::Sub_DataMapPlay::SetDataMapPlay(map);
    game::Data_MapExpStar::SetTypeLevelPlay(difficulty);
  }
  // The tutorial as the battle scene holds it: six zones, the built tower's zone, the hand
  // and the circle.
  Tutorial_PlayGame* MakeBattleTutorial() {
    GameObject* root = Obj("Tutorial_PlayGame");
    // The root stays inactive while the references are filled in, so the component comes alive
    // with all of them set. Activating it earlier would let it run with empty zones.
    root->SetActive(false);
    auto* t = root->AddComponent<Tutorial_PlayGame>();
    auto zone = [&](const char* name, Vector3 at) { return Obj(name, at, root->transform)->transform; };
    t->posBtnHero = zone("ZoneHero", {-6, -4, 0});
    t->posTargetHeroMove = zone("ZoneHeroTarget", {0, 1, 0});
    t->posBtnCannonMachineGun = zone("ZoneMachineGun", {-4, -4, 0});
    t->posPutCannon1 = zone("ZoneSpot", {2, 0, 0});
    t->posClickCannon1 = zone("ZoneTower", {2, 0, 0});
    t->posAutoHellfire = zone("ZoneHellfire", {5, 2, 0});
    t->posPutUplevelCannon = zone("ZoneLevelUp", {5, 3, 0});
    t->traHand = zone("Hand", {0, 0, 1});
    t->traCircle = zone("Circle", {0, 0, 0});
    t->objCheckPutCannon = Obj("Marker", {}, root->transform);
    root->SetActive(true);
    return t;
  }
  // The order here is the column order of the expected rows in the step test. The built tower's
  // zone, posClickCannon1, is left out, so a row of six falses says nothing about that zone.
  static std::vector<bool> ZonesOn(const Tutorial_PlayGame& t) {
    std::vector<bool> on;
    for (const auto& z : {t.posBtnHero, t.posTargetHeroMove, t.posBtnCannonMachineGun, t.posPutCannon1,
                          t.posAutoHellfire, t.posPutUplevelCannon})
      on.push_back(z->gameObject->ActiveSelf());
    return on;
  }

  // Presses and releases are scripted here; tests run at least one frame after each before
  // checking its effect.
  engine::InputScript in;
};

TEST_F(TutorialsTest, TheBattleTutorialAppliesToMapOneAtNormalOnly) {
  EXPECT_FALSE(Tutorial_PlayGame::IsTutorialPlayGame()) << "no battle's tutorial has lived yet";
  struct Case {
    int map, difficulty;
    bool applies;
  };
  // The second and third cases change only the difficulty and the fourth only the map, so each
  // condition is shown to be needed on its own.
  for (const Case& c : {Case{1, 1, true}, Case{1, 2, false}, Case{1, 3, false}, Case{2, 1, false}}) {
    Battle(c.map, c.difficulty);
    Tutorial_PlayGame* t = MakeBattleTutorial();
    Frames(1);
    EXPECT_EQ(Tutorial_PlayGame::IsTutorialPlayGame(), c.applies) << c.map << "/" << c.difficulty;
    EXPECT_EQ(Tutorial_PlayGame::instan.Get() == t, c.applies);
    EXPECT_EQ(ControlClickPobup::GetPobupDisplaying() == TypePobup::Tutorial, c.applies);
    EXPECT_FALSE(t->gameObject->ActiveSelf()) << "hidden until the spaceship has landed";
    EXPECT_EQ(Tutorial_PlayGame::indexTutorial(), -1);
    // The object is destroyed and a frame is run before the next case, so that the query below
    // answers for a battle that has really ended.
    engine::Engine::Destroy(t->gameObject);
    Frames(1);
    // The pop-up list is static. A Tutorial entry left from case 1/1 could make case 1/2 see a
    // tutorial on display.
    ControlClickPobup::ResetForNewRun();
    EXPECT_FALSE(Tutorial_PlayGame::IsTutorialPlayGame()) << "nothing applies once its battle has ended";
  }
}

TEST_F(TutorialsTest, ANewBattleDoesNotAnswerFromTheLastOne) {
  Battle(1, 1);
  Tutorial_PlayGame* first = MakeBattleTutorial();
  Frames(1);
  first->FinishTutorialPlayGame();
  EXPECT_FALSE(Tutorial_PlayGame::IsTutorialPlayGame());
  // The next battle's tutorial is made; before it starts, the query already answers for it.
  GameObject* second = GameObject::Create("Tutorial_PlayGame");
  // No fields are set and no frame is run: adding the component to an active object must be enough
  // to replace the finished state of the first tutorial.
  second->AddComponent<Tutorial_PlayGame>();
  EXPECT_TRUE(Tutorial_PlayGame::IsTutorialPlayGame());
}

TEST_F(TutorialsTest, TheBattleStepsSwitchOneZoneEachAndTheFinishDropsItsPopup) {
  Battle(1, 1);
  GameObject* restore = Obj("RestoreHolder");
  // The component sits on a child because the finish is expected to hide its parent, the holder,
  // which is checked at the end.
  Obj("BtnPlayerOld", {}, restore->transform)->AddComponent<game::PlayerOld>();
  Tutorial_PlayGame* t = MakeBattleTutorial();
  Frames(1);
  ASSERT_EQ(Tutorial_PlayGame::instan.Get(), t);
  EXPECT_EQ(ZonesOn(*t), (std::vector<bool>{true, false, false, false, false, false}));
  // After its first frame the tutorial hides itself, so it has to be shown by hand here, in place
  // of the spaceship's landing. The timed hand movements below are checked on the shown object.
  t->OnOffThis(true);

  // Row n is the state after the index becomes n: hero target, machine gun, building spot, none of
  // the six, hellfire, level-up. The hero button's zone is on only before the first advance.
  const std::vector<std::vector<bool>> zones = {
      {false, true, false, false, false, false}, {false, false, true, false, false, false},
      {false, false, false, true, false, false}, {false, false, false, false, false, false},
      {false, false, false, false, true, false}, {false, false, false, false, false, true}};
  for (size_t step = 0; step < zones.size(); ++step) {
    // Set again before each step, so the false expected after the loop must come from the last
    // step and not from an earlier one.
    Tutorial_PlayGame::isTutorialClickOk = true;
    t->ClickOkay();
    EXPECT_EQ(Tutorial_PlayGame::indexTutorial(), static_cast<int>(step));
    EXPECT_EQ(ZonesOn(*t), zones[step]) << "step " << step;
    EXPECT_EQ(t->isPuttingCannon, step == 2) << "the marker follows the drag at step 2 only";
    Frames(45);  // a tap shows after 0.4 s, a glide after 0.8 s
    EXPECT_TRUE(t->traHand->gameObject->ActiveSelf()) << "step " << step;
  }
  EXPECT_FALSE(Tutorial_PlayGame::isTutorialClickOk) << "the level-up step waits for a new press";
  // Boards pushed over the tutorial stay; only its own kind leaves.
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
  // The seventh advance, from index 5, finishes the tutorial. BoardSetting now lies above the
  // tutorial's entry, so the finish has to remove its own kind from beneath it rather than take
  // the top one.
  t->ClickOkay();
  EXPECT_TRUE(Tutorial_PlayGame::isTutoFinish);
  EXPECT_FALSE(Tutorial_PlayGame::IsTutorialPlayGame());
  EXPECT_FALSE(Tutorial_PlayGame::instan);
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying(), (std::vector<TypePobup>{TypePobup::BoardSetting}));
  EXPECT_FALSE(restore->ActiveSelf()) << "the first-install restore button is gone";
  EXPECT_FALSE(t->gameObject->ActiveSelf());
}

TEST_F(TutorialsTest, TheTapHandLandsOnTheZoneAndTheGlideHandWaitsWhileHeld) {
  Battle(1, 1);
  Tutorial_PlayGame* t = MakeBattleTutorial();
  Frames(1);
  t->OnOffThis(true);
  t->ClickOkay();
  // 25 frames are about 0.51 s, just past the 0.4 s of blinking. The expected point (0, 1) is the
  // hero target's zone, the one switched on at step 0.
  Frames(25);  // 0.2 s shown, 0.2 s hidden, then on the zone
  const Vector3 hand = t->traHand->Position();
  EXPECT_FLOAT_EQ(hand.x, 0.0f);
  EXPECT_FLOAT_EQ(hand.y, 1.0f);
  // Step 2 glides on the map; with the pointer held the hand stays hidden.
  t->ClickOkay();
  t->ClickOkay();
  in.PointerDown({10, 10});
  // 90 frames are about 1.8 s, well over the 0.8 s a glide needs to show, so only the held pointer
  // can explain the hidden hand.
  Frames(90);
  EXPECT_FALSE(t->traHand->gameObject->ActiveSelf()) << "hidden while the pointer is held";
  const Vector3 held = t->traHand->Position();
  Frames(20);
  EXPECT_EQ(t->traHand->Position().x, held.x) << "no glide while held";
  in.PointerUp({10, 10});
  // 40 frames are about 0.82 s, just enough for the glide's 0.8 s delay to pass after the release.
  Frames(40);
  EXPECT_TRUE(t->traHand->gameObject->ActiveSelf());
}

TEST_F(TutorialsTest, AClickZoneReleasesTapsOnlyForPressesInsideIt) {
  GameObject* camObj = Obj("Camera", {0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(5.0f);
  GameObject* zoneObj = Obj("Zone", {2, 1, 0});
  auto* zone = zoneObj->AddComponent<game::Tutorial_ClickNotBox>();
  zone->cam = cam;
  int runs = 0;
  zone->evenClick.Add([&] { ++runs; });
  Frames(1);
  // Presses are given in world units and converted through the same camera the zone uses, so the
  // distances in the cases hold whatever the screen size is.
  auto screen = [&](Vector3 world) {
    const Vector3 s = cam->WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
  };
  struct Case {
    Vector3 press;
    bool checkTower;
    bool ok;
    int runs;
  };
  // Inside, at the edge (not below the radius) and a zone that also needs a chosen tower.
  for (const Case& c : {Case{{2.5f, 1, 0}, false, true, 1}, Case{{3.0f, 1, 0}, false, false, 0},
                        Case{{2, 1, 0}, true, false, 0}}) {
    Tutorial_PlayGame::isTutorialClickOk = false;
    zone->isCheckClickCannon = c.checkTower;
    runs = 0;
    in.PointerDown(screen(c.press));
    Frames(1);
    EXPECT_EQ(Tutorial_PlayGame::isTutorialClickOk, c.ok) << c.press.x;
    in.PointerUp(screen(c.press));
    Frames(2);
    EXPECT_EQ(runs, c.runs) << c.press.x;
    EXPECT_EQ(Tutorial_PlayGame::isTutorialClickOk, c.ok) << "kept until the next press";
  }
  // A press outside clears what an earlier press inside set.
  Tutorial_PlayGame::isTutorialClickOk = true;
  zone->isCheckClickCannon = false;
  // This point is about 7.2 units from the zone's centre, and the tower condition is off, so the
  // distance alone must clear the flag.
  in.PointerDown(screen({-4, -3, 0}));
  Frames(1);
  EXPECT_FALSE(Tutorial_PlayGame::isTutorialClickOk);
  in.PointerUp(screen({-4, -3, 0}));
  Frames(1);
}

TEST_F(TutorialsTest, AStandingTowerLetsTheSpotStepAdvanceWithoutBuilding) {
  Battle(1, 1);
  Tutorial_PlayGame* t = MakeBattleTutorial();
  Frames(1);
  t->OnOffThis(true);
  t->ClickOkay();
  t->ClickOkay();
  t->ClickOkay();
  ASSERT_EQ(Tutorial_PlayGame::indexTutorial(), 2);
  EXPECT_FALSE(game::Tutorial_PosPutCannon::IsCannonStanding());
  GameObject* hero = Obj("Hero");
  // The hero carries the same tag as towers but no Sub_Cannon, so the tag alone must not count as
  // a standing tower. The next object has both.
  hero->SetTag("Cannon");
  EXPECT_FALSE(game::Tutorial_PosPutCannon::IsCannonStanding()) << "the hero is no tower";
  GameObject* tower = Obj("Cannon1");
  tower->SetTag("Cannon");
  tower->AddComponent<game::Sub_Cannon>();
  EXPECT_TRUE(game::Tutorial_PosPutCannon::IsCannonStanding());
  auto* spot = t->posPutCannon1->gameObject->AddComponent<game::Tutorial_PosPutCannon>();
  spot->tutoScript = t;
  // Choosing the spot only starts a delayed check. One frame is about 0.02 s, so the index is
  // still 2; after three more, about 0.08 s in total, the 0.05 s have passed and the standing
  // tower moves it to 3.
  spot->ChooseThis();
  Frames(1);
  EXPECT_EQ(Tutorial_PlayGame::indexTutorial(), 2) << "the check waits 0.05 s";
  Frames(3);
  EXPECT_EQ(Tutorial_PlayGame::indexTutorial(), 3);
  EXPECT_FALSE(t->isPuttingCannon);
}

TEST_F(TutorialsTest, TheMarkerTakesTheCannotColourOffAnySpotAndHidesOnRelease) {
  GameObject* camObj = Obj("MainCamera", {0, 0, -10});
  // Unlike the click zone, the tutorial is handed no camera here, so the tag is what marks the one
  // to use for turning pointer positions into world positions.
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(5.0f);
  Battle(1, 1);
  Tutorial_PlayGame* t = MakeBattleTutorial();
  auto* range = t->objCheckPutCannon->AddComponent<engine::SpriteRenderer>();
  // The renderer is assigned before the first frame, so it is already there when the tutorial
  // starts.
  t->srRangerCannon = range;
  Frames(1);
  t->OnOffThis(true);
  // Three advances take the index from -1 to 2, the step in which the marker follows the pointer.
  for (int i = 0; i < 3; ++i) t->ClickOkay();
  ASSERT_TRUE(t->isPuttingCannon);
  const Vector3 s = cam->WorldToScreenPoint({-3, 2, 0});
  in.PointerDown({s.x, s.y});
  Frames(2);
  EXPECT_TRUE(t->objCheckPutCannon->ActiveSelf());
  EXPECT_FLOAT_EQ(t->objCheckPutCannon->transform->Position().x, -3.0f);
  // The marker keeps a depth of 5 although the pressed world point had z 0; only x and y come from
  // the pointer.
  EXPECT_FLOAT_EQ(t->objCheckPutCannon->transform->Position().z, 5.0f);
  // Entry 1 of the colour array is the one for a place that takes no tower. The comparison uses
  // the green channel only.
  EXPECT_EQ(range->GetColor().g, t->arrColorRangerCannon[1].g) << "no battle map: no spot takes it";
  in.PointerUp({s.x, s.y});
  Frames(1);
  EXPECT_FALSE(t->objCheckPutCannon->ActiveSelf());
}

// The map screen's tutorial with its five blockers and targets.
class MapTutorialTest : public TutorialsTest {
 protected:
  void SetUp() override {
    TutorialsTest::SetUp();
    RegisterMaps(5);
  }
  // The targets stand at different points, so the hand's position tells which one it was sent to.
  // The blockers all stay at the origin because tests read only whether they are active.
  Tutorial_ChooseMap* MakeMapTutorial() {
    GameObject* root = Obj("Tutorial_ChooseMap");
    root->SetActive(false);
    auto* t = root->AddComponent<Tutorial_ChooseMap>();
    auto at = [&](const char* name, Vector3 p) { return Obj(name, p, root->transform); };
    t->traHand = at("Hand", {0, 0, 0})->transform;
    t->posBtnMachineGun = at("PosMachineGun", {-5, 2, 0})->transform;
    t->posBtnSlow = at("PosSlow", {-3, 2, 0})->transform;
    t->posUnlockOrUpCannon = at("PosUnlock", {4, -2, 0})->transform;
    t->posUseItem = at("PosItem", {-5, -1, 0})->transform;
    t->posBtnPlay = at("PosPlay", {5, -4, 0})->transform;
    t->objOnlyClickMachineGun = at("OnlyMachineGun", {});
    t->objOnlyClickSlow = at("OnlySlow", {});
    t->objOnlyClickUnlockOrUp = at("OnlyUnlock", {});
    t->objOnlyClickItem = at("OnlyItem", {});
    t->objOnlyClickPlay = at("OnlyPlay", {});
    root->SetActive(true);
    return t;
  }
  // Columns run machine gun, slow, unlock or level up, item, play, matching the expected rows in
  // the advance test.
  static std::vector<bool> Blockers(const Tutorial_ChooseMap& t) {
    std::vector<bool> on;
    for (const auto& b : {t.objOnlyClickMachineGun, t.objOnlyClickSlow, t.objOnlyClickUnlockOrUp, t.objOnlyClickItem,
                          t.objOnlyClickPlay})
      on.push_back(b->ActiveSelf());
    return on;
  }
};

TEST_F(MapTutorialTest, ItStartsOnlyForANewPlayer) {
  struct Case {
    int mapMax;
    int stored;
    bool runs;
  };
  // With nothing stored, a highest map of 1 or 2 still counts as new and 3 does not. The last case
  // is new by its map but already marked done, so the stored value wins.
  for (const Case& c : {Case{1, 0, true}, Case{2, 0, true}, Case{3, 0, false}, Case{1, 1, false}}) {
    engine::Settings::SetInt(Tutorial_ChooseMap::kKeyCheckTutorial, c.stored);
    game::Data_MapExpStar::SetMapMax(c.mapMax);
    Tutorial_ChooseMap* t = MakeMapTutorial();
    // Five frames are about 0.1 s, before the decision at 0.2 s; the ten that follow bring it to
    // about 0.3 s, after it.
    Frames(5);
    EXPECT_FALSE(Tutorial_ChooseMap::instan) << "it decides 0.2 s after it starts";
    Frames(10);
    EXPECT_EQ(Tutorial_ChooseMap::instan.Get() == t, c.runs) << c.mapMax << "/" << c.stored;
    EXPECT_EQ(ControlClickPobup::GetPobupDisplaying() == TypePobup::Tutorial, c.runs);
    EXPECT_EQ(t->gameObject->ActiveSelf(), c.runs);
    // Case 3/0 stored 0 above, so a false here shows that the skipped tutorial wrote the mark
    // itself.
    EXPECT_EQ(Tutorial_ChooseMap::IsTutorialChooseMap(), c.runs) << "a skipped tutorial is marked done";
    if (c.runs) {
      EXPECT_FALSE(t->traHand->gameObject->ActiveSelf());
      // These 196 frames are 4 s, and the few frames already run since the decision give the
      // margin.
      Frames(4 * 49);
      EXPECT_TRUE(t->traHand->gameObject->ActiveSelf()) << "the hand shows 4 s later";
    }
    engine::Engine::Destroy(t->gameObject);
    Frames(1);
    ControlClickPobup::ResetForNewRun();
  }
}

TEST_F(MapTutorialTest, SevenAdvancesLeadToPlayAndTheLastOneMarksItDone) {
  game::Data_MapExpStar::SetMapMax(1);
  Tutorial_ChooseMap::ClickOkayStatic();  // no tutorial: nothing happens
  Tutorial_ChooseMap* t = MakeMapTutorial();
  Frames(15);
  // Row n is expected at index n. Steps 2 and 3 share the unlock blocker, and the slow tower
  // returns at step 4, so equal rows do not mean the step failed to advance; the index is checked
  // separately.
  const std::vector<std::vector<bool>> blockers = {
      {true, false, false, false, false}, {false, true, false, false, false}, {false, false, true, false, false},
      {false, false, true, false, false}, {false, true, false, false, false}, {false, false, false, true, false},
      {false, false, false, false, true}};
  for (size_t step = 0; step < blockers.size(); ++step) {
    Tutorial_ChooseMap::ClickOkayStatic();
    EXPECT_EQ(t->indexNext, static_cast<int>(step));
    EXPECT_EQ(Blockers(*t), blockers[step]) << "step " << step;
    EXPECT_TRUE(Tutorial_ChooseMap::IsTutorialChooseMap());
    // Three seconds let the hand finish its delay or glide before the next advance, so the
    // position read after the loop belongs to the play button's step.
    Frames(3 * 49);
  }
  const Vector3 play = t->traHand->Position();
  // The hand is accepted within 0.11 of the target on each axis, since a glide may stop just short
  // of it.
  EXPECT_NEAR(play.x, 5.0f, 0.11f);
  EXPECT_NEAR(play.y, -4.0f, 0.11f);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::UISelectBeginFire);
  // The eighth advance, from index 6, is the one that finishes. UISelectBeginFire was pushed after
  // the tutorial and must survive it.
  Tutorial_ChooseMap::ClickOkayStatic();
  EXPECT_FALSE(Tutorial_ChooseMap::IsTutorialChooseMap());
  EXPECT_FALSE(Tutorial_ChooseMap::instan);
  EXPECT_FALSE(t->gameObject->ActiveSelf());
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying(), (std::vector<TypePobup>{TypePobup::UISelectBeginFire}));
}

TEST_F(MapTutorialTest, TheFirstStepsDelayedHandStillLandsAfterAQuickSecondStep) {
  game::Data_MapExpStar::SetMapMax(1);
  Tutorial_ChooseMap* t = MakeMapTutorial();
  t->traHand->SetPosition({20, 2, 0});  // far: the glide is still under way at 2 s
  Frames(15);
  Tutorial_ChooseMap::ClickOkayStatic();
  Frames(20);
  Tutorial_ChooseMap::ClickOkayStatic();  // within 2 s of step 0
  // 98 - 20 + 3 = 81 frames, which with the 20 before the second step makes 101, about 2.06 s
  // after step 0. By then its delayed placement has put the hand at x -5, and the second step's
  // glide has carried it only a little way toward -3, hence the range between -5 and -4.
  Frames(2 * 49 - 20 + 3);
  const Vector3 at = t->traHand->Position();
  EXPECT_GT(at.x, -5.0f) << "put on the machine gun, then gliding on toward the slow tower";
  EXPECT_LT(at.x, -4.0f);
  Frames(40);
  EXPECT_NEAR(t->traHand->Position().x, -3.0f, 0.11f);
}

TEST_F(MapTutorialTest, LeavingMidwayStartsAgainAndARestoreSkipsIt) {
  game::Data_MapExpStar::SetMapMax(2);
  Tutorial_ChooseMap* t = MakeMapTutorial();
  Frames(15);
  Tutorial_ChooseMap::ClickOkayStatic();
  Tutorial_ChooseMap::ClickOkayStatic();
  // Destroyed at index 1 without finishing, so the tutorial must still count as not done and the
  // next one must begin at index 0.
  engine::Engine::Destroy(t->gameObject);
  Frames(1);
  ControlClickPobup::ResetForNewRun();
  EXPECT_TRUE(Tutorial_ChooseMap::IsTutorialChooseMap());
  Tutorial_ChooseMap* again = MakeMapTutorial();
  Frames(15);
  ASSERT_EQ(Tutorial_ChooseMap::instan.Get(), again);
  Tutorial_ChooseMap::ClickOkayStatic();
  EXPECT_EQ(again->indexNext, 0) << "from the first step again";
  engine::Engine::Destroy(again->gameObject);
  Frames(1);
  ControlClickPobup::ResetForNewRun();
  // The mark is set with no tutorial alive, so the next one made has to read it at its start and
  // hide itself.
  Tutorial_ChooseMap::SetTutorialChooseMapFinish();  // what every restore does
  Tutorial_ChooseMap* after = MakeMapTutorial();
  Frames(15);
  EXPECT_FALSE(Tutorial_ChooseMap::instan);
  EXPECT_FALSE(after->gameObject->ActiveSelf());
}

// The story object: root, holder, and the talk on the holder's child.
class StoryTest : public TutorialsTest {
 protected:
  // The depth of the tree matters: the story sits two levels below the root, and ending it is
  // expected to hide the root, not just the talk object. Each call replaces root and skip, so
  // after a second call they refer to the newer story.
  LoadSceenWhenFirstPlay* MakeStory() {
    root = Obj("Story");
    root->SetActive(false);
    GameObject* holder = Obj("Holder", {}, root->transform);
    GameObject* talkObj = Obj("Talk", {}, holder->transform);
    auto* story = talkObj->AddComponent<LoadSceenWhenFirstPlay>();
    skip = Obj("BtnSkip", {}, root->transform);
    // Hidden at first, so finding it active later shows that the story switched it on.
    skip->SetActive(false);
    story->objBtnSkipp = skip;
    GameObject* heroObj = Obj("HeroStory", {}, root->transform);
    auto ctrl = std::make_shared<engine::AnimatorController>();
    ctrl->defaultState = "Talk";
    // The finish flag has to be declared as a parameter because tests read it back from the
    // animator to see whether the talk has ended.
    ctrl->AddParameter(LoadSceenWhenFirstPlay::kFlagFinish, engine::AnimatorParameterKind::Bool, false);
    ctrl->AddParameter(LoadSceenWhenFirstPlay::kTriggerTalkFinish, engine::AnimatorParameterKind::Trigger, false);
    ctrl->AddState("Talk", 1.0f, true);
    ctrl->Validate();
    auto* ani = heroObj->AddComponent<engine::Animator>();
    ani->SetController(ctrl);
    story->aniHero = ani;
    root->SetActive(true);
    return story;
  }
  // These point into the story built last; a test that needs the previous one must keep its own
  // pointer.
  GameObject* root = nullptr;
  GameObject* skip = nullptr;
};

TEST_F(StoryTest, FourNextTalksGiveTheTwoLinesAPauseAndTheEnd) {
  Battle(1, 1);
  LoadSceenWhenFirstPlay* story = MakeStory();
  Frames(1);
  EXPECT_EQ(story->indexTalk, -1);
  // 4.5 * 49 is 220.5, cut to 220, plus 2 gives 222 frames, just past the delay. This timed line
  // is the first of the four talks; the three direct calls below are the others.
  Frames(static_cast<int>(4.5f * 49) + 2);
  EXPECT_EQ(story->indexTalk, 0) << "the enemy's line 4.5 s in";
  EXPECT_TRUE(story->isTalk);
  story->NextTalk();
  EXPECT_EQ(story->indexTalk, 1);
  EXPECT_FALSE(story->isTalk) << "the hero's line hands over to the hero's animation";
  // The third talk is only a pause: no line is shown and the finish flag stays false until the
  // fourth.
  story->NextTalk();
  EXPECT_FALSE(story->isTalk);
  EXPECT_FALSE(story->aniHero->GetBool(LoadSceenWhenFirstPlay::kFlagFinish));
  story->NextTalk();
  EXPECT_TRUE(story->aniHero->GetBool(LoadSceenWhenFirstPlay::kFlagFinish)) << "the talk has ended";
  // The animation's events give the signals.
  EXPECT_FALSE(Sub_Talk::IsStartZoomStatic());
  // The test's Talk state has no events attached, so the methods are called by hand in the order
  // the story uses them.
  story->StartZoom();
  story->StartHeroMove();
  EXPECT_TRUE(Sub_Talk::IsStartZoomStatic());
  EXPECT_TRUE(Sub_Talk::IsStartHeroMoveStatic());
  EXPECT_FALSE(Sub_Talk::IsFinish());
  story->FinishOffLoadScene();
  EXPECT_TRUE(Sub_Talk::IsFinish());
  EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(StoryTest, TheSkipButtonShowsFromTheSecondPlayAndEndsTheBattleTutorial) {
  Battle(1, 1);
  LoadSceenWhenFirstPlay* first = MakeStory();
  Frames(2);
  EXPECT_FALSE(skip->ActiveSelf()) << "the first play cannot be skipped";
  EXPECT_EQ(engine::Settings::GetInt(LoadSceenWhenFirstPlay::kKeyPlayed, 0), 1);
  // The story is on the talk object, so two steps up reach the root; destroying only the talk
  // would leave the rest of the first story in the world.
  engine::Engine::Destroy(first->transform->Parent()->Parent()->gameObject);
  Frames(1);

  // The battle tutorial is made alongside the second story so that skipping has something to end.
  // Its first frames also put it on the pop-up list, which must read None afterwards.
  Tutorial_PlayGame* tutorial = MakeBattleTutorial();
  MakeStory();
  Frames(2);
  ASSERT_TRUE(skip->ActiveSelf());
  auto* btn = skip->AddComponent<game::BtnLoadScreen>();
  btn->isBtnSkipp = true;
  int events = 0;
  btn->myEvent.Add([&] { ++events; });
  ASSERT_TRUE(Tutorial_PlayGame::IsTutorialPlayGame());
  // Release is called directly, so no pointer position or camera is needed to press the button.
  btn->Release();
  EXPECT_EQ(events, 1);
  EXPECT_FALSE(skip->ActiveSelf());
  EXPECT_FALSE(Tutorial_PlayGame::IsTutorialPlayGame()) << "skipping the story skips the tutorial";
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  EXPECT_FALSE(tutorial->gameObject->ActiveSelf());
}

TEST_F(StoryTest, TheHeroLineHidesTheSkipButton) {
  // Marks the story as already played, which is what makes the skip button appear without running
  // a first play.
  engine::Settings::SetInt(LoadSceenWhenFirstPlay::kKeyPlayed, 1);
  Battle(1, 1);
  LoadSceenWhenFirstPlay* story = MakeStory();
  Frames(2);
  ASSERT_TRUE(skip->ActiveSelf());
  // Calling NextTalk directly avoids the 4.5 s wait. The first call gives the enemy's line and
  // keeps the button; the second gives the hero's line and hides it.
  story->NextTalk();
  EXPECT_TRUE(skip->ActiveSelf());
  story->NextTalk();
  EXPECT_FALSE(skip->ActiveSelf());
}

TEST_F(StoryTest, AtHardTheStoryEndsAtOnceAndNeverFinishes) {
  Battle(1, 2);
  LoadSceenWhenFirstPlay* story = MakeStory();
  // No frame has run yet, so the story must have ended while its root was being activated.
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_TRUE(story->aniHero->GetBool(LoadSceenWhenFirstPlay::kFlagFinish));
  // Ten seconds are far beyond the 4.5 s start of the talk, so an index still at -1 shows that no
  // timed line was left waiting.
  Frames(10 * 49);
  EXPECT_EQ(story->indexTalk, -1);
  EXPECT_FALSE(Sub_Talk::IsFinish());
  EXPECT_FALSE(Sub_Talk::IsStartZoomStatic());
  EXPECT_EQ(engine::Settings::GetInt(LoadSceenWhenFirstPlay::kKeyPlayed, 0), 0) << "a skipped story is not a play";
}

TEST_F(StoryTest, OnTheMapScreenTheStoryHidesAndClearsItsSignals) {
  engine::Engine::RegisterScene("ChooseMap", [] {});
  World().LoadSceneImmediately("ChooseMap");
  // All three signals are raised by hand first, so reading them as false later shows that the
  // story cleared them.
  Sub_Talk::isStartZoomStatic = Sub_Talk::isStartHeroMoveStatic = Sub_Talk::isFinishTalk = true;
  // Map 1 at normal is the choice for which the story would play in a battle, so it is the loaded
  // scene that makes it hide here.
  Battle(1, 1);
  LoadSceenWhenFirstPlay* story = MakeStory();
  // Six seconds would include the first line at 4.5 s if the talk had started.
  Frames(6 * 49);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_FALSE(Sub_Talk::IsStartZoomStatic());
  EXPECT_FALSE(Sub_Talk::IsStartHeroMoveStatic());
  EXPECT_FALSE(Sub_Talk::IsFinish());
  EXPECT_EQ(story->indexTalk, -1);
}

}  // namespace
