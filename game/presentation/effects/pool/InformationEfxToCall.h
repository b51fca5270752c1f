#pragma once

#include "engine/core/Component.h"
#include "game/presentation/effects/pool/TypeEfx.h"

namespace game {

// The effect a bullet, gun, enemy or item causes, and the size it is shown at.
class InformationEfxToCall : public engine::Behaviour {
 public:
  InformationEfxToCall() = default;
  InformationEfxToCall(float size, TypeEfx kind) : typeEfx(kind), fixSizePecent(size) {}

  TypeEfx typeEfx = TypeEfx::efxEnemyDie111;
  float fixSizePecent = 1.0f;
};

}  // namespace game
