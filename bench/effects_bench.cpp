#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/presentation/effects/pool/CallEfxController.h"
#include "game/presentation/effects/pool/ReuseEfx.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/scenes/EffectTemplates.h"

using namespace engine;
using namespace game;

namespace {

constexpr int kPerSecond = 200;
constexpr int kFramesPerMinute = 60 * 49;

struct Minute {
  int requests = 0;
  std::array<int, kTypeEfxCount> made{};
  std::array<int, kTypeEfxCount> peakInUse{};
};

// One minute of game time with 200 effects asked for each second from `kinds` kinds: a
// third handed back early by their holders (0.2 to 3 s), the rest back on their 8 s timer.
Minute RunMinute(int kinds) {
  Log::SetEcho(false);
  Random::Seed(7);
  Engine engine;
  CallEfxController* pool = BuildBattleEffects();
  engine.StepFrames(1);

  struct Early {
    Handle<ReuseEfx> efx;
    double due;
  };
  std::deque<Early> early;
  std::unordered_set<int> seen;
  Minute m;
  std::array<int, kTypeEfxCount> inUse{};
  double owed = 0.0;
  for (int frame = 0; frame < kFramesPerMinute; ++frame) {
    const double now = frame * Engine::kFrameSeconds;
    owed += kPerSecond * Engine::kFrameSeconds;
    for (; owed >= 1.0; owed -= 1.0) {
      const auto kind = static_cast<TypeEfx>(Random::Range(0, kinds));
      GameObject* efx = Sub_Efx::CallEfx(
          kind, nullptr, Vector3(Random::Range(-8.0f, 8.0f), Random::Range(-4.0f, 4.0f), 0), Random::Range(0.5f, 1.5f));
      ++m.requests;
      if (!efx) continue;
      if (seen.insert(efx->InstanceId()).second) ++m.made[static_cast<size_t>(kind)];
      if (Random::Range(0, 3) == 0) {
        early.push_back({efx->GetComponent<ReuseEfx>(), now + Random::Range(0.2f, 3.0f)});
      }
    }
    // Hand-backs are due in roughly request order; a late one only waits a little longer.
    while (!early.empty() && early.front().due <= now) {
      if (ReuseEfx* r = early.front().efx.Get()) r->ReUse();
      early.pop_front();
    }
    for (int k = 0; k < kinds; ++k) {
      const auto kind = static_cast<TypeEfx>(k);
      inUse[static_cast<size_t>(k)] =
          m.made[static_cast<size_t>(k)] - static_cast<int>(pool->GetLisObjEfxEnemyDieOff(kind).size());
      m.peakInUse[static_cast<size_t>(k)] =
          std::max(m.peakInUse[static_cast<size_t>(k)], inUse[static_cast<size_t>(k)]);
    }
    engine.Step(Engine::kFrameSeconds);
  }
  return m;
}

void Report(benchmark::State& state, const Minute& m) {
  int made = 0, peak = 0;
  bool grew = false;
  for (size_t k = 0; k < m.made.size(); ++k) {
    made += m.made[k];
    peak += m.peakInUse[k];
    grew = grew || m.made[k] > m.peakInUse[k];
  }
  if (grew) state.SkipWithError("the pool grew beyond the peak in use");
  state.counters["requests"] = m.requests;
  state.counters["made"] = made;
  state.counters["peakInUseSum"] = peak;
}

// Goal: a game minute of effects (12,000 requests and returns) in under a second of
// work, with every kind's pool no larger than its own peak in use.
void BM_EffectPool200PerSecondAllKinds(benchmark::State& state) {
  Minute m;
  for (auto _ : state) m = RunMinute(kTypeEfxCount);
  Report(state, m);
}
BENCHMARK(BM_EffectPool200PerSecondAllKinds)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same load on one kind: about 1,200 instances alive at once.
void BM_EffectPool200PerSecondOneKind(benchmark::State& state) {
  Minute m;
  for (auto _ : state) m = RunMinute(1);
  Report(state, m);
}
BENCHMARK(BM_EffectPool200PerSecondOneKind)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
