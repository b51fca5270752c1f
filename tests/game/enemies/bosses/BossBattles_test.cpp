#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "BattleWorld.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/enemies/bosses/EnemyBossMap30.h"
#include "game/enemies/bosses/Enemy_BossLazerRoket_Attack.h"
#include "game/enemies/bosses/Sub_EnemyLazerRoket.h"
#include "game/enemies/turrets/EnemyCannonAttacked.h"
#include "game/enemies/turrets/EnemyCannonControl.h"
#include "game/enemies/waves/ScriptableMapMorvane3.h"
#include "game/scenes/BossTemplates.h"
#include "game/scenes/FixtureMaps.h"

namespace {

using game::BattleDriver::BattleSetup;
using game::BattleDriver::PlayerScript;

// The test maps played headless from a player script with towers built, each until its
// boss is at work; the run is logged and a picture of the boss saved.
class BossBattlesTest : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    game::FixtureMaps::RegisterFixtureMaps();
  }
  void Start(int map, const std::string& script, int waveStart = -1, int towerLevel = -1) {
    std::string fault;
    BattleSetup setup;
    setup.map = map;
    setup.seed = 7;
    if (towerLevel >= 0)
      for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = towerLevel;
    ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
    if (waveStart >= 0) game::Sub_GamePlay::SetWaveStart(waveStart);
    auto parsed = PlayerScript::Parse(script, &fault);
    ASSERT_TRUE(parsed) << fault;
    ASSERT_TRUE(Driver().Accept(*parsed, &fault)) << fault;
  }
  // The campaign's first script for the map: lasers on every spot, upgraded as the money
  // comes (their permanent level 4).
  static std::string CampaignScript(int map) {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() /
                       ("../../campaignmaps/scripts/map" + std::to_string(map) + "_won.txt"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // The index of the first wave of the map's campaign list that brings the kind; 0 when none does.
  static int WaveOf(int map, int kind) {
    auto list = game::ScriptableMapMorvane3::Load("DataO_CallEnemy/MapNormal/Map" + std::to_string(map));
    if (!list) return 0;
    for (size_t w = 0; w < list->lisWave.size(); ++w)
      for (const auto& e : list->lisWave[w].lisParaEnemyInWave)
        if (e.enemyID == kind) return static_cast<int>(w);
    return 0;
  }
  // Steps until the condition holds, logging the wave and hearts every 10 s of game time.
  double RunUntil(const std::string& name, double limit, const std::function<bool()>& done) {
    double nextLog = Driver().GameSeconds() + 10;
    while (Driver().GameSeconds() < limit) {
      if (done()) {
        Log(name, "reached");
        return Driver().GameSeconds();
      }
      if (Driver().GameSeconds() >= nextLog) {
        Log(name, "running");
        nextLog += 10;
      }
      Driver().Step();
    }
    Log(name, "gave up");
    return -1;
  }
  void Log(const std::string& name, const std::string& what) {
    std::cout << "[" << name << "] " << what << " at " << static_cast<int>(Driver().GameSeconds()) << " s: wave index "
              << game::Sub_GamePlay::GetWaveCurrent() << ", hearts " << game::Sub_GamePlay::GetHeartStatic()
              << ", live enemies " << game::CheckLisEnemy::GetLisEnemyOn().size() << ", money "
              << Driver().Result().money << ", steps done " << Driver().Result().linesDone.size() << "\n";
  }
  static void Picture(const std::string& file) {
    const std::filesystem::path out = std::filesystem::current_path() / "boss_screenshots";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, (out / file).string()));
  }
  template <class T>
  static T* FindInScene(const std::string& name) {
    engine::GameObject* obj = engine::Engine::Find(name);
    return obj ? obj->GetComponent<T>() : nullptr;
  }
};

bool AllTurretsArmed(game::Enemy::EnemyBossMap30* boss) {
  for (const auto& line : boss->lisLineControl) {
    game::EnemyCannonControl* t = line->enemyCannonScript.Get();
    if (!t || !t->gameObject->ActiveInHierarchy() || !t->objCannon->ActiveSelf()) return false;
  }
  return true;
}

const char* const kScript30 =
    "at 0 build 1 on 2\n"
    "at 0 build 1 on 0\n"
    "at 1 build 1 on 1\n"
    "at 30 build 1 on 4\n"
    "at 6 wave every 2\n";

