#pragma once

#include "engine/core/Component.h"

namespace game {

// Shows "Version " and the application's version text on its object's mesh text.
class VersionCode : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
