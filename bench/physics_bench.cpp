// 300 circle colliders (enemies under stress) and 40 range queries a frame (towers looking
// for a target). Goal: one frame's queries under 0.1 ms.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

struct Field {
  Engine engine;
  std::vector<GameObject*> enemies;
  std::vector<Vector2> towers;
  std::vector<Collider2D*> results;
  std::mt19937 rng{7};

  Field() {
    std::uniform_real_distribution<float> x(-10.0f, 10.0f), y(-6.0f, 6.0f);
    for (int i = 0; i < 300; ++i) {
      GameObject* o = GameObject::Create("Enemy");
      o->SetLayer(static_cast<int>(PhysicsLayer::Enemy));
      o->transform->SetPosition({x(rng), y(rng), 0.0f});
      o->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
      enemies.push_back(o);
    }
    for (int i = 0; i < 40; ++i) towers.push_back({x(rng), y(rng)});
    results.reserve(300);
  }

  int Queries() {
    int found = 0;
    const LayerMask enemy = LayerMask::GetMask({"Enemy"});
    for (Vector2 t : towers) found += Physics2D::OverlapCircleAll(t, 2.5f, results, enemy);
    return found;
  }
};

// Nothing moved since the last frame.
void BM_FortyRangeQueries_Still(benchmark::State& state) {
  Log::SetEcho(false);
  Field f;
  for (auto _ : state) benchmark::DoNotOptimize(f.Queries());
}
BENCHMARK(BM_FortyRangeQueries_Still)->Unit(benchmark::kMicrosecond);

// Every enemy steps along before the frame's queries (timed with them: the colliders
// catch up inside the first query).
void BM_FortyRangeQueries_AllMoving(benchmark::State& state) {
  Log::SetEcho(false);
  Field f;
  float dx = 0.01f;
  for (auto _ : state) {
    dx = -dx;
    for (GameObject* o : f.enemies) {
      Vector3 p = o->transform->LocalPosition();
      o->transform->SetLocalPosition({p.x + dx, p.y, p.z});
    }
    benchmark::DoNotOptimize(f.Queries());
  }
}
BENCHMARK(BM_FortyRangeQueries_AllMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
