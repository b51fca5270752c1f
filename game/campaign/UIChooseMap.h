#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The map screen's top bar and start. Only what the start does for the scene flow is here
// so far: it counts the map-screen visit and opens the scene door.
class UIChooseMap : public engine::Behaviour {
 public:
  static engine::Handle<UIChooseMap> instan;

  void Awake() override;
};

}  // namespace game
