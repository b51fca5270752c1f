#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/scenes/TowerPanelScene.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/panel/Cannon_DisplayInformaiton_Common.h"
#include "game/towers/panel/Cannon_UI_Control_Common.h"

using namespace engine;
using namespace game;
using namespace game::Cannon;

namespace {

// The panel with a selected machine gun at the level, its hp lowered by the amount, after
// a second of frames; gives the panel's display.
Cannon_DisplayInformaiton_Common* SelectedTower(Engine& engine, int level, float hpLost) {
  TowerTemplates::RegisterTowerTemplates();
  GameObject* panel = TowerPanelScene::BuildTowerPanel();
  GameObject* tower = Engine::Instantiate(TowerTemplates::PathOf(1), {0, 0, 0});
  auto* facade = tower->GetComponent<Sub_Cannon>();
  facade->Appear({-2, 0, 5});
  facade->Setlevel(level);
  if (hpLost > 0.0f) facade->AddHeart(TypeTerrain(), -hpLost);
  Data_MoneyGame::SetMoney(500);
  engine.Step(Engine::kFrameSeconds);
  Cannon_UI_Control_Common::ChooseNewCannonOnUI(tower);
  for (int i = 0; i < 49; ++i) engine.Step(Engine::kFrameSeconds);
  return panel->GetComponent<Cannon_DisplayInformaiton_Common>();
}

// One frame of the tower panel's refresh for a selected level-2 tower whose figures do not
// change: the figures are computed and compared, and no label is written.
void BM_PanelRefreshNothingChanges(benchmark::State& state) {
  Log::SetEcho(false);
  Settings::UseMemory();
  Engine engine;
  Cannon_DisplayInformaiton_Common* display = SelectedTower(engine, 2, 0.0f);
  for (auto _ : state) {
    display->Refresh();
    benchmark::DoNotOptimize(display->Shown().sell.size());
  }
}
BENCHMARK(BM_PanelRefreshNothingChanges)->Unit(benchmark::kMicrosecond);

// The same refresh while the money changes every frame, so the upgrade and repair labels
// are laid out again.
void BM_PanelRefreshMoneyChanges(benchmark::State& state) {
  Log::SetEcho(false);
  Settings::UseMemory();
  Engine engine;
  Cannon_DisplayInformaiton_Common* display = SelectedTower(engine, 2, 300.0f);
  int money = 0;
  for (auto _ : state) {
    Data_MoneyGame::SetMoney(money++ % 20);
    display->Refresh();
  }
}
BENCHMARK(BM_PanelRefreshMoneyChanges)->Unit(benchmark::kMicrosecond);

}  // namespace
