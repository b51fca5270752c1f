/*
 * Checks the enemies that bring further enemies into play: a splitter that leaves soldiers when
 * killed, a boss that calls soldiers at nearby spawn points, and a boss that drops them on its own
 * lane. SpawnersTest loads a small map, creates the spawner and collects the score of each
 * EnemyDie event. The boss fixtures build on it and keep pointers to the enemy and its components.
 * Tests start a behaviour, step frames at 49 to the second, and read the ids of the soldiers
 * through Extras. A final fixture listens to the log for messages about unusable editor values.
 */
#include <any>
#include <set>
#include <vector>

#include "EnemyWeaponWorld.h"
#include "SoundProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/enemies/spawners/BossDropSoldierPosThis.h"
#include "game/enemies/spawners/CreatNewEnemyFromEnemyOther.h"
#include "game/enemies/spawners/Enemy_Boss_CallSoldierRandom.h"
#include "game/enemies/spawners/Enemy_CreatEnemyOtherWhenDie.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/utils/EventDispatcher.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/scenes/SceneKit.h"

using engine::GameObject;
using engine::Vector3;
using game::TypeRoadDraw;
using game::BossDropSoldierPosThis::Enemy_BossDropSoldierPosThis_DropSolider;

namespace {

// One long land road with two spawn points near its middle, a second land road and a sea
// road with one each.
constexpr const char* kSpawnMap = R"({
  "nameMap": "Fixture",
  "roads": {"lanes": [
    {"kind": "land", "points": [[-9, 0], [-1, 0], {"pos": [0, 0], "flags": ["spawn"]},
                                {"pos": [0.5, 0], "flags": ["spawn"]}, [9, 0]]},
    {"kind": "land", "points": [[-9, -3], {"pos": [0, -3], "flags": ["spawn"]}, [9, -3]]},
    {"kind": "sea", "points": [[-9, 3], {"pos": [0, 3], "flags": ["spawn"]}, [9, 3]]}
  ]},
  "spots": {"normal": [], "veryHard": []}
})";

class SpawnersTest : public EnemyWeaponWorld {
 protected:
  // The world comes first, then the map, then the spawner, so that the enemies made by the tests
  // find roads to use. The listener expects an int in the event; std::any_cast throws on another
  // type.
  void SetUp() override {
    EnemyWeaponWorld::SetUp();
    FixtureMap(kSpawnMap);
    Spawner();
    game::Kp31::EventDispatcher::Instance()->RegisterListener(
        game::Kp31::EventID::EnemyDie, [this](const std::any& p) { scores.push_back(std::any_cast<int>(p)); });
  }
  std::vector<int> scores;
};

TEST_F(SpawnersTest, SoldierIdsFollowTheRoadKindAndTheKindRange) {
  GameObject* obj = GameObject::Create("Carrier");
  auto* base = obj->AddComponent<game::CreatNewEnemyFromEnemyOther>();
  struct Case {
    TypeRoadDraw road;
    int kind;
    int id;
  };
  // The id is the road's prefix followed by the kind: 11 for land, 22 for sea and 33 for fly, so
  // land with kind 12 gives 1112. A road value outside the enumeration, here 40, is handled as
  // fly.
  for (Case c : {Case{TypeRoadDraw::landDropSoldier3, 3, 113}, Case{TypeRoadDraw::seaDropSoldier3, 3, 223},
                 Case{TypeRoadDraw::flyDropSoldier, 3, 333}, Case{TypeRoadDraw::land, 12, 1112},
                 Case{TypeRoadDraw::sea, 5, 225}, Case{static_cast<TypeRoadDraw>(40), 2, 332}}) {
    // The upper end of the range is exclusive, so {kind, kind + 1} leaves a single possible
    // result.
    base->indexSoliderMinMax = {c.kind, c.kind + 1};
    EXPECT_EQ(base->GetIndexEnemyGetData(c.road), c.id) << static_cast<int>(c.road);
  }
  base->indexSoliderMinMax = {1, 5};
  std::set<int> drawn;
  // With four kinds about equally likely, 200 draws leave practically no chance of missing one, so
  // the set can be compared exactly. Kind 5 must not turn up.
  for (int i = 0; i < 200; ++i) drawn.insert(base->GetIndexEnemyGetData(TypeRoadDraw::land));
  EXPECT_EQ(drawn, (std::set<int>{111, 112, 113, 114}));
  // Kinds the table lacks give no id.
  base->indexSoliderMinMax = {9, 10};
  // Sea has eight kinds, so kind 9 would make 229, which the table does not hold.
  EXPECT_EQ(base->GetIndexEnemyGetData(TypeRoadDraw::sea), 0);
}

