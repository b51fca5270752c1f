#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/unit/Enemy_Die_Parent.h"

namespace game {
class IntityPath;
}

namespace game::EnemySeaDropSoldier {

// The soldier boat's landing: at the end of its sea road it lands soldiers in turns on the
// paired land road, their kind rising by one a turn from the wave's number. Its presence
// marks a live unit as a soldier boat, which never holds the next wave back.
class Enemy_SeaDropSoldier_DropSoldier : public engine::Behaviour {
 public:
  // Soldiers per turn, the wait after each soldier and after each turn.
  int numberSoldierToCall = 0;
  float timeOneSoldierAppear = 0;
  float timeTurnSoldierAppear = 0;
  // Highest kind number the boat lands.
  int indexEnemyMax = 15;

  void SeaDropSoldier(std::shared_ptr<IntityPath> intityPath);
  // A random lane of the land road paired with the boat's sea drop road; none for any
  // other road.
  static std::shared_ptr<IntityPath> GetIntityPathSoldierLand(const IntityPath* intityPath);

 private:
  engine::Routine Landing(std::shared_ptr<IntityPath> land);
};

// The boat's voyage: the end of its sea road starts the landing instead of an escape.
class Enemy_SeaDropSoldier_Move : public Enemy_Move_Parent {
 public:
  engine::Handle<Enemy_SeaDropSoldier_DropSoldier> seaDropSoldierScript;

  void StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<IntityPath> intityPath, bool isAppearFromFly) override;
};

}  // namespace game::EnemySeaDropSoldier

namespace game {

// The boat's death: a sunk boat tells the boat spawner its road, once per appearance;
// then the standard death.
class Enemy_SeaDropSoldier_Die : public Enemy_Die_Parent {
 public:
  bool isLife = true;

  void Appear() override { isLife = true; }
  void Die(TypeEnemyDie typeDie, int score) override;
};

}  // namespace game
