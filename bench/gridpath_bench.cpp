#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "game/battlefield/gridpath/GridController.h"

using game::GridController;

namespace {

// A grid of side x side unit nodes around the origin.
GridController* MakeGrid(int side) {
  auto* controller = engine::GameObject::Create("Grid")->AddComponent<GridController>();
  controller->gridWorldSize = {static_cast<float>(side), static_cast<float>(side)};
  controller->nodeRadius = 0.5f;
  return controller;
}

// The precomputed target records grow with the square of the node count.
void BM_GridBuild(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Settings::UseMemory();
  engine::Engine engine;
  GridController* controller = MakeGrid(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    controller->CreateGrid();
    benchmark::DoNotOptimize(GridController::gridEnough.grid.data());
  }
  state.counters["nodes"] = static_cast<double>(GridController::gridEnough.grid.size());
  GridController::ResetStatics();
}
BENCHMARK(BM_GridBuild)->Arg(10)->Arg(20)->Arg(32)->Unit(benchmark::kMillisecond);

// Corner to corner through a serpentine: every odd column is a wall with one gap,
// alternately at the top and the bottom.
void BM_GridSearchSerpentine(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Settings::UseMemory();
  engine::Engine engine;
  const int side = static_cast<int>(state.range(0));
  MakeGrid(side)->CreateGrid();
  for (auto& node : GridController::gridEnough.grid) {
    if (node.x % 2 == 1) node.walkable = node.y == (node.x % 4 == 1 ? side - 1 : 0);
  }
  const float half = static_cast<float>(side) / 2.0f - 0.5f;
  size_t length = 0;
  for (auto _ : state) {
    auto path = GridController::GetLisPosMove({-half, -half, 0}, {half, half, 0});
    length = path.size();
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["points"] = static_cast<double>(length);
  GridController::ResetStatics();
}
BENCHMARK(BM_GridSearchSerpentine)->Arg(11)->Arg(31)->Unit(benchmark::kMicrosecond);

}  // namespace