TEST_F(SpawnersTest, ADropOfAnUnknownKindSendsNothing) {
  GameObject* obj = GameObject::Create("Carrier");
  auto* base = obj->AddComponent<game::CreatNewEnemyFromEnemyOther>();
  bool done = false;
  // The callback has to run even when no soldier is sent, otherwise a caller waiting for the end
  // of the drop would wait forever.
  base->StartRoutine(base->CreatNewEnemys(Lane(100), 0, 5, false, [&done] { done = true; }));
  Frames(100);
  EXPECT_TRUE(done);
  EXPECT_TRUE(Extras().empty());
}

// The splitter: killed, soldiers 1124 around its point but never closer than 10 to either
// end; escaped, a heart and no soldiers; both counted by the score.
TEST_F(SpawnersTest, SplitterLeavesSoldiersOnItsLaneAwayFromTheEnds) {
  // The offset is added to the current point and the sum is held between 10 and count - 10: 3 - 2
  // = 1 becomes 10, 495 + 20 = 515 becomes 490, and 200 + 20 = 220 is left alone.
  EXPECT_EQ(game::Enemy_CreatEnemyOtherWhenDie::SoldierPoint(3, -2, 500), 10);
  EXPECT_EQ(game::Enemy_CreatEnemyOtherWhenDie::SoldierPoint(495, 20, 500), 490);
  EXPECT_EQ(game::Enemy_CreatEnemyOtherWhenDie::SoldierPoint(200, 20, 500), 220);
  GameObject* split = ReadyEnemy(1117);
  auto* data = split->GetComponent<game::Enemy_Data_InObj>();
  data->SetIntityPath(Lane(500));
  data->SetIndexInLisMax(499);
  // Point 2 is nearer to the start than the margin allows, so the soldiers have to be moved
  // forward to at least 10.
  data->SetIndexInLisMoveAtCurrent(2);
  const int money = game::Data_MoneyGame::GetMoney();
  data->AddHeart(-1e9f);
  Frames(3);
  // The reward is paid within three frames while the soldiers come later, so the two are checked
  // at separate moments.
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money + data->GetMoneyWhenDie());
  EXPECT_TRUE(Extras().empty());
  Frames(30);
  ASSERT_EQ(Extras(), (std::vector<int>{1124, 1124, 1124}));
  EXPECT_FALSE(split->ActiveSelf());
  EXPECT_EQ(scores, std::vector<int>{data->GetMoneyWhenDie()});
  for (const auto& e : game::CheckLisEnemy::lisEnemyOn) {
    // Entries can be empty references, and the splitter itself may still be listed; neither is a
    // soldier.
    if (!e || e.Get() == split) continue;
    EXPECT_GE(e->GetComponent<game::Enemy_Data_InObj>()->GetIndexInLisMoveAtCurrent(), 10);
  }
}

TEST_F(SpawnersTest, AnEscapedSplitterCostsAHeartAndLeavesNoSoldiers) {
  GameObject* split = ReadyEnemy(1117);
  split->GetComponent<game::Enemy_Data_InObj>()->SetIntityPath(Lane(500));
  const int hearts = game::ControlGamePlay::heart;
  auto* die = split->GetComponent<game::Enemy_CreatEnemyOtherWhenDie>();
  die->Die(game::TypeEnemyDie::moveToEndPos, 0);
  // The second report must be ignored. Had it counted, scores would hold a 5 as well and soldiers
  // would appear.
  die->Die(game::TypeEnemyDie::heartZero, 5);
  Frames(40);
  EXPECT_EQ(game::ControlGamePlay::heart, hearts - 1);
  EXPECT_TRUE(Extras().empty());
  EXPECT_EQ(scores, std::vector<int>{0});
  EXPECT_FALSE(split->ActiveSelf());
}

TEST_F(SpawnersTest, CallingBossPauseBound) {
  game::Enemy_Boss_CallSoldierRandom bounds;
  struct Case {
    int left;
    int bound;
  };
  // With 20 left the bound is 0, while the cases from 700 up to 50000 share the bound 28.
  for (Case c : {Case{20, 0}, Case{2800, 28}, Case{2850, 28}, Case{50000, 28}, Case{700, 28}}) {
    EXPECT_EQ(bounds.PauseBound(c.left), c.bound) << c.left;
  }
  for (int i = 0; i < 50; ++i) {
    // A bound of 0 lies below the minimum pause of 15, so the range arrives reversed. The result
    // must still fall between the two values.
    const float p = game::Enemy_Boss_CallSoldierRandom::RandomPause(15, 0);
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 15);
  }
}

