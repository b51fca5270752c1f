#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedBattle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/enemies/turrets/EnemyCannonAttacked.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/enemies/waves/ScriptableMapMorvane3.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/FixtureMaps.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace {

// One battle the suite plays to its end, and what it shows of the game's kinds.
struct Covered {
  const char* battle;
  int map;
  int difficulty;
  const char* script;
  std::set<int> enemies;
  std::set<int> towers;
  // The permanent level of every tower kind the player owns.
  int towerLevel = 0;
  // The battle bar's item slots.
  std::vector<int> itemSlots = {};
  std::set<int> items = {};
  // Continued from this wave index, as a saved battle is; -1 from the start.
  int waveStart = -1;
};

// The index of the first wave of the map's campaign list that brings the kind.
int WaveOf(int map, int kind) {
  auto list = game::ScriptableMapMorvane3::Load("DataO_CallEnemy/MapNormal/Map" + std::to_string(map));
  if (!list) return -1;
  for (size_t w = 0; w < list->lisWave.size(); ++w)
    for (const auto& e : list->lisWave[w].lisParaEnemyInWave)
      if (e.enemyID == kind) return static_cast<int>(w);
  return -1;
}

class CoverageTest : public ShippedBattle {
 protected:
  // Plays the battle to its end, noting every enemy kind that walked and every tower kind
  // that stood.
  void Play(Covered& c) {
    game::BattleDriver::BattleSetup setup = OwnedSetup(c.map, c.difficulty, 3);
    for (auto& [kind, level] : setup.towerLevels) level = c.towerLevel;
    setup.itemSlots = c.itemSlots;
    setup.zulon = 1000;
    Begin(setup, c.script);
    if (c.waveStart >= 0) game::Sub_GamePlay::SetWaveStart(c.waveStart);
    while (!Driver().Ended() && Driver().GameSeconds() < 2400.0) {
      Driver().Step();
      if (Driver().Frames() % 5 != 0) continue;
      if (game::CallEnemyAppear* spawner = game::CallEnemyAppear::instan.Get())
        for (const auto& h : spawner->GetLisEnemyOn(game::TypeTerrain(true, true, true)))
          if (const engine::GameObject* e = h.Get(); e && e->ActiveInHierarchy())
            if (const auto* data = e->GetComponent<game::Enemy_Data_InObj>()) c.enemies.insert(data->indexEnemyGetData);
      // The turrets and the map-30 boss stand in the scene instead of walking from the
      // spawner; they count once they can be hit. They stand long, so a look a second does.
      if (Driver().Frames() % 60 == 0)
        for (const engine::GameObject* e : engine::Engine::FindGameObjectsWithTag("Enemy"))
          if (const auto* body = e->GetComponent<game::EnemyCannonAttacked>(); body && body->isAppear)
            if (const auto* data = e->GetComponent<game::Enemy_Data_InObj>()) c.enemies.insert(data->indexEnemyGetData);
      for (const auto& h : Driver().Towers())
        if (const engine::GameObject* t = h.Get(); t && t->ActiveInHierarchy())
          if (const auto* data = t->GetComponent<game::Cannon::Cannon_Data_InObj>())
            c.towers.insert(data->indexCannonToGetData);
    }
    c.items.insert(Driver().ItemsUsed().begin(), Driver().ItemsUsed().end());
  }
};

std::string List(const std::set<int>& kinds) {
  std::ostringstream out;
  for (int k : kinds) out << ' ' << k;
  return out.str();
}

// Which played battle shows which enemy kind, tower kind and battle item. Every one of them
// is in one of them.
TEST_F(CoverageTest, EveryKindIsInAPlayedBattle) {
  game::FixtureMaps::RegisterFixtureMaps();
  std::vector<Covered> battles = {
      {"map 1 won", 1, 1, "map1_won.txt", {}, {}},
      {"map 2 won", 2, 1, "map2_won.txt", {}, {}},
      {"map 3 held", 3, 1, "map3_held.txt", {}, {}},
      {"map 4 held", 4, 1, "map4_held.txt", {}, {}},
      {"map 5 held", 5, 1, "map5_held.txt", {}, {}},
      // The boss maps from the waves their bosses come on: map 30's stays from wave index 10.
      {"boss map 30", 30, 1, "fixture_held.txt", {}, {}, 0, {}, {}, 10},
      {"boss map 54", 54, 1, "fixture_held.txt", {}, {}},
      {"boss map 55", 55, 1, "fixture_held.txt", {}, {}, 0, {}, {}, WaveOf(55, 3310)},
      {"map 3 won", 3, 3, "map3_veryhard_won.txt", {}, {}, 4},
      {"map 5 won", 5, 1, "map5_won.txt", {}, {}, 4},
      {"map 4 won", 4, 1, "map4_won.txt", {}, {}, 4},
      {"map 1 with every item", 1, 1, "map1_items.txt", {}, {}, 0, {3, 4, 5}},
  };
  std::set<int> enemies, towers, items;
  std::string table;
  for (Covered& c : battles) {
    SCOPED_TRACE(c.battle);
    Play(c);
    if (HasFatalFailure()) return;
    enemies.insert(c.enemies.begin(), c.enemies.end());
    towers.insert(c.towers.begin(), c.towers.end());
    items.insert(c.items.begin(), c.items.end());
    table += std::string(c.battle) + ": enemies" + List(c.enemies) + "; towers" + List(c.towers) + "; items" +
             List(c.items) + "\n";
  }
  std::set<int> allEnemies, allTowers(game::TowerTemplates::Kinds().begin(), game::TowerTemplates::Kinds().end());
  for (const auto& role : game::EnemyTemplates::Roles()) allEnemies.insert(role.id);
  std::set<int> enemiesMissing, towersMissing;
  for (int k : allEnemies)
    if (!enemies.count(k)) enemiesMissing.insert(k);
  for (int k : allTowers)
    if (!towers.count(k)) towersMissing.insert(k);
  std::printf("%s", table.c_str());
  std::printf("enemy kinds in no played battle:%s\n", List(enemiesMissing).c_str());
  std::set<int> itemsMissing;
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 111, 112})
    if (!items.count(id)) itemsMissing.insert(id);
  EXPECT_EQ(List(towersMissing), "") << table;
  EXPECT_EQ(List(enemiesMissing), "") << table;
  EXPECT_EQ(List(itemsMissing), "") << table;
}

}  // namespace
