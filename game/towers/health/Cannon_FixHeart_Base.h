#pragma once

#include <functional>

#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game::Cannon {

// Sells hp to the player for in-battle money.
class Cannon_FixHeart_Base : public Cannon_GetDataCommond {
 public:
  // Buys the hp to full, or as much as the money allows; the callback hears whether any
  // hp was bought (never at full hp or without money).
  void FixHeart(const std::function<void(bool)>& callBack);
};

}  // namespace game::Cannon
