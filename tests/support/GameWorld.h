#pragma once

#include <string>

#include "TestWorld.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/rewards/Data_Win5Star.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"

// A fresh engine and store, and the game's static state as at program start.
class GameWorld : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    game::Data_MapExpStar::ResetStatics();
    game::Data_MoneyGame::ResetStatics();
    game::ControlClickPobup::ResetForNewRun();
    game::Data_Win5Star::ResetForNewRun();
    game::LoadMapFromResource::ResetCount();
    engine::Application::SetBuildInfo("1.0.0", "Tower Defence", "Kp31 Studio", "com.kp31.towerdefence");
  }
  void TearDown() override {
    TestWorld::TearDown();
    game::LoadMapFromResource::ResetCount();
  }

  // Campaign map templates 1 to n, as the content would register them.
  static void RegisterMaps(int n) {
    for (int i = 1; i <= n; ++i)
      engine::Engine::RegisterTemplate("Map/MapNormal/Map" + std::to_string(i), [](engine::GameObject&) {});
    game::LoadMapFromResource::ResetCount();
  }
};
