#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// A wall that stops tower fire. Its picture shows only for a moment when a shot strikes it.
class WallNotGunOver : public engine::Behaviour {
 public:
  // Optional: a wall without a picture takes hits silently.
  engine::Handle<engine::SpriteRenderer> srWall;

  void Start() override;
  // A hit: shows the picture for two frame times of game time. A hit while it shows
  // changes nothing, so the flash is never prolonged.
  void OnWall();
  void OffWallIE();
};

// Marks a box that tells a tower it is locked; the scenes switch it on.
class WallLockCannon : public engine::Behaviour {
 public:
  void OnThis();
};

}  // namespace game
