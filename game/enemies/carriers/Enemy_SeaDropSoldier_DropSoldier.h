#pragma once

#include "engine/core/Component.h"

namespace game::EnemySeaDropSoldier {

// The soldier boat's landing role. Only its settings are here so far; its presence marks a
// live unit as a soldier boat, which never holds the next wave back.
class Enemy_SeaDropSoldier_DropSoldier : public engine::Behaviour {
 public:
  // Soldiers per turn, the wait after each soldier and after each turn.
  int numberSoldierToCall = 0;
  float timeOneSoldierAppear = 0;
  float timeTurnSoldierAppear = 0;
  // Highest kind number the boat lands.
  int indexEnemyMax = 15;
};

}  // namespace game::EnemySeaDropSoldier
