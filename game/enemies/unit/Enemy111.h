#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/enemies/unit/Enemy_GetComponentData.h"
#include "game/presentation/effects/shadow/Shadow.h"

namespace game {

// A kind with two looks: one is drawn once per object (look 1 five times in six) and kept
// for its whole life in the pool.
class Enemy111 : public Enemy_GetComponentData {
 public:
  std::array<engine::Handle<engine::GameObject>, 2> arrObjOn;
  // The shadow settings of each look.
  std::array<EnemyShadow, 2> arrShadow;
  int index = 0;

  void Awake() override;
  // Shows the chosen look only; also run at every appearance.
  void ApplyLook();
};

}  // namespace game
