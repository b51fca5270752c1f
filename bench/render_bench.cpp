#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/sound/Audio.h"
#include "engine/storage/Settings.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/scenes/Scenes.h"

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

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A scene of the game as the window shows it, with every board laid open on screen so
// each of its labels is drawn.
class GameScene {
 public:
  explicit GameScene(const std::string& scene) {
    Log::SetEcho(false);
    Settings::UseMemory();
    Audio::Init(true);
    Random::Seed(3);
    Screen::SetSize(kWidth, kHeight);
    game::Sub_DoorLoading::ResetForNewRun();
    game::RegisterScenes();
    engine_.LoadSceneImmediately(game::kStartupScene);
    for (int i = 0; i < 10 && Engine::ActiveSceneName() != "StartGame"; ++i) engine_.Step(Engine::kFrameSeconds);
    if (scene != "StartGame") Engine::LoadScene(scene);
    for (int i = 0; i < 600 && !(Engine::ActiveSceneName() == scene && game::Sub_DoorLoading::IsOpenFinish()); ++i)
      engine_.Step(Engine::kFrameSeconds);
    for (int i = 0; i < 20; ++i) engine_.Step(Engine::kFrameSeconds);
    for (GameObject* root : engine_.Roots()) {
      for (auto* board : root->GetComponentsInChildren<game::MoveObjToPos>(true)) {
        board->gameObject->SetActive(true);
        board->transform->SetPosition(board->posTarget);
      }
    }
    Graphics::Record();
    for (GameObject* root : engine_.Roots()) labels_ += root->GetComponentsInChildren<TextMesh>(false).size();
  }
  const DrawList& List() const { return Graphics::LastDrawList(); }
  size_t Labels() const { return labels_; }

 private:
  Engine engine_;
  size_t labels_ = 0;
};

void PaintWarm(benchmark::State& state, const std::string& scene) {
  GameScene world(scene);
  OffscreenPainter canvas(kWidth, kHeight);
  const auto start = std::chrono::steady_clock::now();
  canvas.Paint(world.List());
  const double firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  for (auto _ : state) {
    canvas.Paint(world.List());
    benchmark::ClobberMemory();
  }
  state.counters["first_frame_ms"] = firstMs;
  state.counters["labels"] = static_cast<double>(world.Labels());
  state.counters["commands"] = static_cast<double>(world.List().commands.size());
  state.counters["text_textures_made"] = static_cast<double>(canvas.Painter()->TextStats().texturesCreated);
}

// Each iteration a new painter: every text and picture is made again.
void PaintCold(benchmark::State& state, const std::string& scene) {
  GameScene world(scene);
  for (auto _ : state) {
    OffscreenPainter canvas(kWidth, kHeight);
    canvas.Paint(world.List());
    benchmark::ClobberMemory();
  }
}

}  // namespace

// One frame of the title and of the battle, every board open, painted by SDL's software
// renderer off screen as the window paints it. Goal: under 5 ms each once warm.
static void BM_PaintTitle(benchmark::State& state) { PaintWarm(state, "StartGame"); }
static void BM_PaintBattle(benchmark::State& state) { PaintWarm(state, "PlayGame"); }
static void BM_PaintTitleFirstFrame(benchmark::State& state) { PaintCold(state, "StartGame"); }
static void BM_PaintBattleFirstFrame(benchmark::State& state) { PaintCold(state, "PlayGame"); }
BENCHMARK(BM_PaintTitle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBattle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTitleFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBattleFirstFrame)->Unit(benchmark::kMillisecond);
