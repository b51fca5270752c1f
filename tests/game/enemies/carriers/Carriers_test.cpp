/*
 * Checks how soldiers arrive by flying carrier and by boat, from the call that sends a carrier for
 * a wave down to the ids of the soldiers it lands. World() loads a map, the spawner and the two
 * senders; a test then drives a sender, or a single carrier, runs frames and reads the ids spawned
 * so far through Extras(). Carriers and soldiers land in that same list, so Count() picks out one
 * id. Waits are written as frames at 49 to the second, so 49 * 10 is ten seconds.
 */
#include <any>
#include <set>
#include <vector>

#include "EnemyWeaponWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battlefield/roads/PosCheckFlyToDropSoldier.h"
#include "game/enemies/carriers/CallEnemyFlyDropSoldierAppear.h"
#include "game/enemies/carriers/CallEnemySeaDropSoldierAppear.h"
#include "game/enemies/carriers/Enemy_FlyDropSoldier.h"
#include "game/enemies/carriers/Enemy_SeaDropSoldier_DropSoldier.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/utils/EventDispatcher.h"
#include "game/presentation/effects/pool/ReuseEfx.h"

using engine::GameObject;
using engine::Vector3;
using game::CallEnemyFlyDropSoldierAppear;
using game::CallEnemySeaDropSoldierAppear;
using game::TypeRoadDraw;

namespace {

// A carrier road over a land road with a drop point, boat pairs 2 and 4, and a sea drop
// road 3 without its land road.
constexpr const char* kCarrierMap = R"({
  "nameMap": "Fixture",
  "roads": {"lanes": [
    {"kind": "land", "points": [[-9, 0], [-2, 0], {"pos": [0, 0], "flags": ["drop"]}, [9, 0]]},
    {"kind": "flyDropSoldier", "points": [[-9, 2], [0, 0], [9, -2]]},
    {"kind": "seaDropSoldier2", "points": [[-9, 4], [-8.5, 4]]},
    {"kind": "landDropSoldier2", "points": [[-8, 3], [9, 3]]},
    {"kind": "seaDropSoldier4", "points": [[-9, -4], [-8.5, -4]]},
    {"kind": "landDropSoldier4", "points": [[-8, -3], [9, -3]]},
    {"kind": "seaDropSoldier3", "points": [[-9, 5], [-8.5, 5]]}
  ]},
  "spots": {"normal": [], "veryHard": []}
})";

// Sea road 2 has no land road 2 to go with it, and there is neither a carrier road nor a drop
// point, so both senders are left with nothing to serve.
constexpr const char* kNoPairMap = R"({
  "nameMap": "Fixture",
  "roads": {"lanes": [
    {"kind": "land", "points": [[-9, 0], [9, 0]]},
    {"kind": "seaDropSoldier2", "points": [[-9, 4], [-8.5, 4]]}
  ]},
  "spots": {"normal": [], "veryHard": []}
})";

class CarriersTest : public EnemyWeaponWorld {
 protected:
  void SetUp() override {
    EnemyWeaponWorld::SetUp();
    // The payload has to be exactly an int: std::any_cast throws on another type, so a changed
    // event payload fails here at once.
    game::Kp31::EventDispatcher::Instance()->RegisterListener(
        game::Kp31::EventID::EnemyDie, [this](const std::any& p) { scores.push_back(std::any_cast<int>(p)); });
  }
  // The map and the spawner come first because the senders depend on the roads, and the ids are
  // filled in before the first frame runs. That frame lets the senders start up, after which their
  // road lists and active state can be read.
  void World(const char* map = kCarrierMap) {
    // Entries at the start of a road wait for the first tower.
    game::Sub_GamePlay::isAppearCannoned = true;
    FixtureMap(map);
    Spawner();
    spawner = game::CallEnemyAppear::instan.Get();
    // A countdown above zero holds back the landing of soldiers, so it is cleared here; the test
    // of the first wave sets it again.
    spawner->countTimeNextWave = 0;
    GameObject* holder = GameObject::Create("Carriers");
    carriers = holder->AddComponent<CallEnemyFlyDropSoldierAppear>();
    carriers->lisIndexToGetDataFlyDropSoldier = {332};
    boats = GameObject::Create("Boats")->AddComponent<CallEnemySeaDropSoldierAppear>();
    boats->lisIndexToGetDataBoadDropSoldier = {223};
    // Two seconds before each boat, which the boat test counts on: the first is due 2 s after the
    // call and the second at 4 s.
    boats->timeOneBoadAppear = 2;
    Frame();
  }
  int Count(int id) const {
    int n = 0;
    for (int e : Extras()) n += e == id;
    return n;
  }
  game::CallEnemyAppear* spawner = nullptr;
  CallEnemyFlyDropSoldierAppear* carriers = nullptr;
  CallEnemySeaDropSoldierAppear* boats = nullptr;
  std::vector<int> scores;
};

