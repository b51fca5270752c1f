#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/backup/JsonParse.h"

using engine::Settings;

namespace {

// Folds the journal in every 2,000 rounds, as a scene load or an app pause does, untimed.
void CheckpointNow(benchmark::State& state, int round) {
  if (round % 2000 != 0) return;
  state.PauseTiming();
  Settings::Checkpoint();
  state.ResumeTiming();
}

// 20,000 single writes as the game makes them, each timed on its own; the journal is
// folded in every 2,000 writes, as a scene load or an app pause does, outside the timing.
void BM_StoreWrite20000P99(benchmark::State& state) {
  BenchStore store("td-bench-store-p99");
  constexpr int kWrites = 20000;
  std::vector<double> micros;
  micros.reserve(kWrites);
  for (auto _ : state) {
    micros.clear();
    for (int i = 0; i < kWrites; ++i) {
      if (i % 2000 == 0) Settings::Checkpoint();
      std::string key = "Key" + std::to_string(i % 300);
      auto start = std::chrono::steady_clock::now();
      Settings::SetInt(key, i);
      auto end = std::chrono::steady_clock::now();
      micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))]; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["p999_us"] = at(0.999);
  state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_StoreWrite20000P99)->Iterations(1)->Unit(benchmark::kMillisecond);

// One write committed on its own.
void BM_StoreWriteOutsideTransaction(benchmark::State& state) {
  BenchStore store("td-bench-store-outside");
  int v = 0;
  for (auto _ : state) {
    Settings::SetInt("Zulon", ++v);
    CheckpointNow(state, v);
  }
}
BENCHMARK(BM_StoreWriteOutsideTransaction)->Unit(benchmark::kMicrosecond);

// One write inside a transaction already open (a write of a larger action).
void BM_StoreWriteInsideTransaction(benchmark::State& state) {
  BenchStore store("td-bench-store-inside");
  int v = 0;
  {
    Settings::Transaction t;
    for (auto _ : state) Settings::SetInt("Zulon", ++v);
    t.Commit();
  }
}
BENCHMARK(BM_StoreWriteInsideTransaction)->Unit(benchmark::kMicrosecond);

// A transaction of two writes (money and stock), begun and committed.
void BM_StoreTwoWritesInOneTransaction(benchmark::State& state) {
  BenchStore store("td-bench-store-pair");
  int v = 0;
  for (auto _ : state) {
    Settings::Transaction t;
    Settings::SetInt("Zulon", ++v);
    Settings::SetInt("NumberItemThis1", v);
    t.Commit();
    CheckpointNow(state, v);
  }
}
BENCHMARK(BM_StoreTwoWritesInOneTransaction)->Unit(benchmark::kMicrosecond);

// A restore of a full payload (120 maps at three difficulties, every hero, item and tower
// kind): the wipe and every write in one transaction.
void BM_RestoreFullPayload(benchmark::State& state) {
  BenchStore store("td-bench-store-restore");
  engine::Engine engine;
  for (int i = 1; i <= 120; ++i)
    engine::Engine::RegisterTemplate("Map/MapNormal/Map" + std::to_string(i), [](engine::GameObject&) {});
  game::LoadMapFromResource::ResetCount();
  game::UserBackUp p;
  p.username = "Player";
  p.zulon = 123456;
  p.exp = 7890;
  p.lisStarMapNormal = std::vector<int>(120, 5);
  p.lisStarMapHard = std::vector<int>(120, 4);
  p.lisStarMapVeryHard = std::vector<int>(120, 3);
  for (int i = 1; i <= 5; ++i) p.lisDataHero.push_back({i, 1, 10, 100, 3, 2, 1, 1});
  for (int i = 1; i <= 8; ++i) p.lisDataItem.push_back({i, 20});
  p.lisLevelCannon = {4, 3, 2, 1, 0, 1, 2, 3, 2, 1};
  p.dataBackup.VipPoint = 900;
  p.dataBackup.dataIAP.listIAP = {"starter", "pack_zulon_1"};
  const std::string json = game::JsonParse::ToJson(p);
  int done = 0;
  for (auto _ : state) {
    if (!game::DataPlayerFB::RestoreBackUp(json, true)) state.SkipWithError("restore failed");
    CheckpointNow(state, 100 * ++done);
  }
}
BENCHMARK(BM_RestoreFullPayload)->Unit(benchmark::kMicrosecond);

}  // namespace
