#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/sound/Audio.h"
#include "engine/storage/Settings.h"
#include "game/battle/driver/BattleDriver.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"
#include "game/scenes/Scenes.h"

using game::BattleDriver::Battle;
using game::BattleDriver::BattleSetup;
using game::BattleDriver::PlayerScript;

namespace {

// The player of the won map-2 battle of the battle tests.
std::string ScriptPath() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/game/battle/driver/map2_won.txt")
      .string();
}

// A whole battle on map 2, from the scene's load to the victory board, headless: each run
// on a fresh engine and store, at normal speed. Counters: frames and game seconds per
// battle, frames per second of wall time, and game seconds per second of wall time (the
// multiple of real time).
void BM_WholeBattleMap2(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Audio::Init(true);
  std::string fault;
  const std::optional<PlayerScript> script = PlayerScript::Load(ScriptPath(), &fault);
  if (!script) {
    state.SkipWithError(fault.c_str());
    return;
  }
  double frames = 0, gameSeconds = 0, won = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Settings::UseMemory();
    engine::Screen::Reset();
    game::Data_MapExpStar::ResetStatics();
    game::Data_MoneyGame::ResetStatics();
    game::ControlClickPobup::ResetForNewRun();
    game::Sub_DoorLoading::ResetForNewRun();
    game::Tutorial_ChooseMap::SetTutorialChooseMapFinish();
    auto world = std::make_unique<engine::Engine>();
    game::RegisterScenes();
    state.ResumeTiming();

    Battle battle(*world);
    BattleSetup setup;
    setup.map = 2;
    setup.seed = 7;
    setup.towerLevels = {{3, 0}, {4, 0}};
    if (!battle.Load(setup, &fault) || !battle.Accept(*script, &fault)) {
      state.SkipWithError(fault.c_str());
      return;
    }
    battle.RunToEnd(1800.0);
    const game::BattleDriver::BattleResult r = battle.Result();
    frames += static_cast<double>(r.frames);
    gameSeconds += r.gameSeconds;
    won += r.won ? 1 : 0;

    state.PauseTiming();
    engine::Time::SetTimeScale(1.0f);
    world.reset();
    state.ResumeTiming();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["frames"] = frames / runs;
  state.counters["game_s"] = gameSeconds / runs;
  state.counters["won"] = won / runs;
  state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeBattleMap2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
