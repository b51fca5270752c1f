#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "LoopbackOnly.h"
#include "MapScreenWorld.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/PlayerOld.h"
#include "game/online/backend/EmbeddedServer.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/cloud/Sub_FireBase.h"
#include "game/online/profile/BoardBackUp.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/presentation/text/TextInObj.h"

// The map screen and the first battle with the embedded server behind them, a scripted
// pointer, and what a new run and a reinstall start with.
class CloudWorld : public MapScreenWorld {
 protected:
  void SetUp() override {
    UseLoopbackOnly();
    MapScreenWorld::SetUp();
    game::EmbeddedServer::Stop();
    NewRun();
    engine::Web::SetReachabilityOverride(engine::NetworkReachability::Reachable);
  }
  void TearDown() override {
    engine::Web::CancelAll();
    engine::Web::SetReachabilityOverride(std::nullopt);
    MapScreenWorld::TearDown();
    game::EmbeddedServer::Stop();
    NewRun();
  }
  // What a new run of the game starts with.
  static void NewRun() {
    game::MyPlayFabManager::IsLoggedOnPlayFab = false;
    game::MyPlayFabManager::PlayFabUserId.clear();
    game::BoardProfileAppear::idUserFBase.clear();
    game::BoardProfileAppear::isOkBackUpSuccess = false;
    game::PlayerOld::idUserFBase.clear();
    game::Sub_FireBase::ResetDayForNewRun();
    game::Sub_Talk::isFinishTalk = false;
  }
  // A first install's map-1 story, tapped through line by line as a new player does.
  void PlayThroughStory() {
    for (int i = 0; i < 80 && !game::Sub_Talk::isFinishTalk; ++i) {
      in.Click({640, 560});
      Frames(25);
    }
    ASSERT_TRUE(game::Sub_Talk::isFinishTalk);
    Frames(60);
  }
  // The title's play on a first install goes straight into map 1's battle.
  void PlayFromTheTitle() {
    World().LoadSceneImmediately("StartGame");
    Frames(30);
    TapOn(engine::Engine::Find("Btn_TabToPlay"));
    ASSERT_TRUE(Until([] { return engine::Engine::ActiveSceneName() == "PlayGame"; }));
    Frames(30);
    PlayThroughStory();
  }
  bool Until(const std::function<bool()>& done, double seconds = 10.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // A tap through the pointer on an object, wherever the scene's camera looks.
  void TapOn(engine::GameObject* obj) {
    ASSERT_NE(obj, nullptr);
    engine::Camera* cam = engine::Camera::Main();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 p = cam->WorldToScreenPoint(obj->transform->Position());
    in.Click({p.x, p.y});
    Frames(3);
  }
  static bool On(const char* root, const std::string& path = "") {
    engine::GameObject* o = path.empty() ? engine::Engine::Find(root) : Find(root, path);
    return o && o->ActiveInHierarchy();
  }
  static std::string Status() {
    engine::GameObject* o = Find("Sub_BoardBackUp", "Board/Status");
    auto* t = o ? o->GetComponent<game::TextInObj>() : nullptr;
    return t ? t->GetTex() : "";
  }
  void OpenProfile() {
    TapOn(engine::Engine::Find("BtnBackUp"));
    Frames(40);
    ASSERT_TRUE(On("Sub_BoardBackUp", "Board"));
  }
  // The login board's device button, then the login's answer.
  void LogInByDevice() {
    ASSERT_TRUE(On("UILogin"));
    TapOn(Find("UILogin", "Content/BtnLoginDevice"));
    // The in-process server may answer within the tap's own frames, which closes the overlay.
    EXPECT_TRUE(On("UILoading") || game::MyPlayFabManager::IsLoggedOnPlayFab)
        << "the overlay covers the screen while the login runs";
    ASSERT_TRUE(Until([] { return game::MyPlayFabManager::IsLoggedOnPlayFab; }));
    Frames(2);
    EXPECT_FALSE(On("UILogin"));
    EXPECT_FALSE(On("UILoading")) << "closed by the success";
  }
  // A reinstall: the store is gone, the device's own id file is kept.
  void Reinstall() {
    engine::Web::CancelAll();
    engine::Settings::DeleteAll();
    engine_.reset();
    NewRun();
    // A new process: the game's statics as at program start.
    game::Data_MapExpStar::ResetStatics();
    game::Data_MoneyGame::ResetStatics();
    game::ControlClickPobup::ResetForNewRun();
    engine_ = std::make_unique<engine::Engine>();
    game::RegisterScenes();
    World().LoadSceneImmediately(game::kStartupScene);
    Frames(3);
  }

  // The last drawn frame as a PNG next to the test program, never in the source tree.
  static bool Shot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "cloud_screenshots";
    std::filesystem::create_directories(dir);
    return engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720,
                                           (dir / (name + ".png")).string());
  }
};
