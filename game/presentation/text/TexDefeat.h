#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/text/RunTex.h"

namespace game {

// Types a random battle tip on the defeat board, in real time.
class TexDefeat : public engine::Behaviour {
 public:
  engine::Handle<RunTex> texRun;

  void Start() override;
};

}  // namespace game