class CallingBossTest : public SpawnersTest {
 protected:
  void SetUp() override {
    SpawnersTest::SetUp();
    // At (0.2, 0.3) the boss is about 0.36 and 0.42 away from the two middle spawn points. The one
    // on the second land road is about 3.3 away and the sea one about 2.7, both outside the reach
    // of 2.
    boss = ReadyEnemy(1118, {0.2f, 0.3f, 0});
    call = boss->GetComponent<game::Enemy_Boss_CallSoldierRandom>();
    data = boss->GetComponent<game::Enemy_Data_InObj>();
  }
  GameObject* boss = nullptr;
  game::Enemy_Boss_CallSoldierRandom* call = nullptr;
  game::Enemy_Data_InObj* data = nullptr;
};

TEST_F(CallingBossTest, StopsFliesEffectsAndReleasesSoldiersAtTheNearPoints) {
  call->Appear();
  // Nothing before the first pause of at least 15 s ends.
  Frames(49 * 15 - 5);
  EXPECT_TRUE(Extras().empty());
  EXPECT_NE(data->GetSpeedMove(), 0);
  int stood = 0;
  // The length of the pause is random, so the loop runs until six soldiers are out or 20 more
  // seconds have passed, and counts the frames in which the boss stood still.
  for (int i = 0; i < 49 * 20 && Extras().size() < 6; ++i) {
    Frame();
    if (data->GetSpeedMove() == 0) ++stood;
  }
  EXPECT_GT(stood, 0);
  // Two spawn points lie within 2; three land soldiers at each.
  ASSERT_EQ(Extras().size(), 6u);
  for (int id : Extras()) EXPECT_TRUE(id >= 111 && id <= 114) << id;
  // Three seconds are enough for the last effect to finish and for the boss to walk at its default
  // speed again.
  Frames(49 * 3);
  EXPECT_EQ(data->GetSpeedMove(), data->speedMoveDefault);
}

TEST_F(CallingBossTest, ABossThatDiesWhileAnEffectFliesReleasesNothingThere) {
  // Short pauses bring the first effect quickly, so the loop below can catch it in flight.
  call->timeMinDropEnemy = 0.1f;
  call->timeMaxDropEnemy = 0.2f;
  call->Appear();
  game::MoveObjToPos* efx = call->lisMoveEfxScript[0].Get();
  for (int i = 0; i < 49 * 5 && !efx->corMove.IsRunning(); ++i) Frame();
  ASSERT_TRUE(efx->corMove.IsRunning());
  // Switching the object off stands in for the death. The effect is already on its way, and its
  // arrival must not release soldiers.
  boss->SetActive(false);
  Frames(49 * 5);
  EXPECT_TRUE(Extras().empty());
}

TEST_F(CallingBossTest, MoreNearPointsThanEffectsServesOnlyAsManyAsItHas) {
  // The list is cut before Appear, leaving one effect for two points in reach.
  call->lisMoveEfxScript.resize(1);
  call->Appear();
  Frames(49 * 30);
  // One drop of three at the first point; the second point has no effect to fly.
  EXPECT_EQ(Extras().size() % 3, 0u);
  EXPECT_GE(Extras().size(), 3u);
  EXPECT_EQ(data->GetSpeedMove() == 0 || data->GetSpeedMove() == data->speedMoveDefault, true);
}

class DroppingBossTest : public SpawnersTest {
 protected:
  void SetUp() override {
    SpawnersTest::SetUp();
    boss = ReadyEnemy(1119);
    drop = boss->GetComponent<Enemy_BossDropSoldierPosThis_DropSolider>();
    data = boss->GetComponent<game::Enemy_Data_InObj>();
  }
  // Puts the boss on a new lane at the given point and keeps the lane, so that a test can compare
  // the soldiers' road with it.
  void OnLane(int points, int at) {
    lane = Lane(points);
    data->SetIntityPath(lane);
    data->SetIndexInLisMoveAtCurrent(at);
  }
  GameObject* boss = nullptr;
  Enemy_BossDropSoldierPosThis_DropSolider* drop = nullptr;
  game::Enemy_Data_InObj* data = nullptr;
  std::shared_ptr<game::IntityPath> lane;
};

TEST_F(DroppingBossTest, NeverDropsWithinTheLastPoints) {
  OnLane(7000, 200);
  drop->Appear();
  Frames(49 * 60);
  EXPECT_TRUE(Extras().empty());
  // An unchanged speed shows that the boss did not even stop for a drop.
  EXPECT_EQ(data->GetSpeedMove(), data->speedMoveDefault);
}

