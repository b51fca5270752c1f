#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/sound/Audio.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/driver/BattleDriver.h"
#include "game/battle/placing/CreatObjBase.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Item.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/attacks/Bullet_Lightning.h"
#include "game/towers/attacks/Bullet_Rocket.h"
#include "game/towers/attacks/Cannon_GunLightingAttack.h"
#include "game/towers/attacks/Cannon_MachineLighting_Attack.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/kinds/Sub_DataCannon.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using game::BattleDriver::Battle;
using game::BattleDriver::BattleSetup;
using game::BattleDriver::PlayerScript;

namespace {

// A player script of the battle tests.
std::string ScriptPath(const std::string& testFolder, const std::string& name) {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/game" / testFolder / name).string();
}

// The process's peak resident memory so far, in MiB (0 where the system does not say).
double PeakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
}

// The towers' shots out on the field: rockets (which leave their holders for the scene
// root), the machine-lightning balls, the timed shots' bombs and shells on their way, and
// the contact zones on the shot layer.
int ShotsOut(const engine::Engine& engine, const std::vector<engine::GameObject*>& towers) {
  static std::vector<engine::Collider2D*> found;
  int n = engine::Physics2D::OverlapCircleAll(
      {0, 0}, 40.0f, found,
      engine::LayerMask::Of(game::Static_Function::GetNameToLayer(game::TypeLayer::BulletCannon)));
  for (const engine::GameObject* root : engine.Roots())
    if (root->ActiveSelf() && root->GetComponent<game::Cannon::Bullet_Rocket>()) ++n;
  auto flying = [](const std::vector<engine::Handle<engine::GameObject>>& pool) {
    int k = 0;
    for (const auto& shot : pool) k += shot && shot->ActiveSelf() ? 1 : 0;
    return k;
  };
  for (const engine::GameObject* tower : towers) {
    if (const auto* balls = tower->GetComponent<game::Cannon::Cannon_MachineLighting_Attack>())
      for (const auto& ball : balls->arr_BulletScript) n += ball && ball->gameObject->ActiveSelf() ? 1 : 0;
    if (const auto* bombs = tower->GetComponent<game::Cannon::Cannon_GunLightingAttack>())
      n += flying(bombs->arr_ObjBullet);
    if (const auto* shells = tower->GetComponent<game::Cannon::Cannon_Item6_Attack>())
      n += flying(shells->arr_ObjBullet);
  }
  return n;
}

// A fresh engine and store for each run, as at program start with the map-screen
// tutorial done.
std::unique_ptr<engine::Engine> FreshWorld() {
  engine::Settings::UseMemory();
  engine::Screen::Reset();
  game::Data_MapExpStar::ResetStatics();
  game::Data_MoneyGame::ResetStatics();
  game::ControlClickPobup::ResetForNewRun();
  game::Sub_DoorLoading::ResetForNewRun();
  game::Tutorial_ChooseMap::SetTutorialChooseMapFinish();
  auto world = std::make_unique<engine::Engine>();
  game::RegisterScenes();
  return world;
}

// A whole battle, from the scene's load to the end board, headless: each run on a fresh
// engine and store, at normal speed. Counters: frames and game seconds per battle, frames
// per second of wall time, game seconds per second of wall time (the multiple of real
// time) and the peak memory.
void WholeBattle(benchmark::State& state, BattleSetup setup, const std::optional<PlayerScript>& script,
                 std::string fault) {
  engine::Log::SetEcho(false);
  engine::Audio::Init(true);
  if (!script) {
    state.SkipWithError(fault.c_str());
    return;
  }
  // Nothing paints or photographs these runs: the draw phase culls but writes no commands.
  engine::Graphics::SetDrawListRecording(false);
  double frames = 0, gameSeconds = 0, won = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = FreshWorld();
    state.ResumeTiming();

    Battle battle(*world);
    if (!battle.Load(setup, &fault) || !battle.Accept(*script, &fault)) {
      state.SkipWithError(fault.c_str());
      return;
    }
    battle.RunToEnd(2400.0);
    const game::BattleDriver::BattleResult r = battle.Result();
    frames += static_cast<double>(r.frames);
    gameSeconds += r.gameSeconds;
    won += r.won ? 1 : 0;

    state.PauseTiming();
    engine::Time::SetTimeScale(1.0f);
    world.reset();
    state.ResumeTiming();
  }
  engine::Graphics::SetDrawListRecording(true);
  const auto runs = static_cast<double>(state.iterations());
  state.counters["frames"] = frames / runs;
  state.counters["game_s"] = gameSeconds / runs;
  state.counters["won"] = won / runs;
  state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = PeakMemoryMiB();
}

