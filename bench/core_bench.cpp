/*
 * Times four engine basics in isolation: a frame of component updates, a frame of waiting
 * routines, handle lookups and settings writes. The first three build their own Engine and fill it
 * through static GameObject calls, so the engine must be constructed first.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

struct Ticker : Behaviour {
  int ticks = 0;
  void Update() override { ++ticks; }
};

// The loop never ends, so every routine stays pending for the whole run.
struct Waiter : Behaviour {
  Routine Loop() {
    for (;;) co_await WaitForSeconds(0.5f);
  }
};

// One frame with 2,000 active components that each have an Update.
void BM_FrameWith2000Updates(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  for (int i = 0; i < 2000; ++i) GameObject::Create("t")->AddComponent<Ticker>();
  // Two frames run untimed, keeping first-frame work out of the measurement.
  engine.StepFrames(2);
  for (auto _ : state) engine.Step(Engine::kFrameSeconds);
}
BENCHMARK(BM_FrameWith2000Updates)->Unit(benchmark::kMicrosecond);

// One frame with 1,000 routines waiting on game time.
void BM_FrameWith1000WaitingRoutines(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  for (int i = 0; i < 1000; ++i) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Loop());
  }
  engine.StepFrames(2);
  for (auto _ : state) engine.Step(Engine::kFrameSeconds);
}
BENCHMARK(BM_FrameWith1000WaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_HandleLookup(benchmark::State& state) {
  Engine engine;
  std::vector<Handle<Ticker>> handles;
  for (int i = 0; i < 1000; ++i) handles.emplace_back(GameObject::Create("t")->AddComponent<Ticker>());
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(handles[i].Get());
    // Wraps from 999 back to 0, so lookups cycle through every handle.
    i = (i + 1) % handles.size();
  }
}
BENCHMARK(BM_HandleLookup);

void BM_SettingsWrite(benchmark::State& state) {
  Log::SetEcho(false);
  auto dir = std::filesystem::temp_directory_path() / "td-bench-settings";
  // Clears what an interrupted run may have left; a missing directory is no error.
  std::filesystem::remove_all(dir);
  Settings::OpenFile((dir / "settings.sqlite").string());
  int v = 0;
  // Each write stores a new value: 1, 2, 3.
  for (auto _ : state) Settings::SetInt("Zulon", ++v);
  // Settings leave the file before its directory is deleted.
  Settings::UseMemory();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