TEST_F(DroppingBossTest, DropsAtItsPointAfterStandingFor1_8Seconds) {
  OnLane(20000, 300);
  // Attempts until one drops (four in ten).
  for (int i = 0; i < 100 && data->GetSpeedMove() != 0; ++i) drop->BossDropSoldierPosThis();
  ASSERT_EQ(data->GetSpeedMove(), 0);
  data->SetIndexInLisMoveAtCurrent(999);
  // 1.8 s is 88.2 frames, so nothing may be out after 87 and the first soldier must be there after
  // 90.
  Frames(87);
  EXPECT_TRUE(Extras().empty());
  Frames(3);
  ASSERT_EQ(Extras().size(), 1u);
  EXPECT_TRUE(Extras()[0] >= 112 && Extras()[0] <= 115);
  // Counts on from the 87 + 3 frames already stepped. The limit of 1000 ends the loop if the speed
  // never returns.
  int stood = 90;
  while (data->GetSpeedMove() == 0 && stood < 1000) {
    Frame();
    ++stood;
  }
  // 1.8 s plus four soldiers 0.5 s apart.
  EXPECT_NEAR(stood, 49 * 3.8, 3);
  EXPECT_EQ(Extras().size(), 4u);
  for (const auto& e : game::CheckLisEnemy::lisEnemyOn) {
    if (!e || e.Get() == boss) continue;
    auto* d = e->GetComponent<game::Enemy_Data_InObj>();
    // A lane of the boss's road, from the point where it stopped.
    ASSERT_TRUE(d->GetIntityPath());
    EXPECT_EQ(d->GetIntityPath()->typeRoadDraw, lane->typeRoadDraw);
    EXPECT_EQ(d->GetIntityPath()->indexRoad, lane->indexRoad);
    EXPECT_GE(d->GetIndexInLisMoveAtCurrent(), 300);
  }
}

TEST_F(DroppingBossTest, AStandingBossStartsNoSecondDrop) {
  // The sound service has to exist and run a frame before a clip can be heard.
  game::SceneKit::BuildSoundService();
  Frame();
  drop->arrClipGun = {engine::AudioClip::Create("DropCall", 1.0f)};
  OnLane(20000, 300);
  // Speed 0 marks the boss as standing, so all fifty attempts must be turned away.
  data->SetSpeedMove(0);
  for (int i = 0; i < 50; ++i) drop->BossDropSoldierPosThis();
  // Every attempt sounds, standing or not.
  EXPECT_GT(ClipsSounding(drop->arrClipGun[0]), 0);
  Frames(49 * 5);
  EXPECT_TRUE(Extras().empty());
  EXPECT_EQ(data->GetSpeedMove(), 0) << "no drop ended to set the speed back";
}

TEST_F(DroppingBossTest, AWholeMaximumOfZeroDropsNothing) {
  OnLane(20000, 300);
  // The maximum counts in whole seconds, so 0.5 becomes 0 and no drop may start in a minute of
  // play.
  drop->timeMaxDropEnemy = 0.5f;
  drop->Appear();
  Frames(49 * 60);
  EXPECT_TRUE(Extras().empty());
}

}  // namespace

namespace {

// Editor values that cannot work are named once, when the component starts.
class SpawnerLoadCheckTest : public SpawnersTest {
 protected:
  void SetUp() override {
    SpawnersTest::SetUp();
    listener = engine::Log::AddListener(
        [this](const std::string& m, const std::string&, engine::LogKind) { lines.push_back(m); });
  }
  void TearDown() override {
    // The listener captures this fixture, so it is removed before the rest is torn down; a later
    // log line would otherwise reach a destroyed object.
    engine::Log::RemoveListener(listener);
    SpawnersTest::TearDown();
  }
  // Counts the log lines that contain the given text, so a test can tell one message from a
  // repeated one.
  int Lines(const std::string& part) const {
    int n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  int listener = 0;
  std::vector<std::string> lines;
};

TEST_F(SpawnerLoadCheckTest, DropMaximumAndSoldierKindsOutsideTheTable) {
  GameObject* obj = GameObject::Create("Dropper");
  auto* drop = obj->AddComponent<Enemy_BossDropSoldierPosThis_DropSolider>();
  drop->timeMaxDropEnemy = 7000;
  // The upper end is exclusive, so this asks for land kinds 28 to 30 while the table ends at 29.
  // The sea range below asks for 7 to 9 while the table ends at 8.
  drop->indexSoliderMinMax = {28, 31};
  GameObject* obj2 = GameObject::Create("Caller");
  auto* call = obj2->AddComponent<game::Enemy_Boss_CallSoldierRandom>();
  call->typeCallEnemyAppear = game::TypeGetPointToAppearEnemy::pointInRoadSea;
  call->indexSoliderMinMax = {7, 10};
  // The values are set before the first frame because the check runs when the component starts.
  // The further frames would reveal a message that repeats.
  Frames(3);
  EXPECT_EQ(Lines("timeMaxDropEnemy"), 1);
  EXPECT_EQ(Lines("Dropper: soldier kinds"), 1);
  EXPECT_EQ(Lines("Caller: soldier kinds 7 to 10"), 1);
}

}  // namespace
