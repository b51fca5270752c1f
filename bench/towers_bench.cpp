#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetDistanWithExit.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/attacks/Cannon_AttackTypeMachineGun_Parent.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/motion/Seeking.h"
#include "game/towers/motion/SeekingMissle.h"
#include "game/towers/shared/AttackTypeRocketHero.h"
#include "game/towers/targeting/Cannon_FindChooseTargetAttack_Base.h"
#include "game/towers/turning/Cannon_Ranger_Base.h"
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
  float heart = 1e6f;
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

// Until the kinds' own attacks exist: a burst that hurts at once.
class HurtAtOnce : public Cannon_AttackTypeMachineGun_Parent {
 public:
  void WhenCannonGun(GameObject* target) override { TakeDamage(target, 1.0f); }
};

struct Battle {
  std::vector<Walker*> walkers;
  std::vector<Cannon_FindChooseTargetAttack_Base*> finders;
  std::vector<Cannon_RotateToTarget_Base*> turners;
  std::vector<AttackTypeRocketHero*> launchers;
  std::vector<Handle<GameObject>> missiles;
  std::vector<Handle<GameObject>> missileTargets;
};

// 40 towers on a grid over a 16 x 9 field crossed by 300 enemies on 15 lanes.
Battle MakeBattle(bool withShots) {
  Battle b;
  TowerTemplates::RegisterTowerTemplates();
  for (int i = 0; i < 40; ++i) {
    int kind = TowerTemplates::Kinds()[static_cast<size_t>(i % 10)];
    Vector3 pos(-7.0f + 1.8f * static_cast<float>(i % 8), -3.6f + 1.8f * static_cast<float>(i / 8), 0);
    GameObject* tower = Engine::Instantiate(TowerTemplates::PathOf(kind), pos);
    auto* attack = tower->AddComponent<HurtAtOnce>();
    auto* control = tower->GetComponent<Cannon_Control_Base>();
    control->cannonAttack = attack;
    attack->Appear();
    tower->GetComponent<Cannon_Ranger_Base>()->Appear();
    tower->GetComponent<Cannon_Data_InObj>()->SetHeartStart(nullptr);
    auto* finder = tower->GetComponent<Cannon_FindChooseTargetAttack_Base>();
    auto* turner = tower->GetComponent<Cannon_RotateToTarget_Base>();
    finder->SetEnabled(false);
    turner->SetEnabled(false);
    b.finders.push_back(finder);
    b.turners.push_back(turner);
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
  }
  if (!withShots) return b;
  // 100 shared rockets in 4 launchers, and 100 seeking missiles after walkers.
  for (int l = 0; l < 4; ++l) {
    GameObject* obj = GameObject::Create("Launcher");
    obj->transform->SetPosition({-6.0f + 4.0f * static_cast<float>(l), -4.8f, 0});
    auto* launcher = obj->AddComponent<AttackTypeRocketHero>();
    for (int r = 0; r < 25; ++r) {
      GameObject* rocket = GameObject::Create("Rocket");
      auto* move = rocket->AddComponent<RocketMove>();
      move->typeMoveRocket = TypeMoveRocket::speedNotChange;
      move->speedMove = 60;
      launcher->arrRockMoveScript.push_back(move);
    }
    b.launchers.push_back(launcher);
  }
  b.missiles.resize(100);
  return b;
}

void Walk(Battle& b) {
  for (Walker* w : b.walkers) {
    Vector3 p = w->transform->Position();
    p.x = p.x > 8.0f ? -8.0f : p.x + 0.03f;
    w->transform->SetPosition(p);
    if (w->heart < 1e5f) w->heart = 1e6f;
  }
}

void KeepShotsFlying(Battle& b, long frame) {
  if (b.launchers.empty()) return;
  if (frame % 60 == 1) {
    for (AttackTypeRocketHero* l : b.launchers) {
      l->AttackRocket({Random::Range(-7.0f, 7.0f), Random::Range(-3.0f, 4.0f), 0}, 25, nullptr,
                      TypePosTarget::randomAroundPT, true);
    }
  }
  for (size_t i = 0; i < b.missiles.size(); ++i) {
    if (b.missiles[i]) continue;
    GameObject* m = GameObject::Create("Missile");
    m->transform->SetPosition({Random::Range(-8.0f, 8.0f), -5.0f, 0});
    auto* seeking = m->AddComponent<Seeking>();
    auto* missile = m->AddComponent<SeekingMissle>();
    missile->seeking = seeking;
    missile->Shoot(b.walkers[i * 3 % b.walkers.size()]->transform, {0, 1, 0}, 0, false);
    b.missiles[i] = m;
  }
}

void Step(Engine& engine, Battle& b, long frame) {
  Walk(b);
  KeepShotsFlying(b, frame);
  engine.Step(Engine::kFrameSeconds);
}

void TowersUpdate(Battle& b) {
  for (size_t i = 0; i < b.finders.size(); ++i) {
    b.finders[i]->Update();
    b.turners[i]->Update();
  }
}

// The towers' own per-frame work: target choice and turning of all 40.
void BM_TowersUpdate40Among300(benchmark::State& state) {
  Log::SetEcho(false);
  Random::Seed(5);
  Engine engine;
  Battle b = MakeBattle(true);
  long frame = 0;
  for (int i = 0; i < 60; ++i) Step(engine, b, ++frame);
  for (auto _ : state) {
    state.PauseTiming();
    Step(engine, b, ++frame);
    state.ResumeTiming();
    TowersUpdate(b);
  }
}
BENCHMARK(BM_TowersUpdate40Among300)->Unit(benchmark::kMicrosecond);

// A whole frame: 300 walking targets, 200 shots in flight and the towers.
void BM_TowersFrame40Among300With200Shots(benchmark::State& state) {
  Log::SetEcho(false);
  Random::Seed(5);
  Engine engine;
  Battle b = MakeBattle(true);
  for (auto* f : b.finders) f->SetEnabled(true);
  for (auto* t : b.turners) t->SetEnabled(true);
  long frame = 0;
  for (int i = 0; i < 60; ++i) Step(engine, b, ++frame);
  for (auto _ : state) Step(engine, b, ++frame);
}
BENCHMARK(BM_TowersFrame40Among300With200Shots)->Unit(benchmark::kMicrosecond);

}  // namespace
