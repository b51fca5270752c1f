#pragma once

#include "engine/core/Component.h"

namespace game {

// Developer build switch: in a build whose company name is "Test" it unlocks progress
// when it starts; in every other build it does nothing.
class Test_Morvane3 : public engine::Behaviour {
 public:
  int mapMax = 0;
  int zulonTest = 0;
  int expTest = 0;

  // Multipliers applied to the damage heroes deal and show.
  static float rateDamageHero;
  static float rateDamageSkill;

  void Start() override;
};

}  // namespace game
