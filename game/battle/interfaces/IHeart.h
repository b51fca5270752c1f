#pragma once

#include "game/battlefield/TypeTerrain.h"

namespace game {

// A unit with health ("heart"): towers, enemies, turrets, the hero and its robot.
class IHeart {
 public:
  virtual ~IHeart() = default;
  // Signed change: negative damages, positive heals. The terrain is the attack's; the
  // receiver may ignore it.
  virtual void AddHeart(TypeTerrain typeTerrain, float minusHeart) = 0;
  virtual float GetHeart() = 0;
};

}  // namespace game
