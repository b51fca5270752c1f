#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/enemies/unit/Enemy_Die_Parent.h"
#include "game/enemies/unit/IndexEnemyGetDataMinMax.h"

namespace game {

class Enemy_Data_InObj;

// The splitter's death: killed, it pays, shows its death and leaves soldiers on its lane
// around where it fell; escaped, it costs a heart and leaves none.
class Enemy_CreatEnemyOtherWhenDie : public Enemy_Die_Parent {
 public:
  static constexpr float kDelaySoldiers = 0.5f;
  // Soldiers keep this far from either end of the lane.
  static constexpr int kEndMargin = 10;

  int numberSoldierDrop = 3;
  int indexEnemyGetData = 1124;
  IndexEnemyGetDataMinMax indexRoadRandom{-20, 20};
  engine::Handle<Enemy_Data_InObj> dataEnemy;
  bool isFuncionDieRuned = false;

  void Appear() override;
  void Die(TypeEnemyDie typeDie, int score) override;
  // The soldier's point for an offset: at least 10, and 10 before the end past the last index.
  static int SoldierPoint(int current, int offset, int indexInLisMax);

 private:
  engine::Routine DieRoutine(TypeEnemyDie typeDie);
};

}  // namespace game
