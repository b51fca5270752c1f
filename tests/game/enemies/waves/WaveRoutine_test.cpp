/*
 * Runs the spawner's wave routine against game time and checks what it sends and when. A start
 * waits 2.5 s; each wave is then announced after 2.68 s and shows its entries and sends its first
 * unit 3.69 s later. Test units and the new-wave callback write to file-level records, which the
 * tests compare with the expected times. The gate, the first-tower flag and the list of live
 * enemies are shared state through which a test holds or releases the routine. The last fixture
 * checks how the battle controller starts the spawner and waits for it before a win.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/Sub_InforEnemy.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/interfaces/IAppearEnemy.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/enemies/carriers/Enemy_SeaDropSoldier_DropSoldier.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/enemies/waves/DataEnemySetUp.h"
#include "game/enemies/waves/ScriptableMapMorvane3.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"

using engine::Engine;
using engine::GameObject;
using game::CallEnemyAppear;
using game::LisParaInWave;
using game::ParameterSortEnemy;
using game::ScriptableMapMorvane3;
using game::Sub_GamePlay;
using game::TypeTerrain;

namespace {

// One record per appearance. Times are game time, so a changed time scale does not alter the
// expected gaps.
struct Spawn {
  std::string name;
  double time;
  int indexPos;
};
// The records live at file level because units are built by templates and have no access to the
// fixture. Set-up clears them for each test.
std::vector<Spawn> spawns;

struct Announce {
  int wave;
  int tournament;
  double time;
};
std::vector<Announce> announces;
// Units join the battle's live list when they appear.
bool listLive = false;

class RoutineUnit : public engine::Behaviour, public game::IAppearEnemy, public game::IGetTypeTerrain {
 public:
  TypeTerrain terrain;
  void AppearEnemy(int indexPosInLisToMove, std::shared_ptr<game::IntityPath>, bool) override {
    spawns.push_back({gameObject->Name(), engine::Time::GameTimeAsDouble(), indexPosInLisToMove});
    gameObject->SetActive(true);
    // Units stay out of the live list unless a test asks for it. Otherwise the first unit sent
    // would keep the next wave waiting, since nothing here kills it.
    if (listLive) game::CheckLisEnemy::lisEnemyOn.emplace_back(gameObject);
  }
  TypeTerrain GetTypeTerrain() override { return terrain; }
};

// The player keeps the gate open.
class GateOpener : public engine::Behaviour {
 public:
  // The flag is set anew each frame because every wave closes the gate when it shows its entries;
  // opening it once would serve one wave only.
  void Update() override {
    if (game::Sub_DirectionEnemyMove* gate = game::Sub_DirectionEnemyMove::instan.Get())
      gate->isOkNextWaveAppearEnemy = true;
  }
};

// Frames are 1/49 s: a step lands up to a frame late and each test of a hold takes one.
constexpr double kSlack = 6.0 / 49.0;

class WaveRoutineTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    spawns.clear();
    announces.clear();
    listLive = false;
    game::CheckLisEnemy::lisEnemyOn.clear();
    CallEnemyAppear::isCallEnemyFinish = false;
    // The tower already stands by default, which leaves the gate as the only hold on units.
    Sub_GamePlay::isAppearCannoned = true;
    // The callback looks the spawner up at the time of the call and records -1 if there is none.
    // It is static, so tear-down has to clear it.
    Sub_GamePlay::acWhenNewWave = [] {
      const CallEnemyAppear* s = CallEnemyAppear::instan.Get();
      announces.push_back(
          {Sub_GamePlay::GetWaveCurrent(), s ? s->currentWaveTournament : -1, engine::Time::GameTimeAsDouble()});
    };
    for (int i = 0; i < 3; ++i) Register("Test/Land" + std::to_string(i), {true, false, false});
    for (int i = 0; i < 4; ++i) Register("Test/Sea" + std::to_string(i), {false, true, false});
    Register("Test/Fly0", {false, false, true});

    GameObject* kit = GameObject::Create("Battle");
    gate = kit->AddComponent<game::Sub_DirectionEnemyMove>();
    kit->AddComponent<game::CreatDataMorvane3::DataEnemySetUp>();
    strip = kit->AddComponent<game::Sub_InforEnemy>();
    controller = kit->AddComponent<game::DataController>();
    spawner = Spawner();
    Frame();
  }
  void TearDown() override {
    Sub_GamePlay::acWhenNewWave = nullptr;
    Sub_GamePlay::isAppearCannoned = false;
    game::CheckLisEnemy::lisEnemyOn.clear();
    TestWorld::TearDown();
  }
  static void Register(const std::string& path, TypeTerrain t) {
    Engine::RegisterTemplate(path, [t](GameObject& root) { root.AddComponent<RoutineUnit>()->terrain = t; });
  }
  static CallEnemyAppear* Spawner() {
    GameObject* obj = GameObject::Create("CallEnemyAppear");
    obj->SetActive(false);
    auto* s = obj->AddComponent<CallEnemyAppear>();
    // Kinds are numbered by position, so ids 111 to 113 use the three land paths and 224 needs the
    // fourth sea path.
    s->lisPrefabEnemys.lisPrefabEnemyLand = {"Test/Land0", "Test/Land1", "Test/Land2"};
    s->lisPrefabEnemys.lisPrefabEnemySea = {"Test/Sea0", "Test/Sea1", "Test/Sea2", "Test/Sea3"};
    s->lisPrefabEnemys.lisPrefabEnemyFly = {"Test/Fly0"};
    obj->SetActive(true);
    return s;
  }
  static std::shared_ptr<ScriptableMapMorvane3> List(std::vector<std::vector<ParameterSortEnemy>> waves) {
    auto list = std::make_shared<ScriptableMapMorvane3>();
    for (auto& w : waves) list->lisWave.push_back(LisParaInWave{std::move(w)});
    return list;
  }
  // Steps frames until this much game time has passed (bounded, should the time stand still).
  void Seconds(double s) {
    // The end is set in game time, so at a time scale of 2 the same wait takes about half as many
    // frames.
    const double end = engine::Time::GameTimeAsDouble() + s;
    for (int n = 0; n < 1000000 && engine::Time::GameTimeAsDouble() < end; ++n) Frame();
  }
  // The gaps between consecutive spawns.
  static std::vector<double> Gaps() {
    // Starting from the second record gives one gap fewer than there are spawns, and no gap at all
    // for an empty or single record.
    std::vector<double> out;
    for (size_t i = 1; i < spawns.size(); ++i) out.push_back(spawns[i].time - spawns[i - 1].time);
    return out;
  }
  static void ExpectGaps(const std::vector<double>& expected) {
    const std::vector<double> gaps = Gaps();
    // The sizes must agree before the loop reads both lists by the same index.
    ASSERT_EQ(gaps.size(), expected.size());
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], kSlack) << "gap " << i;
  }

  game::Sub_DirectionEnemyMove* gate = nullptr;
  game::Sub_InforEnemy* strip = nullptr;
  game::DataController* controller = nullptr;
  CallEnemyAppear* spawner = nullptr;
};

TEST_F(WaveRoutineTest, CampaignWaitsAnnouncesAndSpacesTheUnits) {
  gate->gameObject->AddComponent<GateOpener>();
  engine::Time::SetTimeScale(2.0f);
  const double start = engine::Time::GameTimeAsDouble();
  // A land entry, then id 113 (4 units, spacing 2, pause 5), one of spacing 4, a sea 224.
  spawner->AppearEnemyAuto(
      List({{{111, 2, 1.0f, 9.0f}, {113, 4, 2.0f, 5.0f}, {112, 2, 4.0f, 0.0f}, {224, 2, 1.0f, 0.0f}}}));
  EXPECT_FALSE(CallEnemyAppear::isCallEnemyFinish);
  // The countdown stands at its full 8 as soon as the routine starts and has reached 0 by the time
  // the first wave is due.
  EXPECT_EQ(spawner->countTimeNextWave, 8);
  // Stops 0.1 s before the announcement, so the next 0.2 s step crosses it and pins the moment
  // from both sides.
  Seconds(2.5 + 2.68 - 0.1);
  // The first wave sets the time scale back to 1.
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(spawner->countTimeNextWave, 0);
  EXPECT_TRUE(announces.empty());
  Seconds(0.2);
  ASSERT_EQ(announces.size(), 1u);
  EXPECT_NEAR(announces[0].time - start, 2.5 + 2.68, kSlack);
  EXPECT_TRUE(strip->lisEnemyInWave.empty());
  Seconds(3.69);
  ASSERT_EQ(strip->lisEnemyInWave.size(), 4u);
  ASSERT_FALSE(spawns.empty());
  // The first unit comes at once, the entry's own pause is ignored.
  EXPECT_NEAR(spawns[0].time - start, 2.5 + 2.68 + 3.69, kSlack);
  Seconds(60);
  // 2 + 4 + 2 + 2 units leave nine gaps. The first 113 waits its pause of 5 plus 1.5 x 2 = 3. The
  // first 112 would wait 1.5 x 4 = 6 but is capped at 4, while the second waits the full 6. The
  // first 224 is capped from 4.9 to 4, and the second takes the table's 4.9, not 1.5 times the
  // entry's spacing of 1.
  ASSERT_EQ(spawns.size(), 10u);
  const std::vector<std::string> names = {"Land0", "Land0", "Land2", "Land2", "Land2",
                                          "Land2", "Land1", "Land1", "Sea3",  "Sea3"};
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_NE(spawns[i].name.find(names[i]), std::string::npos) << i;
    EXPECT_EQ(spawns[i].indexPos, 0);
  }
  // Each unit is followed by 0.05 s; 1.5 x spacing, the 4 s cap on a later entry's first
  // unit, the sea table's 4.9 s for 224.
  ExpectGaps({0.05 + 1.5, 0.05 + 5 + 3, 0.05 + 3, 0.05 + 3, 0.05 + 3, 0.05 + 4, 0.05 + 6, 0.05 + 4, 0.05 + 4.9});
  EXPECT_TRUE(CallEnemyAppear::isCallEnemyFinish);
}

TEST_F(WaveRoutineTest, EachUnitHoldsUntilATowerStandsAndTheGateOpens) {
  Sub_GamePlay::isAppearCannoned = false;
  gate->isOkNextWaveAppearEnemy = true;
  spawner->AppearEnemyAuto(List({{{111, 3, 1.0f, 0.0f}}}));
  Seconds(2.5 + 2.68 + 3.69 + 0.1);
  // The wave closes the gate once its entries are shown.
  EXPECT_FALSE(gate->isOkNextWaveAppearEnemy);
  // The first unit comes although no tower stands and the gate is closed, because the hold is
  // tested after a unit and not before it.
  ASSERT_EQ(spawns.size(), 1u);
  Seconds(10);
  EXPECT_EQ(spawns.size(), 1u);
  Sub_GamePlay::isAppearCannoned = true;
  Seconds(10);
  // A tower alone does not release the next unit, because the wave has closed the gate in the
  // meantime.
  EXPECT_EQ(spawns.size(), 1u);
  gate->isOkNextWaveAppearEnemy = true;
  // The spacing of 1.5 s starts only when the hold ends; the time spent waiting is not counted
  // towards it.
  Seconds(1.5 + 0.05 + 0.1);
  EXPECT_EQ(spawns.size(), 2u);
  // The hold follows the last unit too: the waves are not reported sent before it passes.
  gate->isOkNextWaveAppearEnemy = false;
  // The gate closes just after the second unit has passed its hold, so the third still comes after
  // its spacing. The third unit then meets the closed gate.
  Seconds(5);
  EXPECT_EQ(spawns.size(), 3u);
  EXPECT_FALSE(CallEnemyAppear::isCallEnemyFinish);
  gate->isOkNextWaveAppearEnemy = true;
  Seconds(0.2);
  EXPECT_TRUE(CallEnemyAppear::isCallEnemyFinish);
}

TEST_F(WaveRoutineTest, TheNextWaveWaitsForTheBattleToEmptyOrHoldOnlyBoats) {
  gate->gameObject->AddComponent<GateOpener>();
  spawner->AppearEnemyAuto(List({{{111, 1, 1.0f, 0.0f}}, {{112, 1, 1.0f, 0.0f}}}));
  // Set after the start but well before the first unit is due, so both units of this test join the
  // live list.
  listLive = true;
  Seconds(2.5 + 2.68 + 3.69 + 0.2);
  ASSERT_EQ(spawns.size(), 1u);
  Seconds(20);
  EXPECT_EQ(announces.size(), 1u);
  // The unit sent is still listed as alive, so 20 s later the routine has not moved on from wave
  // 0.
  EXPECT_EQ(spawner->waveCurrent, 0);
  // Boats waiting at the end of their roads do not hold the next wave.
  game::CheckLisEnemy::lisEnemyOn.clear();
  // Five boats are the most that still let the next wave come.
  for (int i = 0; i < 5; ++i) {
    GameObject* boat = GameObject::Create("Boat");
    boat->AddComponent<game::EnemySeaDropSoldier::Enemy_SeaDropSoldier_DropSoldier>();
    game::CheckLisEnemy::lisEnemyOn.emplace_back(boat);
  }
  Seconds(0.1);
  EXPECT_EQ(spawner->waveCurrent, 1);
  // A later wave has no 2.5 s wait in front; it runs through the 2.68 s and 3.69 s steps only.
  Seconds(2.68 + 3.69 + 0.2);
  ASSERT_EQ(announces.size(), 2u);
  EXPECT_EQ(announces[1].wave, 1);
  ASSERT_EQ(spawns.size(), 2u);
  EXPECT_NE(spawns[1].name.find("Land1"), std::string::npos);
  // The boats and the second unit are still listed. The routine reports the waves as sent once the
  // last unit has passed its hold, and does not wait for the battle to empty.
  EXPECT_TRUE(CallEnemyAppear::isCallEnemyFinish);
}

TEST_F(WaveRoutineTest, TournamentRepeatsTheListAndCountsItsWaves) {
  controller->modePlay = game::ModePlay::TOURNAMENT;
  gate->gameObject->AddComponent<GateOpener>();
  // Only the middle wave has an entry. Empty waves are still announced and take their usual time,
  // so seven of them fit into the period below.
  spawner->AppearEnemyAuto(List({{}, {{111, 1, 1.0f, 0.0f}}, {}}));
  Seconds(2.5 + 7 * (2.68 + 3.69) + 1.0);
  ASSERT_GE(announces.size(), 7u);
  const int waves[] = {0, 1, 2, 0, 1, 2, 0};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(announces[static_cast<size_t>(i)].wave, waves[i]) << i;
    EXPECT_EQ(announces[static_cast<size_t>(i)].tournament, i) << i;
  }
  // The wave with the unit is played at counts 1 and 4, the two passes that reach it within seven
  // waves.
  EXPECT_EQ(spawns.size(), 2u);
  EXPECT_FALSE(CallEnemyAppear::isCallEnemyFinish);
}

TEST_F(WaveRoutineTest, TournamentEndsAfterAThousandWavesWhateverTheStart) {
  controller->modePlay = game::ModePlay::TOURNAMENT;
  // The start counts towards the thousand: 1000 - 997 leaves three waves. The tournament counter
  // itself still begins at 0 and ends at 3.
  spawner->waveStart = 997;
  spawner->AppearEnemyAuto(List({{}, {}}));
  Seconds(2.5 + 3 * (2.68 + 3.69) + 0.5);
  ASSERT_EQ(announces.size(), 3u);
  // The list index starts from 0 however far the battle goes.
  EXPECT_EQ(announces[0].wave, 0);
  EXPECT_EQ(announces[1].wave, 1);
  EXPECT_EQ(announces[2].wave, 0);
  EXPECT_EQ(spawner->currentWaveTournament, 3);
  EXPECT_TRUE(CallEnemyAppear::isCallEnemyFinish);
}

TEST_F(WaveRoutineTest, ListsWithNothingToSendFinishAfterTheFirstWait) {
  struct Case {
    int waves, waveStart;
  };
  // The two cases are an empty campaign list and a start equal to the number of waves, so neither
  // has a wave left to play.
  for (const Case c : {Case{0, 0}, Case{2, 2}}) {
    // Set to true first, so that the check after the start proves that the start clears it.
    CallEnemyAppear::isCallEnemyFinish = true;
    spawner->waveStart = c.waveStart;
    spawner->AppearEnemyAuto(List(std::vector<std::vector<ParameterSortEnemy>>(static_cast<size_t>(c.waves))));
    EXPECT_FALSE(CallEnemyAppear::isCallEnemyFinish);
    Seconds(2.4);
    EXPECT_FALSE(CallEnemyAppear::isCallEnemyFinish);
    Seconds(0.2);
    EXPECT_TRUE(CallEnemyAppear::isCallEnemyFinish) << c.waves;
    EXPECT_TRUE(announces.empty());
  }
}

TEST_F(WaveRoutineTest, AMissingListOrAnEmptyTournamentListIsNeverReportedSent) {
  struct Case {
    bool tournament, hasList;
    const char* mode;
  };
  // A campaign is refused only without a list, since an empty one finishes normally. A tournament
  // is also refused with an empty list, because there is nothing to repeat.
  for (const Case c :
       {Case{false, false, "campaign"}, Case{true, false, "tournament"}, Case{true, true, "tournament"}}) {
    controller->modePlay = c.tournament ? game::ModePlay::TOURNAMENT : game::ModePlay::CAMPAIGN;
    CallEnemyAppear::isCallEnemyFinish = true;
    std::vector<std::string> lines;
    const int id = engine::Log::AddListener(
        [&lines](const std::string& m, const std::string&, engine::LogKind) { lines.push_back(m); });
    spawner->AppearEnemyAuto(c.hasList ? List({}) : nullptr);
    // The message is logged within the call itself, so the listener can go at once, before its
    // vector does.
    engine::Log::RemoveListener(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("map"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.mode), std::string::npos) << lines[0];
    Seconds(30);
    EXPECT_FALSE(CallEnemyAppear::isCallEnemyFinish);
    EXPECT_TRUE(announces.empty());
    EXPECT_TRUE(spawns.empty());
  }
}

TEST_F(WaveRoutineTest, AContinuedBattleStartsAtItsSavedWave) {
  gate->gameObject->AddComponent<GateOpener>();
  engine::Time::SetTimeScale(2.0f);
  spawner->waveStart = 3;
  spawner->AppearEnemyAuto(List({{}, {}, {}, {{113, 1, 1.0f, 0.0f}}, {}}));
  // Starting at index 3 of five waves leaves 3 and 4 to announce. The wait before the first of
  // them is the same as for a battle begun at wave 0.
  Seconds(2.5 + 2.68 + 0.1);
  ASSERT_EQ(announces.size(), 1u);
  EXPECT_EQ(announces[0].wave, 3);
  // Only wave 0 sets the time scale back to 1, so a continued battle keeps the speed it was given.
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
  Seconds(20);
  ASSERT_EQ(announces.size(), 2u);
  EXPECT_EQ(announces[1].wave, 4);
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_NE(spawns[0].name.find("Land2"), std::string::npos);
  EXPECT_TRUE(CallEnemyAppear::isCallEnemyFinish);
}

TEST_F(WaveRoutineTest, ANewStartStopsTheRunningRoutine) {
  spawner->AppearEnemyAuto(List({{}}));
  Seconds(2.0);
  spawner->AppearEnemyAuto(List({{}, {}}));
  Seconds(2.5 + 2.68 + 0.1);
  // Had the first routine gone on, it would have announced its wave 3.18 s after the second start,
  // and there would be two records by now.
  ASSERT_EQ(announces.size(), 1u);
  Seconds(10);
  EXPECT_EQ(announces.size(), 2u);
  EXPECT_EQ(spawner->waveMax, 2);
}

TEST_F(WaveRoutineTest, ExtraSpawnsTakeTheirTerrainFromTheId) {
  struct Case {
    int id;
    const char* name;
  };
  for (const Case c : {Case{331, "Fly0"}, Case{222, "Sea1"}, Case{112, "Land1"}}) {
    spawns.clear();
    spawner->CallNewEnemyWhenPlaying(c.id, 4, nullptr, true);
    // The unit appears within the call, without a frame or any wave timing, and the gate is not
    // asked.
    ASSERT_EQ(spawns.size(), 1u) << c.id;
    EXPECT_NE(spawns[0].name.find(c.name), std::string::npos) << c.id;
    EXPECT_EQ(spawns[0].indexPos, 4);
  }
  // Each extra unit is also reported to the strip, in the order of the calls.
  EXPECT_EQ(strip->lisEnemyAdded, (std::vector<int>{331, 222, 112}));
}

TEST_F(WaveRoutineTest, TheAccessPointReachesTheSpawner) {
  Sub_GamePlay::SetWaveStart(2);
  EXPECT_EQ(spawner->waveStart, 2);
  // No routine has started yet, so this is the countdown's initial value.
  EXPECT_EQ(Sub_GamePlay::GetTimeCountNextWave(), 8);
  EXPECT_TRUE(Sub_GamePlay::IsOkNextWave());
  Sub_GamePlay::CallNewEnemyAppearWhenPlaying(331, 2, nullptr, false);
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_EQ(spawns[0].indexPos, 2);
  spawner->AppearEnemyAuto(List({{}, {}, {}}));
  // Just past the first wait of 2.5 s: the countdown is at 0 and the current wave is the saved
  // start, before any announcement.
  Seconds(2.6);
  EXPECT_EQ(Sub_GamePlay::GetTimeCountNextWave(), 0);
  EXPECT_EQ(Sub_GamePlay::GetWaveCurrent(), 2);
}

}  // namespace

namespace {

class WaveHandOffTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    game::EndGame::isEndGame = false;
    game::LoadSceneStart::OkFirstInstallApp();
    // The map is chosen and its data loaded before the controller is created, so that the
    // controller finds the wave list it later hands to the spawner.
    game::Data_MapExpStar::SetMapCurrent(1);
    game::Sub_DataMapPlay::SetDataMapPlay(1);
    GameObject* obj = GameObject::Create("CallEnemyAppear");
    spawner = obj->AddComponent<CallEnemyAppear>();
    control = GameObject::Create("ControlGamePlay")->AddComponent<game::ControlGamePlay>();
    Frame();
  }
  void TearDown() override {
    game::EndGame::isEndGame = false;
    // Both flags are static and would otherwise carry the end of this battle into the next test.
    CallEnemyAppear::isCallEnemyFinish = false;
    GameWorld::TearDown();
  }
  CallEnemyAppear* spawner = nullptr;
  game::ControlGamePlay* control = nullptr;
};

TEST_F(WaveHandOffTest, TheControllerHandsTheListOverAfterFiveSecondsAndWinsOnlyOnceItIsSent) {
  ASSERT_TRUE(control->dataMapPLay && control->dataMapPLay->dataCallEnemy);
  // 4.9 x 49 gives 240 frames, and with the one from set-up this is still short of the 245 that
  // make 5 s. Ten more frames pass that mark.
  Frames(static_cast<int>(4.9 * 49));
  EXPECT_FALSE(spawner->corAppearEnemyIE.IsRunning());
  Frames(10);
  EXPECT_TRUE(spawner->corAppearEnemyIE.IsRunning());
  EXPECT_EQ(spawner->waveMax, control->waveMax);
  // Every wave announced and no enemy left is not yet a win while the spawner still sends.
  control->waveCurrent = control->waveMax;
  // The first call finds the spawner still sending and leaves no win pending. The same call made
  // again, with the flag as the only change, does.
  control->WhenAllEnemyDie();
  EXPECT_FALSE(control->IsWinPending());
  CallEnemyAppear::isCallEnemyFinish = true;
  control->WhenAllEnemyDie();
  EXPECT_TRUE(control->IsWinPending());
}

}  // namespace