// The count for a wave can vary from call to call, so 60 draws go into an ordered set whose first
// and last elements are the lowest and highest seen. Both bounds have to turn up among the draws:
// wave 9 must give 1 at least once and 2 at least once, while waves 6 and 8 must give 1 every
// time.
TEST_F(CarriersTest, CarriersPerWave) {
  struct Case {
    int wave;
    int low;
    int high;
  };
  for (Case c : {Case{0, 0, 0}, Case{5, 0, 0}, Case{6, 1, 1}, Case{8, 1, 1}, Case{9, 1, 2}, Case{12, 2, 3}}) {
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) seen.insert(CallEnemyFlyDropSoldierAppear::CountForWave(c.wave));
    EXPECT_EQ(*seen.begin(), c.low) << c.wave;
    EXPECT_EQ(*seen.rbegin(), c.high) << c.wave;
  }
}

// Wave 8 sends exactly one carrier, at once. Wave 12 sends two or three: its first makes the total
// 2, the second makes it 3 after ten seconds, and a third, if drawn, makes it 4 after twenty. That
// is why the last check accepts 3 or 4.
TEST_F(CarriersTest, AWaveSendsItsCarriersTenSecondsApart) {
  World();
  carriers->StartCallFlyDropSoldier(8);
  Frame();
  EXPECT_EQ(Count(332), 1);
  carriers->StartCallFlyDropSoldier(12);
  Frames(2);
  EXPECT_EQ(Count(332), 2);
  Frames(49 * 10);
  EXPECT_EQ(Count(332), 3);
  Frames(49 * 11);
  EXPECT_GE(Count(332), 3);
  EXPECT_LE(Count(332), 4);
}

// Wave 12 would send at least two carriers and wave 1 two boats, and 25 s outlasts the gaps
// between them, so an empty result comes from the empty id lists and not from a short wait.
TEST_F(CarriersTest, AnEmptyIdListSendsNoCarrier) {
  World();
  carriers->lisIndexToGetDataFlyDropSoldier.clear();
  boats->lisIndexToGetDataBoadDropSoldier.clear();
  carriers->StartCallFlyDropSoldier(12);
  boats->StartCallBoadDropSoldier(1);
  Frames(49 * 25);
  EXPECT_TRUE(Extras().empty());
}

TEST_F(CarriersTest, ACarrierHoveringOverADropPointDropsOnce) {
  World();
  // The map's drop point, taken out of its road when the lanes were sampled.
  GameObject* pointObj = engine::Engine::Find("PointDropSolider");
  ASSERT_NE(pointObj, nullptr);
  auto* point = pointObj->GetComponent<game::PosCheckFlyToDropSoldier>();
  ASSERT_GE(point->indexInLisToMove, 0);
  GameObject* carrier = ReadyEnemy(332, point->transform->Position());
  // The carrier's speed shows the state of the drop: zero while it hovers and back to its default
  // once the soldiers are out.
  auto* data = carrier->GetComponent<game::Enemy_Data_InObj>();
  Frame();
  EXPECT_EQ(data->GetSpeedMove(), 0);
  Frames(49 * 3);
  // Three land soldiers, once, and the carrier flies on.
  EXPECT_EQ(Extras().size(), 3u);
  for (int id : Extras()) EXPECT_TRUE(id >= 111 && id <= 113) << id;
  EXPECT_EQ(data->GetSpeedMove(), data->speedMoveDefault);
  // Out of the outer band and back over the point: a new drop.
  carrier->transform->SetPosition(point->transform->Position() + Vector3{point->radiusCheckFly * 0.95f, 0, 0});
  // The carrier must spend a frame out here to be noticed as gone; setting both positions within
  // one frame would look as if it had never left, and no second drop would follow.
  Frame();
  carrier->transform->SetPosition(point->transform->Position());
  Frames(49 * 3);
  EXPECT_EQ(Extras().size(), 6u);
}

