#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/codecs/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/roads/RoundController.h"

namespace {

// Four land roads of 40 units each (ten 4-unit legs that zigzag up and down), 21 lanes per
// road at the default 0.001 walk step: about 3.4 million walk points in all.
std::string FourRoads() {
  std::string lanes;
  for (int r = 0; r < 4; ++r) {
    std::string points;
    float y = -6.0f + 4.0f * static_cast<float>(r);
    for (int i = 0; i <= 10; ++i) {
      float x = -14.0f + 2.4f * static_cast<float>(i);
      float dy = (i % 2 == 0) ? 0.0f : 3.2f;  // a 2.4-by-3.2 leg is 4 units long
      points += (i ? ", [" : "[") + std::to_string(x) + ", " + std::to_string(y + dy) + "]";
    }
    lanes += std::string(r ? ", " : "") + R"({"kind": "land", "points": [)" + points + "]}";
  }
  return R"({"nameMap": "Bench", "roads": {"lanes": [)" + lanes + R"(]}, "spots": {"normal": [], "veryHard": []}})";
}

// Goal: loading and sampling the whole map under 100 ms, and the lanes' lists under 64 MB.
void BM_LoadAndSampleFourRoadsOf40Units(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Settings::UseMemory();
  engine::Random::Seed(7);
  const std::string text = FourRoads();
  double megabytes = 0;
  double points = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::Engine>();
    game::RoundController::instan.Reset();
    state.ResumeTiming();

    auto json = engine::Json::Parse(text);
    std::string fault;
    auto map = game::MapTemplate::FromJson(*json, &fault);
    engine::Engine::RegisterTemplate("bench/Map",
                                     [&map](engine::GameObject& root) { game::MapTemplate::Build(*map, root); });
    engine::GameObject* placed = engine::Engine::Instantiate("bench/Map");
    benchmark::DoNotOptimize(placed);

    state.PauseTiming();
    game::RoundController* r = game::RoundController::instan.Get();
    megabytes = static_cast<double>(r->MemoryOfLanes()) / (1024.0 * 1024.0);
    points = 0;
    for (const game::Road& road : r->lisRoadLand)
      for (const auto& lane : *road.lisDrawPathChil) points += static_cast<double>(lane->lisPosToMove->size());
    world.reset();
    state.ResumeTiming();
  }
  state.counters["lanesMB"] = megabytes;
  state.counters["walkPoints"] = points;
}
BENCHMARK(BM_LoadAndSampleFourRoadsOf40Units)->Unit(benchmark::kMillisecond);

}  // namespace
