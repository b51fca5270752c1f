#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Shows and hides a boss's picture from its animation's events, as the drawn animation
// would fade it in and out.
class BossLookFromAnimation : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objLook;

  void Awake() override;
  void ShowLook();
  void HideLook();
};

}  // namespace game
