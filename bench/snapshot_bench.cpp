/*
 * Times saving a battle in two ways: through the store, with live towers and items registered on a
 * keeper that writes a wave's snapshot and reads it back, and as text alone, from a hand-filled
 * save struct. The first needs a store, an engine and a built battle before its timed loop starts;
 * the second uses none of them. Both work with 40 towers and 20 items, so their times can be set
 * side by side.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BenchStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/Settings.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Item_Data_InObj.h"
#include "game/heroes/Sub_Item.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/control/Sub_Cannon.h"

using engine::Engine;
using engine::GameObject;
using engine::Settings;
using engine::Vector3;

namespace {

// A battle of 40 towers of every kind and 20 items on the map, registered for the snapshot.
game::SaveScene* MakeBattle() {
  game::Data_MapExpStar::SetMapCurrent(2);
  game::Data_MoneyGame::SetMoney(1234);
  game::ControlGamePlay::heart = 17;
  game::TowerTemplates::RegisterTowerTemplates();
  // Registered before the item loop below, which instantiates by this path.
  Engine::RegisterTemplate("Bench/Item", [](GameObject& g) {
    g.AddComponent<game::Item_Data_InObj>()->indexToGetData = 111;
    g.AddComponent<game::Sub_Item>();
  });
  auto* keeper = GameObject::Create("SaveScene")->AddComponent<game::SaveScene>();
  const std::vector<int>& kinds = game::TowerTemplates::Kinds();
  for (int i = 0; i < 40; ++i) {
    const int kind = kinds[static_cast<size_t>(i) % kinds.size()];
    // Eight columns by five rows: the last tower, i = 39, is in column 7 of row 4, at x = -7.25 +
    // 14 = 6.75 and y = -3.6 + 7.2 = 3.6.
    GameObject* tower = Engine::Instantiate(game::TowerTemplates::PathOf(kind),
                                            Vector3(-7.25f + 2.0f * (i % 8), -3.6f + 1.8f * (i / 8), 5));
    // Levels cycle through 0 to 4; kind 106 is left at the level its template gives it.
    if (kind != 106) tower->GetComponent<game::Sub_Cannon>()->Setlevel(i % 5);
    keeper->AddCannon(tower);
  }
  for (int i = 0; i < 20; ++i)
    keeper->AddItem(Engine::Instantiate("Bench/Item", Vector3(-6.5f + 0.7f * i, 0.33f * (i % 3), 5)));
  return keeper;
}

// One wave's snapshot of the battle written to the store, then read back from it.
void BM_SnapshotWriteAndRead(benchmark::State& state) {
  // Declared before the engine, so it is destroyed after it.
  BenchStore store("td_snapshot_bench");
  Engine engine;
  game::SaveScene* keeper = MakeBattle();
  // One frame runs outside the timing; the loop itself steps none.
  engine.Step(Engine::kFrameSeconds);
  for (auto _ : state) {
    keeper->WhenNewWave();
    std::optional<game::IntityWaveSave> save = keeper->GetIntityWave(1);
    benchmark::DoNotOptimize(save);
    // The sizes must match the loop counts in MakeBattle, so change them together.
    if (!save || save->lisIntityCannon.size() != 40 || save->lisIntityItemSave.size() != 20) {
      state.SkipWithError("the snapshot did not hold the battle");
      break;
    }
  }
}
BENCHMARK(BM_SnapshotWriteAndRead)->Unit(benchmark::kMicrosecond);

// The text form alone: 40 towers and 20 items written and parsed.
void BM_SnapshotText(benchmark::State& state) {
  game::IntityWaveSave save;
  save.numberItemBoomFree = 2;
  save.numberItemFlyFree = 57;
  save.money = 1234;
  save.heartWave = 17;
  save.posHeroAppear = {-1.5f, 2.25f, 5};
  // Fields are filled by position, so their order must follow the struct. For i = 39 the first two
  // are 10 and 4, and the last is true.
  for (int i = 0; i < 40; ++i)
    save.lisIntityCannon.push_back({1 + i % 10,
                                    i % 5,
                                    123.456f + i,
                                    {-7.25f + 2.0f * (i % 8), -3.6f + 1.8f * (i / 8), 5},
                                    i % 2 == 0,
                                    1 + i % 4,
                                    i % 12,
                                    i % 3 == 0});
  for (int i = 0; i < 20; ++i) save.lisIntityItemSave.push_back({111, {-6.5f + 0.7f * i, 0.33f * (i % 3), 5}});
  for (auto _ : state) {
    const std::string text = game::SaveScene::Write(save);
    std::optional<game::IntityWaveSave> back = game::SaveScene::Read(text, 1);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_SnapshotText)->Unit(benchmark::kMicrosecond);

}  // namespace