void WholeBattle(benchmark::State& state, BattleSetup setup, const std::string& scriptPath) {
  std::string fault;
  const std::optional<PlayerScript> script = PlayerScript::Load(scriptPath, &fault);
  WholeBattle(state, std::move(setup), script, fault);
}

// Map 1 with every battle item used (arg 1), or the same battle with its item, fire and
// buy steps left out (arg 0): the items' own cost is the ratio of the two.
void BM_WholeBattleMap1Items(benchmark::State& state) {
  BattleSetup setup(1, 1, 3);
  for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = 0;
  setup.itemSlots = {3, 4, 5};
  setup.zulon = 1000;
  std::string fault;
  std::optional<PlayerScript> script = PlayerScript::Load(ScriptPath("battles", "map1_items.txt"), &fault);
  if (script && state.range(0) == 0)
    std::erase_if(script->steps, [](const game::BattleDriver::PlayerStep& s) {
      using K = game::BattleDriver::PlayerStep::Kind;
      return s.kind == K::item || s.kind == K::fire || s.kind == K::buy;
    });
  WholeBattle(state, setup, script, fault);
}
BENCHMARK(BM_WholeBattleMap1Items)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Map 2 won by a player who owns lasers and rockets.
void BM_WholeBattleMap2(benchmark::State& state) {
  BattleSetup setup;
  setup.map = 2;
  setup.seed = 7;
  setup.towerLevels = {{3, 0}, {4, 0}};
  WholeBattle(state, setup, ScriptPath("battle/driver", "map2_won.txt"));
}
BENCHMARK(BM_WholeBattleMap2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Map 1 on normal won from its first wave to its last, as the battle tests play it.
void BM_WholeBattleMap1(benchmark::State& state) {
  BattleSetup setup(1, 1, 3);
  for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = 0;
  WholeBattle(state, setup, ScriptPath("battles", "map1_won.txt"));
}
BENCHMARK(BM_WholeBattleMap1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same battle with hero 1 in it (arg 1) and without a hero (arg 0), to weigh the hero's
// cost per frame.
void BM_WholeBattleMap1Hero(benchmark::State& state) {
  BattleSetup setup(1, 1, 3);
  for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = 0;
  setup.hero = static_cast<int>(state.range(0));
  WholeBattle(state, setup, ScriptPath("battles", "map1_won.txt"));
}
BENCHMARK(BM_WholeBattleMap1Hero)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same battle with hero 1 casting both its skills at each reload (arg 1) or neither (arg
// 0): the skills' cost is the ratio of the two frame rates.
void BM_WholeBattleMap1HeroSkills(benchmark::State& state) {
  BattleSetup setup(1, 1, 3);
  for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = 0;
  setup.hero = 1;
  std::string fault;
  std::optional<PlayerScript> script = PlayerScript::Load(ScriptPath("battles", "map1_won.txt"), &fault);
  if (script && state.range(0) == 1) {
    using game::BattleDriver::PlayerStep;
    // A step waits until its button can be used: one a reload keeps the skill going all battle.
    for (int t = 10; t < 1200; t += 46) {
      PlayerStep barrage;
      barrage.kind = PlayerStep::Kind::skill;
      barrage.at = t;
      barrage.skill = 1;
      barrage.point = {0.0f, -2.9f};
      barrage.hasPoint = true;
      script->steps.push_back(barrage);
      PlayerStep armour = barrage;
      armour.skill = 2;
      armour.hasPoint = false;
      script->steps.push_back(armour);
    }
  }
  WholeBattle(state, setup, script, fault);
}
BENCHMARK(BM_WholeBattleMap1HeroSkills)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A battle in full swing at a size beyond the late maps: map 5 loaded headless, 40 towers at
// their top level over the field (every kind, most of them machine lightning) boosting
// themselves with hellfire whenever charged, N enemies of the late maps' land kinds and
// flyers walking the map's own roads (a killed or escaped one is replaced between frames,
// so N stay out) and the towers' shots in flight. One iteration is one frame of the whole
// game, draw list included.
void BM_BattleFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Audio::Init(true);
  const int enemies = static_cast<int>(state.range(0));
  // With a second argument of 1, items 2, 4 and 5 act all the time: each is dropped again
  // on the road as soon as its last use has ended.
  const bool withItems = state.range(1) == 1;
  auto world = FreshWorld();
  Battle battle(*world);
  std::string fault;
  BattleSetup setup(5, 1, 13);
  if (!battle.Load(setup, &fault)) {
    state.SkipWithError(fault.c_str());
    return;
  }
  // Every kind once, the rest machine-lightning towers: a ball stays on its target chaining
  // for up to 8 s, so their pools of five keep the most shots in the air of any kind
  // (rocket flights last well under a second, bombs and shells about as long).
  std::vector<int> kinds = game::TowerTemplates::Kinds();
  while (kinds.size() < 40) kinds.push_back(10);
  std::vector<engine::GameObject*> towers;
  for (int i = 0; i < 40; ++i) {
    const int kind = kinds[static_cast<size_t>(i)];
    const engine::Vector3 pos(-8.4f + 2.4f * static_cast<float>(i % 8), -3.6f + 1.8f * static_cast<float>(i / 8), 5);
    engine::GameObject* tower =
        engine::Engine::Instantiate(game::TowerTemplates::PathOf(kind), engine::Vector3(0, 0, 0));
    auto* sub = tower->GetComponent<game::Sub_Cannon>();
    sub->Appear(pos);
    if (kind != game::Sub_DataCannon::kIndexItem6) sub->Setlevel(4);
    // The player's automatic hellfire: each tower boosts itself whenever charged.
    auto* data = tower->GetComponent<game::Cannon::Cannon_Data_InObj>();
    if (data && !data->GetIsAutoHellFire()) data->SetAutoHellfire(true);
    towers.push_back(tower);
  }
  game::CallEnemyAppear* spawner = game::CallEnemyAppear::instan.Get();
  auto live = [spawner] {
    int n = 0;
    for (const auto& h : spawner->GetLisEnemyOn(game::TypeTerrain(true, true, true)))
      if (const engine::GameObject* e = h.Get(); e && e->ActiveInHierarchy()) ++n;
    return n;
  };
  // The land kinds and flyers of the late maps' waves.
  const int landIds[] = {118, 119, 1110, 1111, 1112, 1113, 1114, 1115, 1117, 1122, 1123, 1128, 1124};
  const int flyIds[] = {334, 335, 336, 337, 338};
  int sent = 0;
  auto topUp = [&] {
    for (int n = live(); n < enemies; ++n, ++sent) {
      const bool fly = sent % 5 == 4;
      auto road =
          game::RoundController::GetIntityPathOnRoadIndex(fly ? game::TypeRoadDraw::sky : game::TypeRoadDraw::land);
      if (!road) return;
      const int last = static_cast<int>(road->lisPosToMove->size()) - 1;
      const int id = fly ? flyIds[(sent / 5) % 5] : landIds[sent % 13];
      game::Sub_GamePlay::CallNewEnemyAppearWhenPlaying(id, engine::Random::Range(0, last * 3 / 4), road, false);
    }
  };
  std::map<int, engine::Handle<engine::GameObject>> items;
  auto useItems = [&] {
    if (!withItems) return;
    for (int id : {2, 4, 5}) {
      if (engine::GameObject* o = items[id].Get(); o && o->ActiveInHierarchy()) continue;
      game::Data_Item::SetNumberItem(id, 99);
      engine::GameObject* ghost = engine::GameObject::Create("BenchGhostItem");
      ghost->transform->SetPosition({engine::Random::Range(-4.0f, 4.0f), engine::Random::Range(-2.0f, 2.0f), 0});
      auto* creator = ghost->AddComponent<game::CreatObjItem>();
      creator->objPrefab = Battle::ItemPath(id);
      creator->indexPrefab = id;
      creator->indexItem = id;
      items[id] = creator->CreatObjPrefabInThisPos(game::TypeObjToSetData::item, nullptr);
      engine::Engine::Destroy(ghost);
    }
  };
  // The field fills up and the towers' fights start before the measured frames.
  for (int i = 0; i < 100; ++i) {
    game::Sub_GamePlay::SetHeartStatic(1000000);
    topUp();
    useItems();
    battle.Step();
  }
  double frames = 0, liveSum = 0, shotSum = 0, samples = 0;
  const double gameStart = battle.GameSeconds();
  for (auto _ : state) {
    battle.Step();
    frames += 1;
    if (static_cast<int64_t>(frames) % 10 == 0) {
      state.PauseTiming();
      liveSum += live();
      shotSum += ShotsOut(*world, towers);
      samples += 1;
      game::Sub_GamePlay::SetHeartStatic(1000000);
      topUp();
      useItems();
      state.ResumeTiming();
    }
  }
  state.counters["enemies"] = samples > 0 ? liveSum / samples : 0;
  state.counters["towers"] = 40;
  state.counters["shots"] = samples > 0 ? shotSum / samples : 0;
  state.counters["frames"] = frames;
  state.counters["game_s"] = battle.GameSeconds() - gameStart;
  state.counters["x_real_time"] = benchmark::Counter(battle.GameSeconds() - gameStart, benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = PeakMemoryMiB();
  engine::Time::SetTimeScale(1.0f);
}
BENCHMARK(BM_BattleFrame)
    ->Args({100, 0})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
