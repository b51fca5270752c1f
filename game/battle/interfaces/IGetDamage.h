#pragma once

#include "engine/core/GameObject.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/towers/TypeDamageAttack.h"

namespace game {

// A damage source read by the enemy or turret that touches it.
class IGetDamage : public IGetTypeTerrain {
 public:
  // The amount per contact. objOffAppterGetDamage is the touching collider's object
  // (may be null); a source that hits once switches it off.
  virtual float GetDamage(engine::GameObject* objOffAppterGetDamage) = 0;
  virtual TypeDamageAttack GetTypeDamageAttack() = 0;
};

}  // namespace game
