// The battle's stress frame: each of N enemies steps along and then looks around (a
// query right after its own move), 200 bullets fly and test for a hit, and 30 towers look
// for targets. Only what moved is brought up to date before each query, so the frame
// grows with N, not with N x queries. Goals: under 0.3 ms at N = 300, under 1 ms at 1,000.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

struct Battle {
  Engine engine;
  std::vector<Transform*> enemies;
  std::vector<Transform*> bullets;
  std::vector<Vector2> towers;
  std::vector<Collider2D*> results;
  std::mt19937 rng{11};
  const LayerMask enemyMask = LayerMask::GetMask({"Enemy"});
  const LayerMask towerMask = LayerMask::GetMask({"Cannon"});
  float step = 0.02f;

  explicit Battle(int n) {
    std::uniform_real_distribution<float> x(-20.0f, 20.0f), y(-12.0f, 12.0f);
    auto spawn = [&](const char* name, PhysicsLayer layer, float radius) {
      GameObject* o = GameObject::Create(name);
      o->SetLayer(static_cast<int>(layer));
      o->transform->SetPosition({x(rng), y(rng), 0.0f});
      o->AddComponent<CircleCollider2D>()->SetRadius(radius);
      return o->transform;
    };
    for (int i = 0; i < n; ++i) enemies.push_back(spawn("Enemy", PhysicsLayer::Enemy, 0.3f));
    for (int i = 0; i < 200; ++i) bullets.push_back(spawn("Bullet", PhysicsLayer::BulletCannon, 0.1f));
    for (int i = 0; i < 30; ++i) {
      Vector2 at{x(rng), y(rng)};
      GameObject* o = GameObject::Create("Tower");
      o->SetLayer(static_cast<int>(PhysicsLayer::Cannon));
      o->transform->SetPosition({at.x, at.y, 0.0f});
      o->AddComponent<BoxCollider2D>()->SetSize({1.0f, 1.0f});
      towers.push_back(at);
    }
    results.reserve(static_cast<size_t>(n));
    engine.StepFrames(1);
  }

  int Frame() {
    step = -step;
    int found = 0;
    for (Transform* e : enemies) {
      Vector3 p = e->LocalPosition();
      e->SetLocalPosition({p.x + step, p.y, p.z});
      // An enemy checks whether a tower blocks its way.
      found += Physics2D::OverlapCircle({p.x + step, p.y}, 0.6f, towerMask) != nullptr;
    }
    for (Transform* b : bullets) {
      Vector3 p = b->LocalPosition();
      b->SetLocalPosition({p.x, p.y + step, p.z});
      found += Physics2D::OverlapCircle({p.x, p.y + step}, 0.1f, enemyMask) != nullptr;
    }
    for (Vector2 t : towers) found += Physics2D::OverlapCircleAll(t, 2.5f, results, enemyMask);
    return found;
  }
};

void BM_StressFrame(benchmark::State& state) {
  Log::SetEcho(false);
  Battle battle(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(battle.Frame());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StressFrame)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
