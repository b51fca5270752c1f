#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Base of the online and shop panels: shows with its content popping in, hides.
class UIBase : public engine::Behaviour {
 public:
  // The panel's body, optional.
  engine::Handle<engine::GameObject> content;

  static constexpr float kPopInSeconds = 0.3f;

  virtual void Show();
  virtual void Hide();
  void OnClickClose();
};

}  // namespace game
