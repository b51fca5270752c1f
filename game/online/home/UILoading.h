#pragma once

#include "engine/core/Component.h"

namespace game {

// The full-screen overlay shown while an online request runs; it hides itself after 5 s
// of game time so a request that never answers cannot hold the screen.
class UILoading : public engine::Behaviour {
 public:
  static constexpr float kHideSeconds = 5.0f;

  // On, with one more Hide in 5 s (a second Show adds another; the first one to come hides it).
  void Show();
  void Hide();
  // Off, with every pending Hide cancelled.
  void Close();
};

}  // namespace game
