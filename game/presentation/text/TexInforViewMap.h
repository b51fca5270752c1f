#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/text/RunTex.h"

namespace game {

// Types a random battle tip on the map information board, in game time.
class TexInforViewMap : public engine::Behaviour {
 public:
  // The first one made.
  static engine::Handle<TexInforViewMap> instan;
  engine::Handle<RunTex> runTex;

  void Awake() override;
  void ShowTex();
};

}  // namespace game
