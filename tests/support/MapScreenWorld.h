#pragma once

#include <memory>
#include <string>

#include "BattleWorld.h"
#include "BoardPointer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Payments.h"
#include "engine/render/Screen.h"
#include "game/progression/offers/DataProducts.h"
#include "game/scenes/Scenes.h"

// The map screen's boards as a player reaches them: the start, then the map screen, and taps
// on objects through the scripted pointer (the map screen's view is 10 units high, centred),
// on a 1280 x 720 screen with the local test store's ledger in memory.
class MapScreenWorld : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    store_ = std::make_shared<engine::LocalTestPaymentProvider>("");
    engine::Payments::Set(store_);
    game::DataProducts::Reset();
    engine::Screen::SetSize(1280, 720);
  }
  void TearDown() override {
    engine::Payments::Set(nullptr);
    BattleWorld::TearDown();
  }
  void OpenMapScreen() {
    World().LoadSceneImmediately(game::kStartupScene);
    Frames(3);
    World().LoadSceneImmediately("ChooseMap");
    Frames(30);
  }
  engine::Vector2 Pixel(engine::Vector3 world) const {
    return BoardPixel(world);
  }
  void Tap(engine::GameObject* obj) {
    ASSERT_NE(obj, nullptr);
    in.Click(Pixel(obj->transform->Position()));
    Frames(3);
  }
  // The object at `path` under the root object named `root`, if both are there.
  static engine::GameObject* Find(const std::string& root, const std::string& path) { return FindUnder(root, path); }

  engine::InputScript in;
  std::shared_ptr<engine::LocalTestPaymentProvider> store_;
};
