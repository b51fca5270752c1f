#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// A beam, ray or bullet body and its length in world units at scale 1, by which it is
// stretched toward its target.
struct Bullet {
  engine::Handle<engine::GameObject> objBullet;
  float highBullet = 1.0f;
};

}  // namespace game
