#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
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
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Item.h"
#include "game/presentation/guide/Sub_Talk.h"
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

// This thread's CPU time in seconds.
double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
}

// The floor of a battle frame: the work the frame needs and nothing else, as plain loops
// over flat arrays. Each enemy steps along its lane and turns toward the lane's heading,
// a uniform grid sorts the enemies by place, each tower asks the grid for the nearest
// enemy of its terrains in range, each shot flies to its target and hits it, and each
// sprite the game drew is written as a command (the enemies' sprites follow them, the
// rest stay where they were).
class BattleFloor {
 public:
  // Taken from a running battle: its enemies (lane, point, speed, terrain), its towers
  // (place, range, terrains), how many shots are out and how many sprites it drew.
  void Take(const std::vector<engine::GameObject*>& enemies, const std::vector<engine::GameObject*>& towers,
            int shots, int sprites) {
    for (engine::GameObject* e : enemies) {
      auto* data = e->GetComponent<game::Enemy_Data_InObj>();
      const auto& path = data ? data->GetIntityPath() : nullptr;
      if (!path || !path->lisPosToMove || !path->lisAngleInPosMove || path->lisPosToMove->empty()) continue;
      size_t lane = 0;
      while (lane < laneSource_.size() && laneSource_[lane] != path.get()) ++lane;
      if (lane == laneSource_.size()) {
        laneSource_.push_back(path.get());
        Lane l;
        const size_t n = std::min(path->lisPosToMove->size(), path->lisAngleInPosMove->size());
        for (size_t i = 0; i < n; ++i) {
          l.x.push_back((*path->lisPosToMove)[i].x);
          l.y.push_back((*path->lisPosToMove)[i].y);
          l.angle.push_back((*path->lisAngleInPosMove)[i]);
        }
        lanes_.push_back(std::move(l));
      }
      const engine::Vector3 p = e->transform->Position();
      en_.lane.push_back(static_cast<int>(lane));
      en_.index.push_back(std::max(0, data->GetIndexInLisMoveAtCurrent()));
      en_.speed.push_back(std::max(1, data->GetSpeedMove()));
      en_.x.push_back(p.x);
      en_.y.push_back(p.y);
      en_.angle.push_back(e->transform->EulerAngles().z);
      en_.hp.push_back(1e9f);
      en_.fly.push_back(path->typeRoadDraw == game::TypeRoadDraw::sky ? 1 : 0);
    }
    for (engine::GameObject* t : towers) {
      const engine::Vector3 p = t->transform->Position();
      auto* data = t->GetComponent<game::Cannon::Cannon_Data_InObj>();
      tw_.x.push_back(p.x);
      tw_.y.push_back(p.y);
      tw_.range.push_back(data ? data->GetRangerShort(-1) : 3.0f);
      const game::TypeTerrain terrain = data ? data->GetTypeTerrainDefault() : game::TypeTerrain(true, true, true);
      tw_.reaches.push_back(static_cast<uint8_t>((terrain.isLand ? 1 : 0) | (terrain.isFly ? 2 : 0)));
      tw_.target.push_back(-1);
    }
    for (int i = 0; i < shots && !tw_.x.empty(); ++i) {
      const size_t tower = static_cast<size_t>(i) % tw_.x.size();
      sh_.tower.push_back(static_cast<int>(tower));
      sh_.x.push_back(tw_.x[tower]);
      sh_.y.push_back(tw_.y[tower]);
      sh_.target.push_back(-1);
    }
    const int enemySprites = 5 * static_cast<int>(en_.x.size());
    still_ = std::max(0, sprites - enemySprites);
    for (int i = 0; i < still_; ++i) {
      const size_t tower = tw_.x.empty() ? 0 : static_cast<size_t>(i) % tw_.x.size();
      stillX_.push_back(tw_.x.empty() ? 0.0f : tw_.x[tower]);
      stillY_.push_back(tw_.y.empty() ? 0.0f : tw_.y[tower]);
    }
    commands_.reserve(static_cast<size_t>(enemySprites + still_));
  }

  size_t Enemies() const { return en_.x.size(); }

