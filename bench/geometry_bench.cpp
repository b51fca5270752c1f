#include <benchmark/benchmark.h>

#include <vector>

#include "game/foundation/geometry/GetPosPlugin.h"

using engine::Vector3;
using game::GetPosPlugin;

namespace {

// A winding road of 50 units: ten 5-unit legs that alternate between slanted and axis
// directions, like a drawn lane.
std::vector<Vector3> Road50() {
  std::vector<Vector3> road = {{-12, -6, 0}};
  const Vector3 legs[] = {{3, 4, 0}, {5, 0, 0}, {0, 5, 0}, {4, -3, 0}, {5, 0, 0}};
  for (int i = 0; i < 10; ++i) road.push_back(road.back() + legs[i % 5]);
  return road;
}

// Goal: under 5 ms for the about 50,000 points of a 50-unit road at 0.001.
void BM_ResampleRoad50WithPathAngles(benchmark::State& state) {
  const std::vector<Vector3> road = Road50();
  std::vector<Vector3> pos;
  std::vector<float> angles;
  for (auto _ : state) {
    std::vector<Vector3> points = road;  // the walk overwrites cut segment ends
    GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(points, 0.001f, false, pos, angles);
    benchmark::DoNotOptimize(pos.data());
    benchmark::DoNotOptimize(angles.data());
  }
  state.counters["points"] = static_cast<double>(pos.size());
}
BENCHMARK(BM_ResampleRoad50WithPathAngles)->Unit(benchmark::kMillisecond);

void BM_ResampleRoad50WithoutAngles(benchmark::State& state) {
  const std::vector<Vector3> road = Road50();
  std::vector<Vector3> pos;
  for (auto _ : state) {
    std::vector<Vector3> points = road;
    GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(points, 0.001f, false, pos);
    benchmark::DoNotOptimize(pos.data());
  }
  state.counters["points"] = static_cast<double>(pos.size());
}
BENCHMARK(BM_ResampleRoad50WithoutAngles)->Unit(benchmark::kMillisecond);

// A hero flight: four control points, step 0.001.
void BM_BezierHeroFlight(benchmark::State& state) {
  const std::vector<Vector3> control = {{0, 0, 0}, {3, 6, 0}, {8, 6, 0}, {10, 0, 0}};
  std::vector<Vector3> pos;
  std::vector<float> angles;
  for (auto _ : state) {
    GetPosPlugin::GetLisPosBezier(control, pos, angles, 0.001f, false);
    benchmark::DoNotOptimize(pos.data());
  }
  state.counters["points"] = static_cast<double>(pos.size());
}
BENCHMARK(BM_BezierHeroFlight)->Unit(benchmark::kMillisecond);

}  // namespace
