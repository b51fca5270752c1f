#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The map screen's back button: back to "StartGame" through the door.
class BtnBack : public engine::Behaviour {
 public:
  // The last one started.
  static engine::Handle<BtnBack> instan;

  void Start() override;
  // Only on the map screen; elsewhere nothing.
  void ChooseThis();
};

}  // namespace game