  void Step(float dt) {
    // The walk: a lane point a frame times the speed, turning toward the lane's heading;
    // a walker at its lane's end starts again, as the benchmark sends a new one.
    const size_t n = en_.x.size();
    for (size_t i = 0; i < n; ++i) {
      const Lane& l = lanes_[static_cast<size_t>(en_.lane[i])];
      int k = en_.index[i] + en_.speed[i];
      if (k >= static_cast<int>(l.x.size())) k = 0;
      en_.index[i] = k;
      en_.x[i] = l.x[static_cast<size_t>(k)];
      en_.y[i] = l.y[static_cast<size_t>(k)];
      float gap = std::remainder(l.angle[static_cast<size_t>(k)] - en_.angle[i], 360.0f);
      const float turn = dt * 90.0f * static_cast<float>(en_.speed[i]);
      en_.angle[i] += std::clamp(gap, -turn, turn);
    }
    // The grid: enemies counted into cells, then placed.
    minX_ = -12.0f;
    minY_ = -8.0f;
    std::fill(cellStart_.begin(), cellStart_.end(), 0);
    cellStart_.resize(kCols * kRows + 1, 0);
    cellOf_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      cellOf_[i] = Cell(en_.x[i], en_.y[i]);
      ++cellStart_[static_cast<size_t>(cellOf_[i]) + 1];
    }
    for (int c = 0; c < kCols * kRows; ++c) cellStart_[static_cast<size_t>(c) + 1] += cellStart_[static_cast<size_t>(c)];
    cellItems_.resize(n);
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < n; ++i) cellItems_[static_cast<size_t>(fill_[static_cast<size_t>(cellOf_[i])]++)] = static_cast<int>(i);
    // The towers' queries: the nearest live enemy of the tower's terrains in range.
    for (size_t t = 0; t < tw_.x.size(); ++t) {
      const float r = tw_.range[t];
      const int c0 = Col(tw_.x[t] - r), c1 = Col(tw_.x[t] + r), r0 = Row(tw_.y[t] - r), r1 = Row(tw_.y[t] + r);
      int best = -1;
      float bestD = r * r;
      for (int row = r0; row <= r1; ++row) {
        for (int col = c0; col <= c1; ++col) {
          const size_t cell = static_cast<size_t>(row * kCols + col);
          for (int j = cellStart_[cell]; j < cellStart_[cell + 1]; ++j) {
            const size_t e = static_cast<size_t>(cellItems_[static_cast<size_t>(j)]);
            if (!(tw_.reaches[t] & (en_.fly[e] ? 2 : 1)) || !(en_.hp[e] > 0.0f)) continue;
            const float dx = en_.x[e] - tw_.x[t], dy = en_.y[e] - tw_.y[t];
            const float d = dx * dx + dy * dy;
            if (d < bestD) {
              bestD = d;
              best = static_cast<int>(e);
            }
          }
        }
      }
      tw_.target[t] = best;
    }
    // The shots: each flies to its tower's target and hits it on arrival.
    for (size_t s = 0; s < sh_.x.size(); ++s) {
      const size_t tower = static_cast<size_t>(sh_.tower[s]);
      if (sh_.target[s] < 0) {
        sh_.target[s] = tw_.target[tower];
        sh_.x[s] = tw_.x[tower];
        sh_.y[s] = tw_.y[tower];
        if (sh_.target[s] < 0) continue;
      }
      const size_t e = static_cast<size_t>(sh_.target[s]);
      const float dx = en_.x[e] - sh_.x[s], dy = en_.y[e] - sh_.y[s];
      const float d = std::sqrt(dx * dx + dy * dy);
      const float move = 12.0f * dt;
      if (d <= move) {
        en_.hp[e] -= 10.0f;
        sh_.target[s] = -1;
      } else {
        sh_.x[s] += dx / d * move;
        sh_.y[s] += dy / d * move;
      }
    }
    // The sprites: five on each enemy, turned with it, and the rest where they stand.
    commands_.clear();
    for (size_t i = 0; i < n; ++i) {
      const float a = en_.angle[i] * (3.14159265f / 180.0f);
      const float c = std::cos(a), sn = std::sin(a);
      for (int part = 0; part < 5; ++part) {
        const float h = 0.2f + 0.1f * static_cast<float>(part);
        Command& cmd = commands_.emplace_back();
        cmd.x = en_.x[i];
        cmd.y = en_.y[i];
        cmd.layer = part;
        const float ux = c * h, uy = sn * h, vx = -sn * h, vy = c * h;
        cmd.corners[0] = cmd.x - ux - vx;
        cmd.corners[1] = cmd.y - uy - vy;
        cmd.corners[2] = cmd.x + ux - vx;
        cmd.corners[3] = cmd.y + uy - vy;
        cmd.corners[4] = cmd.x + ux + vx;
        cmd.corners[5] = cmd.y + uy + vy;
        cmd.corners[6] = cmd.x - ux + vx;
        cmd.corners[7] = cmd.y - uy + vy;
      }
    }
    for (int i = 0; i < still_; ++i) {
      Command& cmd = commands_.emplace_back();
      cmd.x = stillX_[static_cast<size_t>(i)];
      cmd.y = stillY_[static_cast<size_t>(i)];
      cmd.layer = 8;
    }
    benchmark::DoNotOptimize(commands_.data());
    benchmark::DoNotOptimize(sh_.x.data());
  }

 private:
  static constexpr int kCols = 24, kRows = 16;
  static constexpr float kCell = 1.0f;
  int Col(float x) const { return std::clamp(static_cast<int>((x - minX_) / kCell), 0, kCols - 1); }
  int Row(float y) const { return std::clamp(static_cast<int>((y - minY_) / kCell), 0, kRows - 1); }
  int Cell(float x, float y) const { return Row(y) * kCols + Col(x); }

  struct Lane {
    std::vector<float> x, y, angle;
  };
  struct Command {
    float x = 0, y = 0;
    float corners[8] = {};
    int layer = 0;
  };
  std::vector<const game::IntityPath*> laneSource_;
  std::vector<Lane> lanes_;
  struct {
    std::vector<int> lane, index, speed;
    std::vector<float> x, y, angle, hp;
    std::vector<uint8_t> fly;
  } en_;
  struct {
    std::vector<float> x, y, range;
    std::vector<uint8_t> reaches;
    std::vector<int> target;
  } tw_;
  struct {
    std::vector<int> tower, target;
    std::vector<float> x, y;
  } sh_;
  int still_ = 0;
  std::vector<float> stillX_, stillY_;
  float minX_ = 0, minY_ = 0;
  std::vector<int> cellStart_, cellOf_, cellItems_, fill_;
  std::vector<Command> commands_;
};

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
  // Map 1's first play (the story and the first-battle tutorial) is behind this store, as it is
  // for every battle but a new player's first: the scripts play the battle as it is later.
  engine::Settings::SetInt(game::LoadSceenWhenFirstPlay::kKeyPlayed, 1);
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