// Road 3 lacks its land road, so only 2 and 4 are served. Wave 0 sends nothing, wave 1 sends one
// boat to each road, and a later wave only replaces boats reported as sunk: after road 4 is
// reported, wave 3 brings the total from 2 to 3.
TEST_F(CarriersTest, BoatsGoToEachCompletePairAfterWaveZero) {
  World();
  EXPECT_EQ(boats->lisIndexRoadSeaDropSoldier, (std::vector<int>{2, 4}));
  boats->StartCallBoadDropSoldier(0);
  Frames(49 * 5);
  EXPECT_EQ(Count(223), 0);
  boats->StartCallBoadDropSoldier(1);
  // 95 frames stop just short of two seconds, and the five after them pass it, which pins the
  // first boat to its delay.
  Frames(49 * 2 - 3);
  EXPECT_EQ(Count(223), 0);
  Frames(5);
  EXPECT_EQ(Count(223), 1);
  Frames(49 * 2);
  EXPECT_EQ(Count(223), 2);
  // A wave with no sunk boat sends none.
  boats->StartCallBoadDropSoldier(2);
  Frames(49 * 5);
  EXPECT_EQ(Count(223), 2);
  boats->BoardDropSoldierDie(TypeRoadDraw::seaDropSoldier4);
  boats->StartCallBoadDropSoldier(3);
  Frames(49 * 3);
  EXPECT_EQ(Count(223), 3);
}

// Both senders switch their own objects off, and the announcement of a new wave must not make them
// send anything.
TEST_F(CarriersTest, AMapWithoutACompletePairHasNoBoats) {
  World(kNoPairMap);
  EXPECT_FALSE(boats->gameObject->ActiveSelf());
  EXPECT_FALSE(carriers->gameObject->ActiveSelf());
  game::Sub_GamePlay::WhenNewWaveStatic(3);
  Frames(49 * 5);
  EXPECT_TRUE(Extras().empty());
}

// A boat lands kinds rising by one a turn from the wave's number, up to 15.
TEST_F(CarriersTest, BoatLandsRisingKindsInTurns) {
  World();
  struct Case {
    int wave;
    std::vector<int> first;
  };
  // An id is 11 followed by the kind, and the first kind is the wave's number plus one. Wave 0
  // starts at kind 1, so its turns give 111, 112, 113; wave 20 would start at 21 but is held at
  // 15, giving 1115 in every turn.
  for (Case c : {Case{0, {111, 112, 113}}, Case{20, {1115}}}) {
    spawner->waveCurrent = c.wave;
    // Empties the list behind Extras(), so that ids from the previous case are not read as this
    // boat's.
    infor->lisEnemyAdded.clear();
    GameObject* boat = ReadyEnemy(223);
    auto* landing = boat->GetComponent<game::EnemySeaDropSoldier::Enemy_SeaDropSoldier_DropSoldier>();
    landing->numberSoldierToCall = 2;
    landing->timeOneSoldierAppear = 0.1f;
    landing->timeTurnSoldierAppear = 1;
    landing->SeaDropSoldier(game::RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::seaDropSoldier2));
    Frames(49 * 4);
    std::vector<int> turns;
    // Folds each run of equal ids into one entry: 111, 111, 112, 112 becomes 111, 112. At the cap
    // all turns share one id and fold into a single entry, hence the one expected value for wave
    // 20.
    for (size_t i = 0; i < Extras().size(); ++i) {
      if (i == 0 || Extras()[i] != Extras()[i - 1]) turns.push_back(Extras()[i]);
    }
    // Checked before the resize, which would pad a shorter list with zeros.
    ASSERT_GE(turns.size(), c.first.size());
    turns.resize(c.first.size());
    EXPECT_EQ(turns, c.first) << c.wave;
    // Two soldiers a turn.
    EXPECT_EQ(Extras()[1], Extras()[0]);
    // Switched off so that it does not go on landing soldiers during the next case.
    boat->SetActive(false);
  }
}

// Wave 3 starts at kind 4. Six soldiers 0.05 s apart would all be ashore in well under a second,
// so a count of 1 or 2 after two seconds shows the limit for this kind overriding
// numberSoldierToCall. The 5 s turn keeps kind 115 out of the window.
TEST_F(CarriersTest, ATurnOfKind114HasOneOrTwoSoldiers) {
  World();
  spawner->waveCurrent = 3;
  GameObject* boat = ReadyEnemy(223);
  auto* landing = boat->GetComponent<game::EnemySeaDropSoldier::Enemy_SeaDropSoldier_DropSoldier>();
  landing->numberSoldierToCall = 6;
  landing->timeOneSoldierAppear = 0.05f;
  landing->timeTurnSoldierAppear = 5;
  landing->SeaDropSoldier(game::RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::seaDropSoldier2));
  Frames(49 * 2);
  EXPECT_GE(Count(114), 1);
  EXPECT_LE(Count(114), 2);
  EXPECT_EQ(Count(115), 0);
}

