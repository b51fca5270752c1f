#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/EndGame.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetDistanWithExit.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/attacks/Bullet_Laze_MoveAttack.h"
#include "game/towers/attacks/Bullet_Lightning.h"
#include "game/towers/attacks/Bullet_Rocket.h"
#include "game/towers/attacks/Cannon_GunLightingAttack.h"
#include "game/towers/attacks/Cannon_MachineLighting_Attack.h"
#include "game/towers/attacks/Cannon_Rocket_Attack.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/targeting/Cannon_FindChooseTargetAttack_Base.h"
#include "game/towers/turning/Cannon_RotateToTarget_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using namespace engine;
using namespace game;
using namespace game::Cannon;

namespace {

// A walking target: the interfaces the towers ask, nothing more.
class Walker : public Behaviour,
               public IHeart,
               public ICanAttacked,
               public IEnemyInTunnel,
               public IGetTypeTerrain,
               public IGetDistanWithExit {
 public:
  float heart = 1e9f;
  int left = 5000;
  TypeTerrain terrain{true, false, false};
  void AddHeart(TypeTerrain, float amount) override { heart += amount; }
  float GetHeart() override { return heart; }
  bool IsCanAttacked() override { return true; }
  bool GetIsInTunnel() override { return false; }
  TypeTerrain GetTypeTerrain() override { return terrain; }
  int GetDistanWithExit() override { return left; }
  int GetIndexCurrent() override { return 0; }
};

struct Battle {
  std::vector<Walker*> walkers;
  std::vector<Vector3> homes;
  long frame = 0;
  std::vector<GameObject*> towers;
  std::vector<Cannon_FindChooseTargetAttack_Base*> finders;
  std::vector<Cannon_RotateToTarget_Base*> turners;
};

// Larger pools and longer bursts than the shipped templates hold, so that more than 200
// of the towers' own shots are out at once: more balls and bombs per tower, copied from
// the template's own, and slower rockets in longer bursts.
template <class T>
void Grow(std::vector<Handle<T>>& pool, int size, Transform* parent) {
  if (pool.empty() || !pool[0]) return;
  while (static_cast<int>(pool.size()) < size) {
    GameObject* copy = Engine::Clone(pool[0]->gameObject, parent);
    pool.push_back(copy->GetComponent<T>());
  }
}

void Grow(std::vector<Handle<GameObject>>& pool, int size, Transform* parent) {
  if (pool.empty() || !pool[0]) return;
  while (static_cast<int>(pool.size()) < size) pool.push_back(Engine::Clone(pool[0].Get(), parent));
}

// 40 towers of the eleven kinds at their top level on a grid over a 16 x 9 field crossed
// by 300 enemies on 15 lanes.
Battle MakeBattle() {
  Battle b;
  EndGame::isEndGame = false;
  TowerTemplates::RegisterTowerTemplates();
  const std::vector<int>& kinds = TowerTemplates::Kinds();
  for (int i = 0; i < 40; ++i) {
    const int kind = kinds[static_cast<size_t>(i) % kinds.size()];
    Vector3 pos(-7.0f + 2.0f * static_cast<float>(i % 8), -3.6f + 1.8f * static_cast<float>(i / 8), 5);
    GameObject* tower = Engine::Instantiate(TowerTemplates::PathOf(kind), Vector3(0, 0, 0));
    auto* sub = tower->GetComponent<Sub_Cannon>();
    sub->Appear(pos);
    if (kind != 106) sub->Setlevel(4);
    auto* data = tower->GetComponent<Cannon_Data_InObj>();
    if (kind == 106) data->isHellfiring = true;
    if (auto* balls = tower->GetComponent<Cannon_MachineLighting_Attack>()) {
      Grow(balls->arr_BulletScript, 72, tower->transform);
      balls->numberBulletInTurnFire.assign(5, 72);
      // Boosted: a quarter of the reload, so one burst's balls are still out when the next starts.
      data->isHellfiring = true;
      balls->timeDelayToFireOneBullet.assign(5, 0.03f);
    }
    if (auto* rockets = tower->GetComponent<Cannon_Rocket_Attack>()) {
      rockets->numberBulletInTurnFire.assign(5, 24);
      rockets->timeDelayToFireOneBullet.assign(5, 0.04f);
      for (Transform* r : rockets->bullet.objBullet->transform->Children()) {
        r->gameObject->GetComponent<Bullet_Rocket>()->speedMove = 0.8f;
      }
    }
    if (auto* bombs = tower->GetComponent<Cannon_GunLightingAttack>()) Grow(bombs->arr_ObjBullet, 12, tower->transform);
    if (auto* bombs = tower->GetComponent<Cannon_Item6_Attack>()) Grow(bombs->arr_ObjBullet, 16, tower->transform);
    b.towers.push_back(tower);
    b.finders.push_back(tower->GetComponent<Cannon_FindChooseTargetAttack_Base>());
    b.turners.push_back(tower->GetComponent<Cannon_RotateToTarget_Base>());
  }
  for (int i = 0; i < 300; ++i) {
    GameObject* obj = GameObject::Create("Enemy");
    obj->SetLayer(Static_Function::GetNameToLayer(TypeLayer::Enemy));
    float lane = -4.2f + 0.6f * static_cast<float>(i % 15);
    obj->transform->SetPosition({Random::Range(-8.0f, 8.0f), lane, 0});
    obj->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* w = obj->AddComponent<Walker>();
    if (i % 7 == 0) w->terrain = {false, false, true};
    w->left = Random::Range(2, 5000);
    b.walkers.push_back(w);
    b.homes.push_back(obj->transform->Position());
  }
  return b;
}

// Each target paces up and down its lane around its own place, so the towers' fights go
// on and their shots pile up.
void Walk(Battle& b) {
  ++b.frame;
  for (size_t i = 0; i < b.walkers.size(); ++i) {
    Walker* w = b.walkers[i];
    const float phase = 0.02f * static_cast<float>(b.frame) + 0.37f * static_cast<float>(i);
    w->transform->SetPosition(b.homes[i] + Vector3(0.6f * std::sin(phase), 0, 0));
    if (w->heart < 1e8f) w->heart = 1e9f;
  }
}

// Rockets, balls, bombs and laser bolts out and moving.
int ShotsInFlight(const Engine& engine, const Battle& b) {
  int n = 0;
  for (GameObject* tower : b.towers) {
    if (auto* balls = tower->GetComponent<Cannon_MachineLighting_Attack>()) {
      for (const auto& ball : balls->arr_BulletScript) n += ball && ball->gameObject->ActiveSelf() ? 1 : 0;
    }
    if (auto* bombs = tower->GetComponent<Cannon_GunLightingAttack>()) {
      for (const auto& bomb : bombs->arr_ObjBullet) n += bomb && bomb->ActiveSelf() ? 1 : 0;
    }
    if (auto* bombs = tower->GetComponent<Cannon_Item6_Attack>()) {
      for (const auto& bomb : bombs->arr_ObjBullet) n += bomb && bomb->ActiveSelf() ? 1 : 0;
    }
  }
  // Rockets in flight have left their holders for the scene root.
  for (GameObject* root : engine.Roots()) {
    if (root->ActiveSelf() && root->GetComponent<Bullet_Rocket>()) ++n;
  }
  for (GameObject* tower : b.towers) {
    for (const char* bolt : {"Bolt1", "Bolt2"}) {
      for (Transform* c : tower->transform->Children()) {
        if (c->gameObject->Name() != bolt) continue;
        if (auto* l = c->gameObject->GetComponent<Bullet_Laze_MoveAttack>(); l && l->isScale) ++n;
      }
    }
  }
  return n;
}

void Step(Engine& engine, Battle& b) {
  Walk(b);
  engine.Step(Engine::kFrameSeconds);
}

// A whole frame of the engine: the 40 towers choosing, turning and firing, all their
// shots, the 300 targets' colliders, and the frame's own bookkeeping and draw list.
void BM_TowersFrame40Among300(benchmark::State& state) {
  Log::SetEcho(false);
  Random::Seed(5);
  Engine engine;
  Battle b = MakeBattle();
  for (int i = 0; i < 49 * 6; ++i) Step(engine, b);
  long shots = 0, frames = 0;
  int fewest = 1 << 30;
  for (auto _ : state) {
    state.PauseTiming();
    Walk(b);
    state.ResumeTiming();
    engine.Step(Engine::kFrameSeconds);
    state.PauseTiming();
    const int now = ShotsInFlight(engine, b);
    shots += now;
    fewest = std::min(fewest, now);
    ++frames;
    state.ResumeTiming();
  }
  state.counters["shotsInFlight"] = frames ? static_cast<double>(shots) / static_cast<double>(frames) : 0.0;
  state.counters["fewestShots"] = frames ? fewest : 0;
}
BENCHMARK(BM_TowersFrame40Among300)->Unit(benchmark::kMicrosecond);

// The towers' own per-frame choice and turning of all 40 (their firing included).
void BM_TowersUpdate40Among300(benchmark::State& state) {
  Log::SetEcho(false);
  Random::Seed(5);
  Engine engine;
  Battle b = MakeBattle();
  for (auto* f : b.finders) f->SetEnabled(false);
  for (auto* t : b.turners) t->SetEnabled(false);
  for (int i = 0; i < 49 * 6; ++i) {
    Walk(b);
    for (size_t t = 0; t < b.finders.size(); ++t) {
      b.finders[t]->Update();
      b.turners[t]->Update();
    }
    engine.Step(Engine::kFrameSeconds);
  }
  for (auto _ : state) {
    state.PauseTiming();
    Step(engine, b);
    state.ResumeTiming();
    for (size_t t = 0; t < b.finders.size(); ++t) {
      b.finders[t]->Update();
      b.turners[t]->Update();
    }
  }
}
BENCHMARK(BM_TowersUpdate40Among300)->Unit(benchmark::kMicrosecond);

}  // namespace
