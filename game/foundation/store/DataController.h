#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

enum class ModePlay { CAMPAIGN = 0, TOURNAMENT = 1 };

// Holds the play mode for the whole run on a persistent object; the first copy wins.
class DataController : public engine::Behaviour {
 public:
  static engine::Handle<DataController> Ins;

  ModePlay modePlay = ModePlay::CAMPAIGN;

  void Awake() override;
};

}  // namespace game