TEST_F(CarriersTest, ABoatWaitsForTheFirstWaveToBegin) {
  World();
  // Longer than the five seconds waited below, so even a running countdown could not reach zero by
  // itself.
  spawner->countTimeNextWave = 8;
  GameObject* boat = ReadyEnemy(223);
  boat->GetComponent<game::EnemySeaDropSoldier::Enemy_SeaDropSoldier_DropSoldier>()->SeaDropSoldier(
      game::RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::seaDropSoldier4));
  Frames(49 * 5);
  EXPECT_TRUE(Extras().empty());
  spawner->countTimeNextWave = 0;
  Frames(2);
  EXPECT_EQ(Extras(), std::vector<int>{111});
}

// Reaching the end of the road must cost no heart, unlike an escape. The first id is the boat
// itself and those after it are its soldiers; since the boat was not sunk, its road is not put up
// for a replacement.
TEST_F(CarriersTest, ASentBoatLandsAtTheEndOfItsRoadInsteadOfEscaping) {
  World();
  const int hearts = game::ControlGamePlay::heart;
  boats->CallNewEnemyBoadDropSoldier(2);
  Frames(49 * 20);
  EXPECT_EQ(game::ControlGamePlay::heart, hearts);
  EXPECT_GT(Extras().size(), 1u);
  EXPECT_EQ(Extras()[0], 223);
  EXPECT_TRUE(boats->lisIndexRoadDropSoldierNull.empty());
}

TEST_F(CarriersTest, ASunkBoatReportsItsRoadOnceAndIsCounted) {
  World();
  boats->CallNewEnemyBoadDropSoldier(4);
  Frames(3);
  GameObject* boat = nullptr;
  for (const auto& e : game::CheckLisEnemy::lisEnemyOn) {
    if (e && e->GetComponent<game::Enemy_SeaDropSoldier_Die>()) boat = e.Get();
  }
  ASSERT_NE(boat, nullptr);
  auto* data = boat->GetComponent<game::Enemy_Data_InObj>();
  auto* die = boat->GetComponent<game::Enemy_SeaDropSoldier_Die>();
  // A child of the boat, so that its death has a pooled effect to hand back.
  GameObject* efx = GameObject::Create("Heal");
  efx->AddComponent<game::ReuseEfx>();
  efx->transform->SetParent(boat->transform);
  // Killed twice on purpose: the second call must add neither another road entry nor another
  // score.
  die->Die(game::TypeEnemyDie::heartZero, data->GetMoneyWhenDie());
  die->Die(game::TypeEnemyDie::heartZero, data->GetMoneyWhenDie());
  EXPECT_EQ(boats->lisIndexRoadDropSoldierNull, std::vector<int>{4});
  // Its pooled heal effect went back to the pool.
  EXPECT_FALSE(efx->ActiveSelf());
  EXPECT_EQ(scores, std::vector<int>{data->GetMoneyWhenDie()});
  EXPECT_FALSE(boat->ActiveSelf());
}

}  // namespace

namespace {

// World() is not used because it fills the id lists. Each of the two senders must log one line
// containing "ids", and three frames are run to show that the line is not repeated every frame.
TEST_F(CarriersTest, EmptyCarrierAndBoatIdsAreNamedOnce) {
  std::vector<std::string> lines;
  // The listener writes to a local vector by reference, so it has to be removed before the test
  // returns.
  const int listener = engine::Log::AddListener(
      [&lines](const std::string& m, const std::string&, engine::LogKind) { lines.push_back(m); });
  FixtureMap(kCarrierMap);
  Spawner();
  GameObject::Create("Carriers")->AddComponent<CallEnemyFlyDropSoldierAppear>();
  GameObject::Create("Boats")->AddComponent<CallEnemySeaDropSoldierAppear>();
  Frames(3);
  engine::Log::RemoveListener(listener);
  int named = 0;
  for (const std::string& l : lines) named += l.find("ids") != std::string::npos;
  EXPECT_EQ(named, 2);
}

}  // namespace
