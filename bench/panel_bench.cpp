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

// One frame of the tower panel's refresh for a selected level-2 tower whose figures do not
// change: the figures are computed and compared, and no label is written.
void BM_PanelRefreshNothingChanges(benchmark::State& state) {
  Log::SetEcho(false);
  Settings::UseMemory();
  Engine engine;
  TowerTemplates::RegisterTowerTemplates();
  GameObject* panel = TowerPanelScene::BuildTowerPanel();
  GameObject* tower = Engine::Instantiate(TowerTemplates::PathOf(1), {0, 0, 0});
  tower->GetComponent<Sub_Cannon>()->Appear({-2, 0, 5});
  tower->GetComponent<Sub_Cannon>()->Setlevel(2);
  Data_MoneyGame::SetMoney(500);
  engine.Step(Engine::kFrameSeconds);
  Cannon_UI_Control_Common::ChooseNewCannonOnUI(tower);
  for (int i = 0; i < 60; ++i) engine.Step(Engine::kFrameSeconds);
  auto* display = panel->GetComponent<Cannon_DisplayInformaiton_Common>();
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
  TowerTemplates::RegisterTowerTemplates();
  GameObject* panel = TowerPanelScene::BuildTowerPanel();
  GameObject* tower = Engine::Instantiate(TowerTemplates::PathOf(1), {0, 0, 0});
  tower->GetComponent<Sub_Cannon>()->Appear({-2, 0, 5});
  tower->GetComponent<Sub_Cannon>()->AddHeart(TypeTerrain(), -300.0f);
  engine.Step(Engine::kFrameSeconds);
  Cannon_UI_Control_Common::ChooseNewCannonOnUI(tower);
  for (int i = 0; i < 60; ++i) engine.Step(Engine::kFrameSeconds);
  auto* display = panel->GetComponent<Cannon_DisplayInformaiton_Common>();
  int money = 0;
  for (auto _ : state) {
    Data_MoneyGame::SetMoney(money++ % 20);
    display->Refresh();
  }
}
BENCHMARK(BM_PanelRefreshMoneyChanges)->Unit(benchmark::kMicrosecond);

}  // namespace