// Map 54 on normal, boss and all, won by the campaign's first script for it: lasers at their
// top permanent level on every spot, upgraded as the money comes.
void BM_WholeBattleMap54(benchmark::State& state) {
  BattleSetup setup(54, 1, 3);
  for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = 4;
  WholeBattle(state, setup, ScriptPath("campaignmaps/scripts", "map54_won.txt"));
}
BENCHMARK(BM_WholeBattleMap54)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
  double frames = 0, liveSum = 0, shotSum = 0, samples = 0, frameCpu = 0;
  const double gameStart = battle.GameSeconds();
  for (auto _ : state) {
    const double cpu0 = CpuSeconds();
    battle.Step();
    frameCpu += CpuSeconds() - cpu0;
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
  // The floor of the same frame, from the battle as it stands now, run for as many frames.
  BattleFloor floor;
  {
    std::vector<engine::GameObject*> out;
    for (const auto& h : spawner->GetLisEnemyOn(game::TypeTerrain(true, true, true)))
      if (engine::GameObject* e = h.Get(); e && e->ActiveInHierarchy()) out.push_back(e);
    floor.Take(out, towers, ShotsOut(*world, towers), static_cast<int>(engine::Graphics::LastDrawList().commands.size()));
  }
  const int floorFrames = static_cast<int>(std::max(frames, 200.0));
  const double floorCpu0 = CpuSeconds();
  for (int i = 0; i < floorFrames; ++i) floor.Step(1.0f / 49.0f);
  const double floorUs = 1e6 * (CpuSeconds() - floorCpu0) / floorFrames;
  const double frameUs = frames > 0 ? 1e6 * frameCpu / frames : 0;
  state.counters["frame_cpu_us"] = frameUs;
  state.counters["floor_us"] = floorUs;
  state.counters["x_floor"] = floorUs > 0 ? frameUs / floorUs : 0;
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
