#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "BattleWorld.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioSource.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/presentation/art/GameArt.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/unit/Cannon_Data_InObj.h"
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::GameObject;
using engine::Vector3;

// Pictures and lists go next to the test program (the build folder).
const fs::path kOut = fs::current_path() / "art_screens";

// Every picture and clip name met, and whether it has its asset.
struct AssetLedger {
  std::map<std::string, bool> pictures;
  std::map<std::string, bool> clips;
  std::set<std::string> missingLoads;

  void Picture(const std::string& name, bool drawn) {
    if (name.empty()) return;
    auto [it, added] = pictures.emplace(name, drawn);
    if (!added) it->second = it->second && drawn;
  }
  void Clip(const engine::AudioClip& clip) {
    // A clip made in code, or loaded from a missing file, has no resource path.
    const bool real = !clip.ResourcePath().empty() && clip.Length() > 0.0f;
    const std::string& name = clip.ResourcePath().empty() ? clip.Name() : clip.ResourcePath();
    auto [it, added] = clips.emplace(name, real);
    if (!added) it->second = it->second && real;
  }
  // What this frame draws: a labelled shape is a picture the game asked for and lacks.
  void Drawn(const engine::DrawList& list) {
    for (const engine::DrawCommand& c : list.commands) {
      if (!c.sprite) continue;
      if (c.kind == engine::DrawKind::Sprite || c.kind == engine::DrawKind::Shape ||
          c.kind == engine::DrawKind::UiImage) {
        Picture(c.sprite->Name(), c.sprite->HasPicture());
      }
    }
  }
  // Everything held in the scene, shown or not: sprites and the clips in the sources.
  void Held() {
    for (GameObject* root : Engine::Current().Roots()) {
      for (auto* sr : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (const auto& s = sr->GetSprite()) Picture(s->Name(), s->HasPicture());
      }
      for (auto* src : root->GetComponentsInChildren<engine::AudioSource>(true)) {
        if (const auto& clip = src->Clip()) Clip(*clip);
      }
    }
  }
  void Frame() {
    Drawn(engine::Graphics::LastDrawList());
    Held();
  }
  std::vector<std::string> Lacking() const {
    std::vector<std::string> out(missingLoads.begin(), missingLoads.end());
    for (const auto& [name, ok] : pictures)
      if (!ok) out.push_back("picture " + name);
    for (const auto& [name, ok] : clips)
      if (!ok) out.push_back("clip " + name);
    return out;
  }
  void Write(const fs::path& file) const {
    std::ofstream f(file);
    f << "# pictures\n";
    for (const auto& [name, ok] : pictures) f << (ok ? "  " : "! ") << name << "\n";
    f << "# clips\n";
    for (const auto& [name, ok] : clips) f << (ok ? "  " : "! ") << name << "\n";
  }
};

class BattleAssetsTest : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    // A player past the first install: the title's play leads to the map screen.
    game::LoadSceneStart::OkFirstInstallApp();
    fs::create_directories(kOut);
    listener_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogKind) {
      if (m.find("it draws as a labelled shape") != std::string::npos || m.find("No sound at") != std::string::npos) {
        ledger.missingLoads.insert(m);
      }
    });
  }
  void TearDown() override {
    engine::Log::RemoveListener(listener_);
    game::CheckLisEnemy::lisEnemyOn.clear();
    BattleWorld::TearDown();
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      Frames(1);
      ledger.Frame();
    }
  }
  // A tap on the middle of the named object, where the main camera shows it.
  void TapOn(const std::string& name) {
    GameObject* obj = Engine::Find(name);
    engine::Camera* cam = engine::Camera::Main();
    ASSERT_TRUE(obj && cam) << name;
    const Vector3 at = cam->WorldToScreenPoint(obj->transform->Position());
    in.Click({at.x, at.y});
    Step(3);
  }
  void WaitOpen(const std::string& scene) {
    for (int i = 0; i < 600 && !(Engine::ActiveSceneName() == scene && game::Sub_DoorLoading::IsOpenFinish()); ++i) {
      Step();
    }
    ASSERT_EQ(Engine::ActiveSceneName(), scene);
    Step(15);
  }
  void Shoot(const std::string& name) {
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), engine::Screen::Width(),
                                                engine::Screen::Height(), (kOut / name).string()))
        << name;
  }
  // Map 2 at normal difficulty, as from the map screen, with every tower kind owned.
  static game::BattleDriver::BattleSetup Map2() {
    game::BattleDriver::BattleSetup setup;
    setup.map = 2;
    setup.difficulty = 1;
    setup.seed = 27;
    for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = 0;
    return setup;
  }

  AssetLedger ledger;
  engine::InputScript in;

 private:
  int listener_ = 0;
};

