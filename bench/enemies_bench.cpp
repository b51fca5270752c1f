#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/kinds/EnemyTables.h"
#include "game/enemies/unit/Enemy_Attacked_Parent.h"
#include "game/presentation/effects/pool/CallEfxController.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/EnemyTemplates.h"

using namespace engine;
using namespace game;

namespace {

// A damage zone on the bullet layer: tower slows, burns and heals (a negative hit).
class Zone : public Behaviour, public IGetDamage {
 public:
  TypeDamageAttack kind = TypeDamageAttack::pk_slow;
  float amount = 0;
  float GetDamage(GameObject*) override { return amount; }
  TypeDamageAttack GetTypeDamageAttack() override { return kind; }
  TypeTerrain GetTypeTerrain() override { return {true, true, true}; }
};

void AddZone(TypeDamageAttack kind, float amount, float radius) {
  GameObject* obj = GameObject::Create("Zone");
  obj->SetLayer(static_cast<int>(PhysicsLayer::BulletCannon));
  obj->transform->SetPosition({Random::Range(-8.0f, 8.0f), Random::Range(-4.5f, 4.5f), 0});
  obj->AddComponent<CircleCollider2D>()->SetRadius(radius);
  auto* z = obj->AddComponent<Zone>();
  z->kind = kind;
  z->amount = amount;
}

struct Field {
  std::vector<Transform*> enemies;
  std::vector<Enemy_Attacked_Parent*> handlers;
};

// 300 enemies of every kind spread over the field among 12 slow, 8 burn and 6 heal zones.
Field MakeField() {
  Field f;
  BuildBattleEffects();
  EnemyTemplates::RegisterEnemyTemplates();
  for (int i = 0; i < 300; ++i) {
    const int id = EnemyTables::kStats[static_cast<size_t>(i) % EnemyTables::kStats.size()].id;
    GameObject* obj =
        Engine::Instantiate(EnemyTemplates::PathOf(id), {Random::Range(-8.0f, 8.0f), Random::Range(-4.5f, 4.5f), 0});
    auto* h = obj->GetComponent<Enemy_Attacked_Parent>();
    h->Appear();
    f.enemies.push_back(obj->transform);
    f.handlers.push_back(h);
  }
  for (int i = 0; i < 12; ++i) AddZone(TypeDamageAttack::pk_slow, 2, 1.2f);
  for (int i = 0; i < 8; ++i) AddZone(TypeDamageAttack::pk_burnFire, 3, 1.0f);
  for (int i = 0; i < 6; ++i) AddZone(TypeDamageAttack::pk_Heart, -20, 1.0f);
  return f;
}

// Walk stand-in: every enemy drifts, wrapping round the field, so contacts change; every
// 200 frames all come back to full health so the count stays at 300.
void Drift(Field& f, long frame) {
  for (Transform* t : f.enemies) {
    Vector3 p = t->Position();
    p.x = p.x > 8.0f ? -8.0f : p.x + 0.05f;
    t->SetPosition(p);
  }
  if (frame % 200 == 0) {
    CheckLisEnemy::lisEnemyOn.clear();
    for (Enemy_Attacked_Parent* h : f.handlers) h->Appear();
  }
}

// Runs a field of 300 enemies: each iteration drifts them (untimed), steps the frame
// (untimed unless the frame itself is what is timed), then runs the timed work.
template <class Timed>
void RunField(benchmark::State& state, bool timeTheFrame, Timed timed) {
  Log::SetEcho(false);
  Random::Seed(3);
  Engine engine;
  Field f = MakeField();
  engine.StepFrames(2);
  long frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Drift(f, ++frame);
    if (!timeTheFrame) engine.Step(Engine::kFrameSeconds);
    state.ResumeTiming();
    if (timeTheFrame) engine.Step(Engine::kFrameSeconds);
    timed(f);
  }
  CheckLisEnemy::lisEnemyOn.clear();
}

// The enemies' own per-frame work: the damage handlers of all 300.
void BM_EnemyDamageUpdate300(benchmark::State& state) {
  RunField(state, false, [](Field& f) {
    for (Enemy_Attacked_Parent* h : f.handlers) h->Update();
  });
}
BENCHMARK(BM_EnemyDamageUpdate300)->Unit(benchmark::kMicrosecond);

// The part of it that is the engine's overlap query alone, for comparison.
void BM_BulletLayerQuery300(benchmark::State& state) {
  std::vector<Collider2D*> found;
  const LayerMask mask = LayerMask::Of(static_cast<int>(PhysicsLayer::BulletCannon));
  RunField(state, false, [&](Field& f) {
    for (size_t i = 0; i < f.enemies.size(); ++i) {
      Physics2D::OverlapCircleAll(Vector2(f.enemies[i]->Position()), f.handlers[i]->radiusCheckAttacked, found, mask);
    }
  });
}
BENCHMARK(BM_BulletLayerQuery300)->Unit(benchmark::kMicrosecond);

// A whole battle frame with the 300 enemies (drawing and the effect pool included).
void BM_EnemyFrame300(benchmark::State& state) {
  RunField(state, true, [](Field&) {});
}
BENCHMARK(BM_EnemyFrame300)->Unit(benchmark::kMicrosecond);

// 300 enemies walking real lanes (the walk routines step inside the frame) among the slow,
// burn and heal zones: the whole frame timed, to set against BM_EnemyFrame300's drift.
void BM_EnemyWalkFrame300(benchmark::State& state) {
  Log::SetEcho(false);
  Random::Seed(3);
  Engine engine;
  Field f = MakeField();
  // Four lanes sweeping the field from left to right over and over, long enough for any run.
  std::vector<std::shared_ptr<IntityPath>> lanes;
  auto none = std::make_shared<std::vector<int>>();
  for (int l = 0; l < 4; ++l) {
    auto pos = std::make_shared<std::vector<Vector3>>();
    const int n = 400000;
    pos->reserve(n);
    for (int i = 0; i < n; ++i)
      pos->push_back({-8.0f + static_cast<float>(i % 3200) * 0.005f, -4.5f + 3.0f * static_cast<float>(l), 0});
    lanes.push_back(std::make_shared<IntityPath>(n, pos, std::make_shared<std::vector<float>>(n, 0.0f), none, none,
                                                 none, none, none, nullptr, l, TypeRoadDraw::land,
                                                 TypeLevelEnemyToCheckRoadMove(), false));
  }
  for (size_t i = 0; i < f.enemies.size(); ++i) {
    auto* walker = f.enemies[i]->gameObject->GetComponent<Enemy_Move_Parent>();
    walker->Appear();
    walker->StartRoutine(walker->MoveByList(lanes[i % lanes.size()], 600, nullptr));
  }
  engine.StepFrames(2);
  long frame = 0;
  for (auto _ : state) {
    if (++frame % 200 == 0) {
      state.PauseTiming();
      CheckLisEnemy::lisEnemyOn.clear();
      for (Enemy_Attacked_Parent* h : f.handlers) h->Appear();
      state.ResumeTiming();
    }
    engine.Step(Engine::kFrameSeconds);
  }
  CheckLisEnemy::lisEnemyOn.clear();
  Enemy_Move_Parent::ResetForBattle();
}
BENCHMARK(BM_EnemyWalkFrame300)->Unit(benchmark::kMicrosecond);

}  // namespace
