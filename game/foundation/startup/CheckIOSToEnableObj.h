#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Shows the objects meant for the mobile platform the game takes (Android) and hides the
// others, on every device.
class CheckIOSToEnableObj : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objAndroid;
  engine::Handle<engine::GameObject> objIOS;

  void Start() override;
};

// A marker the scenes may carry; it does nothing.
class CheckIOSOffThis : public engine::Behaviour {};

}  // namespace game
