#pragma once

#include <string>

#include "BattleWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "game/scenes/Scenes.h"

// The map screen's boards as a player reaches them: the start, then the map screen, and taps
// on objects through the scripted pointer (the map screen's view is 10 units high, centred).
class MapScreenWorld : public BattleWorld {
 protected:
  void OpenMapScreen() {
    World().LoadSceneImmediately(game::kStartupScene);
    Frames(3);
    World().LoadSceneImmediately("ChooseMap");
    Frames(30);
  }
  engine::Vector2 Pixel(engine::Vector3 world) const {
    const float ppu = static_cast<float>(engine::Screen::Height()) / 10.0f;
    return {static_cast<float>(engine::Screen::Width()) * 0.5f + world.x * ppu,
            static_cast<float>(engine::Screen::Height()) * 0.5f + world.y * ppu};
  }
  void Tap(engine::GameObject* obj) {
    ASSERT_NE(obj, nullptr);
    in.Click(Pixel(obj->transform->Position()));
    Frames(3);
  }
  // The object at `path` under the root object named `root`, if both are there.
  static engine::GameObject* Find(const std::string& root, const std::string& path) {
    engine::GameObject* r = engine::Engine::Find(root);
    engine::Transform* t = r ? r->transform->Find(path) : nullptr;
    return t ? t->gameObject : nullptr;
  }

  engine::InputScript in;
};
