#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The first-battle tutorial. Only its running query is here so far: it registers only in
// the battle it applies to (map 1 at difficulty 1).
class Tutorial_PlayGame : public engine::Behaviour {
 public:
  static engine::Handle<Tutorial_PlayGame> instan;
  bool isTutoFinish = false;

  void Awake() override;
  // True while the registered tutorial of this battle has not finished.
  static bool IsTutorialPlayGame();
};

}  // namespace game
