#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/presentation/effects/pool/TypeEfx.h"

namespace game {

// The access point of the effect pool: shows an effect of a kind at a place and a
// uniform size. Without a live pool, or for a kind the pool cannot show, nothing is shown.
class Sub_Efx : public engine::Behaviour {
 public:
  // At a world position.
  static void CallEfx(TypeEfx kind, engine::Vector3 position, float fixSizePecent);
  // Kind and size from the holder's InformationEfxToCall.
  static void CallEfx(const engine::GameObject* holder, engine::Vector3 position);
  static void CallEfx(const InformationEfxToCall& info, engine::Vector3 position);
  // Under a parent, at its origin.
  static void CallEfx(TypeEfx kind, engine::Transform* parent, float fixSizePecent);
  // Under a parent, at a world position; the instance, or null when none was shown.
  static engine::GameObject* CallEfx(TypeEfx kind, engine::Transform* parent, engine::Vector3 position,
                                     float fixSizePecent);

 private:
  static engine::GameObject* Take(TypeEfx kind);
};

}  // namespace game
