#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Screen.h"

// A world point of the boards' fixed view (10 units high, centred) as a screen pixel, where
// the scripted pointer taps it.
inline engine::Vector2 BoardPixel(engine::Vector3 world) {
  const float ppu = static_cast<float>(engine::Screen::Height()) / 10.0f;
  return {static_cast<float>(engine::Screen::Width()) * 0.5f + world.x * ppu,
          static_cast<float>(engine::Screen::Height()) * 0.5f + world.y * ppu};
}

// The object at `path` under the root object named `root`, if both are there.
inline engine::GameObject* FindUnder(const std::string& root, const std::string& path) {
  engine::GameObject* r = engine::Engine::Find(root);
  engine::Transform* t = r ? r->transform->Find(path) : nullptr;
  return t ? t->gameObject : nullptr;
}
