#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class DataAllItemReward;

enum class ModePlay { CAMPAIGN = 0, TOURNAMENT = 1 };

// Holds the play mode for the whole run on a persistent object; the first copy wins.
class DataController : public engine::Behaviour {
 public:
  static engine::Handle<DataController> Ins;

  ModePlay modePlay = ModePlay::CAMPAIGN;
  // The reward icon table with the league table; set where the object is made.
  std::shared_ptr<DataAllItemReward> dataItem;

  void Awake() override;
};

}  // namespace game
