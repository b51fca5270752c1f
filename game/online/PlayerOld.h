#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The first-install button that restores an earlier player's cloud backup. So far only what
// the first-battle tutorial needs of it: hiding it when the tutorial finishes.
class PlayerOld : public engine::Behaviour {
 public:
  // The last started button.
  static engine::Handle<PlayerOld> instan;

  void Start() override;
  void OnDestroy() override;
  // Hides the button with its parent object.
  void OffThis();
};

}  // namespace game