// The title, the map screen and a scripted battle of map 2 to its end board: every picture
// drawn or held and every clip held on the way has its file. Writes the list of names and
// pictures of the screens.
TEST_F(BattleAssetsTest, TheScenesAndABattleAskOnlyForPicturesAndClipsThatExist) {
  World().LoadSceneImmediately(game::kStartupScene);
  WaitOpen("StartGame");
  if (HasFatalFailure()) return;
  Shoot("1_title.png");
  TapOn("Btn_TabToPlay");
  WaitOpen("ChooseMap");
  if (HasFatalFailure()) return;
  Shoot("2_map_screen.png");

  // Map 2 played from a script: a tower of every kind the battle offers, the waves called
  // as soon as they show, until the hearts run out. The picture is taken at the busiest
  // moment, and of the end board.
  std::string fault;
  ASSERT_TRUE(Driver().Load(Map2(), &fault)) << fault;
  auto script = game::BattleDriver::PlayerScript::Load(ScriptBeside(__FILE__, "battle_assets.txt"), &fault);
  ASSERT_TRUE(script) << fault;
  ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  size_t most = 0;
  while (!Driver().Result().ended && Driver().GameSeconds() < 900.0) {
    Driver().Step();
    ledger.Frame();
    const size_t on = game::CheckLisEnemy::GetLisEnemyOn().size();
    if (on > most) {
      most = on;
      Shoot("3_battle.png");
    }
  }
  const game::BattleDriver::BattleResult result = Driver().Result();
  EXPECT_TRUE(result.ended) << "the battle came to its end board";
  EXPECT_GT(most, 3u) << "enemies came out";
  EXPECT_GT(Driver().Towers().size(), 3u) << "towers were built";
  Step(49);
  EXPECT_TRUE(result.lost);
  Shoot("4_defeat.png");

  ledger.Write(kOut / "asset_names.txt");
  EXPECT_FALSE(ledger.pictures.empty());
  EXPECT_FALSE(ledger.clips.empty());
  for (const std::string& lack : ledger.Lacking()) ADD_FAILURE() << "no asset: " << lack;
}

// Map 2 held to the victory board, the waves called at an easy pace: what the end of a won
// battle asks for has its files too.
TEST_F(BattleAssetsTest, AWonBattleAsksOnlyForPicturesAndClipsThatExist) {
  std::string fault;
  ASSERT_TRUE(Driver().Load(Map2(), &fault)) << fault;
  auto script = game::BattleDriver::PlayerScript::Load(ScriptBeside(__FILE__, "battle_victory.txt"), &fault);
  ASSERT_TRUE(script) << fault;
  ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  // Towers that are never upgraded let some of the last wave through: hearts to spare, so
  // the battle reaches its victory whatever leaks.
  game::Sub_GamePlay::SetHeartStatic(1000);
  while (!Driver().Result().ended && Driver().GameSeconds() < 1500.0) {
    Driver().Step();
    ledger.Frame();
  }
  const game::BattleDriver::BattleResult result = Driver().Result();
  EXPECT_TRUE(result.won) << "hearts " << result.hearts << ", wave " << result.wave << " of " << result.waveMax;
  Step(49);
  Shoot("4_victory.png");
  ledger.Write(kOut / "asset_names_victory.txt");
  for (const std::string& lack : ledger.Lacking()) ADD_FAILURE() << "no asset: " << lack;
}

// Every tower kind at every level (left, kinds across, levels down) and every enemy kind
// (right) as the battle builds them from their templates, in one picture.
TEST_F(BattleAssetsTest, AContactSheetOfEveryTowerAtEveryLevelAndEveryEnemy) {
  engine::Screen::SetSize(2560, 1440);
  auto* camObj = GameObject::Create("Main Camera");
  camObj->transform->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(9.0f);
  cam->SetBackgroundColor({0.36f, 0.5f, 0.27f, 1});
  game::TowerTemplates::RegisterTowerTemplates();
  game::EnemyTemplates::RegisterEnemyTemplates();

  const auto& kinds = game::TowerTemplates::Kinds();
  for (size_t k = 0; k < kinds.size(); ++k) {
    for (int level = 0; level < 5; ++level) {
      const Vector3 at(-15.0f + 1.5f * static_cast<float>(k), 7.0f - 1.9f * static_cast<float>(level), 0);
      GameObject* tower = Engine::Instantiate(game::TowerTemplates::PathOf(kinds[k]), at);
      ASSERT_NE(tower, nullptr);
      auto* data = tower->GetComponent<game::Cannon::Cannon_Data_InObj>();
      data->SetLevelCannon(level);
      tower->GetComponent<game::Cannon::Cannon_LevelUP_Base>()->OnObjWithLevelCannon();
      data->GetObjRotate()->transform->SetLocalEulerAngles({0, 0, -30.0f});
    }
  }
  const auto& roles = game::EnemyTemplates::Roles();
  for (size_t i = 0; i < roles.size(); ++i) {
    const Vector3 at(2.4f + 1.7f * static_cast<float>(i % 8), 7.0f - 2.4f * static_cast<float>(i / 8), 0);
    ASSERT_NE(Engine::Instantiate(game::EnemyTemplates::PathOf(roles[i].id), at), nullptr) << roles[i].id;
  }
  Step();
  Shoot("5_contact_sheet.png");
  for (const std::string& lack : ledger.Lacking()) ADD_FAILURE() << "no asset: " << lack;
  engine::Screen::Reset();
}

}  // namespace
