#pragma once

#include "engine/core/Component.h"

namespace game {

// At start: approvals the game died before delivering are granted, and the lasting
// entitlements the store knows are re-applied.
class CheckPurchasesAtStart : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