// Map 30: the boss shows itself at wave index 2 and raises its lines and turrets, hides,
// and from wave index 10 stays in view and can be hit.
TEST_F(BossBattlesTest, Map30ReachesEveryStageOfItsBoss) {
  const std::string won = CampaignScript(30);
  ASSERT_FALSE(won.empty());
  Start(30, won, -1, 4);
  auto* boss = FindInScene<game::Enemy::EnemyBossMap30>("EnemyBossMap30");
  ASSERT_NE(boss, nullptr) << "map 30 holds its boss";
  EXPECT_GT(RunUntil("map 30", 300, [&] { return boss->indexAppear == 1; }), 0);
  EXPECT_GT(RunUntil("map 30", 400, [&] { return AllTurretsArmed(boss); }), 0);
  Picture("map30_lines_and_turrets.png");
  EXPECT_GT(RunUntil("map 30", 1500, [&] { return boss->isCanAttacked; }), 0);
  EXPECT_TRUE(boss->GetComponent<engine::BoxCollider2D>()->Enabled());
  EXPECT_GT(RunUntil("map 30", 1600, [&] { return boss->transform->Find("Look")->gameObject->ActiveSelf(); }), 0);
  Picture("map30_boss_in_view.png");
}

// Map 30 continued from wave index 10: the boss comes for good on the first new wave.
TEST_F(BossBattlesTest, Map30ContinuedFromWaveTen) {
  Start(30, kScript30, 10);
  auto* boss = FindInScene<game::Enemy::EnemyBossMap30>("EnemyBossMap30");
  ASSERT_NE(boss, nullptr);
  EXPECT_GT(RunUntil("map 30 from wave 10", 120, [&] { return boss->isCanAttacked; }), 0);
  EXPECT_EQ(game::Sub_GamePlay::GetWaveCurrent(), 10);
  EXPECT_GT(RunUntil("map 30 from wave 10", 200, [&] { return AllTurretsArmed(boss); }), 0);
  Picture("map30_continued_boss_in_view.png");
}

// Map 54: the boss releases seeking bullets from 15 s on; a picture with bullets in flight.
TEST_F(BossBattlesTest, Map54ReleasesSeekingBullets) {
  Start(54,
        "at 0 build 1 on 3\n"
        "at 0 build 1 on 0\n"
        "at 6 wave every 4\n");
  ASSERT_NE(engine::Engine::Find("EnemyBoss54"), nullptr) << "map 54 holds its boss";
  std::set<int> released;
  auto inFlight = [&] {
    auto bullets = engine::Engine::FindGameObjectsWithTag(game::BossTemplates::kBullet54Tag);
    for (engine::GameObject* b : bullets) released.insert(b->InstanceId());
    return !bullets.empty();
  };
  // A bullet well away from the boss's launch points.
  auto farOut = [] {
    for (engine::GameObject* b : engine::Engine::FindGameObjectsWithTag(game::BossTemplates::kBullet54Tag))
      if (b->transform->Position().y < 2.5f) return true;
    return false;
  };
  const double first = RunUntil("map 54", 60, inFlight);
  EXPECT_GE(first, 15);
  EXPECT_LT(first, 16);
  EXPECT_GT(RunUntil("map 54", 90, [&] { return inFlight() && released.size() >= 3 && farOut(); }), 0);
  Picture("map54_bullets_in_flight.png");
}

// The map whose first wave brings the rocket and laser boss: it flies in with its parts and
// burns the towers in reach with its beams.
TEST_F(BossBattlesTest, Map55BringsTheRocketAndLaserBoss) {
  // Continued from the wave that brings it, as a player who saved the battle there would,
  // with the map's first script: the wave's fliers come before the boss.
  Start(55, CampaignScript(55), WaveOf(55, game::BossTemplates::kLazerRoketId), 4);
  game::Sub_EnemyLazerRoket* boss = nullptr;
  auto firing = [&] {
    for (const auto& e : game::CheckLisEnemy::GetLisEnemyOn()) {
      if (!e) continue;
      if (auto* b = e->GetComponent<game::Sub_EnemyLazerRoket>()) boss = b;
    }
    if (!boss || boss->transform->Position().x < -8) return false;
    for (const char* gun : {"LazerLeft", "LazerRight"}) {
      auto* g = boss->transform->Find(gun)->gameObject->GetComponent<game::Enemy::Enemy_BossLazerRoket_Attack>();
      if (g->objTarget && g->bullet.objBullet->ActiveSelf()) return true;
    }
    return false;
  };
  EXPECT_GT(RunUntil("map 55", 240, firing), 0);
  ASSERT_NE(boss, nullptr);
  int pieces = 0;
  for (const auto& e : game::CheckLisEnemy::GetLisEnemyOn()) {
    const engine::GameObject* o = e.Get();
    if (!o) continue;
    const bool part = (boss->sub_EnemyLeft && o == boss->sub_EnemyLeft->gameObject) ||
                      (boss->sub_EnemyRight && o == boss->sub_EnemyRight->gameObject);
    pieces += o == boss->gameObject || part ? 1 : 0;
  }
  EXPECT_EQ(pieces, 3) << "the body and its two parts";
  Picture("map55_rocket_laser_boss_beams.png");
}

}  // namespace
