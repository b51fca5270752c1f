#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

// Recording a busy battle into the headless draw list: 2,000 sprites on varied sorting
// orders and depths, one camera. Goal: under 0.2 ms a frame.
static void BM_Record2000Sprites(benchmark::State& state) {
  Log::SetEcho(false);
  Random::Seed(7);
  Engine engine;
  auto* cam = GameObject::Create("Main Camera");
  cam->transform->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  auto sprite = Sprite::Load("bench/enemy");
  for (int i = 0; i < 2000; ++i) {
    auto* go = GameObject::Create("Enemy");
    go->transform->SetPosition({Random::Range(-8.0f, 8.0f), Random::Range(-4.5f, 4.5f), Random::Range(-1.0f, 1.0f)});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingOrder(Random::Range(0, 5));
  }
  for (auto _ : state) {
    Graphics::Record();
    benchmark::DoNotOptimize(Graphics::LastDrawList().commands.data());
  }
  state.counters["commands"] = static_cast<double>(Graphics::LastDrawList().commands.size());
}
BENCHMARK(BM_Record2000Sprites)->Unit(benchmark::kMicrosecond);
