#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/guns/Enemy_BulletMachineGun.h"
#include "game/enemies/guns/Enemy_RotateToTarget.h"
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

// A tower stand-in on the tower layer that never falls.
class BenchTower : public Behaviour, public IHeart, public ICanAttacked, public IEnemyInTunnel {
 public:
  float heart = 1e9f;
  void AddHeart(TypeTerrain, float minusHeart) override { heart = std::max(1e6f, heart + minusHeart); }
  float GetHeart() override { return heart; }
  bool IsCanAttacked() override { return true; }
  bool GetIsInTunnel() override { return false; }
};

struct GunField {
  std::vector<Enemy_RotateToTarget*> guns;
  std::vector<Enemy_BulletMachineGun*> bullets;
};

// 300 enemies of which 100 carry guns (lasers, machine guns, bullets, rockets, the lock and
// the sea guns in turn) and 5 are healers, against 30 towers spread over the field. The
// guns and bullets are taken out of the frame, so the benchmark can time them alone.
GunField MakeGunField(std::vector<Transform*>& enemies, bool takeOut) {
  GunField g;
  BuildBattleEffects();
  EnemyTemplates::RegisterEnemyTemplates();
  const int gunIds[] = {1116, 1121, 1126, 1120, 1127, 224, 225, 226, 227, 228};
  for (int i = 0; i < 300; ++i) {
    int id = EnemyTables::kStats[static_cast<size_t>(i) % EnemyTables::kStats.size()].id;
    // Only the chosen hundred carry guns and only the five chosen heal.
    if (std::find(std::begin(gunIds), std::end(gunIds), id) != std::end(gunIds) || id == 339 || id == 3310) id = 112;
    if (i % 3 == 0) id = gunIds[static_cast<size_t>(i / 3) % 10];
    if (i % 60 == 1) id = 339;
    GameObject* obj =
        Engine::Instantiate(EnemyTemplates::PathOf(id), {Random::Range(-8.0f, 8.0f), Random::Range(-4.5f, 4.5f), 0});
    obj->GetComponent<Enemy_Attacked_Parent>()->Appear();
    if (auto* move = obj->GetComponent<Enemy_Move_Parent>()) move->isStartMove = false;
    enemies.push_back(obj->transform);
    for (Enemy_RotateToTarget* gun : obj->GetComponentsInChildren<Enemy_RotateToTarget>(true)) {
      g.guns.push_back(gun);
      if (takeOut) gun->SetEnabled(false);
    }
    for (Enemy_BulletMachineGun* b : obj->GetComponentsInChildren<Enemy_BulletMachineGun>(true)) {
      g.bullets.push_back(b);
      if (takeOut) b->SetEnabled(false);
    }
  }
  for (int i = 0; i < 30; ++i) {
    GameObject* obj = GameObject::Create("Tower");
    obj->SetLayer(static_cast<int>(PhysicsLayer::Cannon));
    obj->transform->SetPosition({-7.5f + 15.0f * static_cast<float>(i % 6) / 5.0f, -4.0f + 2.0f * (i / 6), 0});
    obj->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    obj->AddComponent<BenchTower>();
  }
  return g;
}

void DriftAll(std::vector<Transform*>& enemies) {
  for (Transform* t : enemies) {
    Vector3 p = t->Position();
    p.x = p.x > 8.0f ? -8.0f : p.x + 0.02f;
    t->SetPosition(p);
  }
}

// The added attack update of a frame: the 100 guns turning, choosing and firing, and the
// bullets in flight.
void BM_EnemyGunUpdate300(benchmark::State& state) {
  Log::SetEcho(false);
  Random::Seed(5);
  Engine engine;
  std::vector<Transform*> enemies;
  GunField g = MakeGunField(enemies, true);
  engine.StepFrames(2);
  for (auto _ : state) {
    state.PauseTiming();
    DriftAll(enemies);
    engine.Step(Engine::kFrameSeconds);
    state.ResumeTiming();
    for (Enemy_RotateToTarget* gun : g.guns) gun->Update();
    for (Enemy_BulletMachineGun* b : g.bullets) {
      if (b->gameObject->ActiveInHierarchy()) b->Update();
    }
  }
  state.counters["guns"] = static_cast<double>(g.guns.size());
  CheckLisEnemy::lisEnemyOn.clear();
}
BENCHMARK(BM_EnemyGunUpdate300)->Unit(benchmark::kMicrosecond);

// The whole frame of that field, guns, bullets, rockets and healer pulses inside it, to set
// against BM_EnemyFrame300.
void BM_EnemyGunFrame300(benchmark::State& state) {
  Log::SetEcho(false);
  Random::Seed(5);
  Engine engine;
  std::vector<Transform*> enemies;
  MakeGunField(enemies, false);
  engine.StepFrames(2);
  for (auto _ : state) {
    state.PauseTiming();
    DriftAll(enemies);
    state.ResumeTiming();
    engine.Step(Engine::kFrameSeconds);
  }
  CheckLisEnemy::lisEnemyOn.clear();
}
BENCHMARK(BM_EnemyGunFrame300)->Unit(benchmark::kMicrosecond);

}  // namespace
