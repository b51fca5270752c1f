#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "FlowWorld.h"
#include "LoopbackOnly.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "engine/core/Application.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "engine/web/Web.h"
#include "game/online/account/AccountTextField.h"
#include "game/online/account/UIAccountSignIn.h"
#include "game/online/backend/EmbeddedServer.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/scenes/Scenes.h"

namespace fs = std::filesystem;
using engine::Engine;
using game::MyPlayFabManager;
using game::UIAccountSignIn;

namespace {

// Pictures go next to the test program (the build folder), never into the source tree.
const fs::path kOut = fs::current_path() / "account_screenshots";

// The game as a player starts it on a fresh install: the start-up scene, then the title,
// with the embedded server behind the backend connection.
class SignInOverTitleTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    FinishMapTutorial();
    // A player past the first install: the title's play leads to the map screen.
    game::LoadSceneStart::OkFirstInstallApp();
    game::RegisterScenes();
    UseLoopbackOnly();
    oldDataPath_ = engine::Application::PersistentDataPath();
    dir_ = fs::temp_directory_path() / ("td_signin_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::create_directories(kOut);
    engine::Application::SetPersistentDataPath(dir_.string());
    game::EmbeddedServer::Stop();
    MyPlayFabManager::IsLoggedOnPlayFab = false;
    MyPlayFabManager::PlayFabUserId.clear();
  }
  void TearDown() override {
    engine::Web::CancelAll();
    FlowWorld::TearDown();
    game::EmbeddedServer::Stop();
    MyPlayFabManager::IsLoggedOnPlayFab = false;
    MyPlayFabManager::PlayFabUserId.clear();
    engine::Application::SetPersistentDataPath(oldDataPath_);
    fs::remove_all(dir_);
  }

  void OpenTitle(int width, int height) {
    engine::Screen::SetSize(width, height);
    World().LoadSceneImmediately(game::kStartupScene);
    for (int i = 0; i < 600 && !(Engine::ActiveSceneName() == "StartGame" && game::Sub_DoorLoading::IsOpenFinish());
         ++i)
      Frames(1);
    ASSERT_EQ(Engine::ActiveSceneName(), "StartGame");
    Frames(10);
  }
  // Where an object stands on the screen.
  static engine::Vector2 OnScreen(const engine::GameObject* obj) {
    const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(obj->transform->Position());
    return {at.x, at.y};
  }
  engine::GameObject* OnBoard(const std::string& name) {
    engine::Transform* t = UIAccountSignIn::Ins->board->transform->Find(name);
    return t ? t->gameObject : nullptr;
  }
  void Tap(engine::Vector2 at) {
    in.PointerDown(at);
    Frame();
    in.PointerUp(at);
    Frames(2);
  }
  // Frames until the condition holds; the embedded server answers in real time.
  bool Until(const std::function<bool()>& done, double seconds = 10.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Shot(const std::string& file, int width, int height) {
    Frame();
    ASSERT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), width, height,
                                                (kOut / file).string()));
  }

  engine::InputScript in;
  fs::path dir_;
  std::string oldDataPath_;
};

// The board over the title on one screen shape, and its picture.
class SignInShapeTest : public SignInOverTitleTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SignInShapeTest, TheBoardStandsOverTheTitle) {
  const auto [w, h] = GetParam();
  OpenTitle(w, h);
  ASSERT_TRUE(MyPlayFabManager::Instance);
  MyPlayFabManager::Instance->LogOnFacebook(nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(UIAccountSignIn::Ins->IsOpen());
  // The board's left and right ends inside the view.
  for (const char* part : {"BtnSignIn", "BtnClose"}) {
    engine::GameObject* obj = OnBoard(part);
    ASSERT_NE(obj, nullptr) << part;
    const engine::Vector2 at = OnScreen(obj);
    EXPECT_GT(at.x - 1.4f * 72.0f, 0.0f) << part;
    EXPECT_LT(at.x + 1.4f * 72.0f, static_cast<float>(w)) << part;
  }
  Shot("sign_in_over_title_" + std::to_string(w) + "x" + std::to_string(h) + ".png", w, h);
  UIAccountSignIn::Ins->OnClickClose();
  EXPECT_FALSE(UIAccountSignIn::Ins->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Shapes, SignInShapeTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1600, 720}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST_F(SignInOverTitleTest, APlayerMakesAnAccountWithTapsAndKeysWhileTheTitleWaits) {
  OpenTitle(1280, 720);
  int ok = 0, backendOk = 0, err = 0;
  MyPlayFabManager::Instance->LogOnFacebook([&] { ++ok; }, [&] { ++err; }, [&] { ++backendOk; }, [&] { ++err; });
  UIAccountSignIn* board = UIAccountSignIn::Ins.Get();
  ASSERT_TRUE(board->IsOpen());

  // The title's play button lies outside the board: a tap there waits with the title.
  engine::GameObject* play = Engine::Find("Btn_TabToPlay");
  ASSERT_NE(play, nullptr);
  Tap(OnScreen(play));
  Frames(120);
  EXPECT_EQ(Engine::ActiveSceneName(), "StartGame");
  EXPECT_TRUE(game::Sub_DoorLoading::IsOpenFinish()) << "the door stays open";
  EXPECT_TRUE(board->IsOpen());

  Tap(OnScreen(OnBoard("FieldName")));
  in.Text("Mai");
  Frames(2);
  Tap(OnScreen(OnBoard("FieldPassword")));
  in.Text("secret7");
  Frames(2);
  EXPECT_EQ(board->fieldName->Text(), "Mai");
  EXPECT_EQ(board->fieldPassword->Text(), "secret7");
  Tap(OnScreen(OnBoard("BtnCreate")));
  ASSERT_TRUE(Until([&] { return backendOk == 1; }));
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(err, 0);
  EXPECT_FALSE(board->IsOpen());
  EXPECT_TRUE(MyPlayFabManager::IsLoggedOnPlayFab);
  EXPECT_EQ(MyPlayFabManager::FacebookUserName(), "Mai");

  // With the board closed the same tap plays.
  Tap(OnScreen(play));
  for (int i = 0; i < 600 && Engine::ActiveSceneName() != "ChooseMap"; ++i) Frames(1);
  EXPECT_EQ(Engine::ActiveSceneName(), "ChooseMap");
}

}  // namespace
