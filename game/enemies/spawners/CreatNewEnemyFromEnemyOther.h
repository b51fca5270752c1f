#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/battlefield/TypeRoadDraw.h"
#include "game/enemies/unit/Enemy_GetComponentData.h"
#include "game/enemies/unit/IndexEnemyGetDataMinMax.h"

namespace game {

class IntityPath;
class PosAppearEnemyInMap;

// Base of the enemies that bring soldiers into the battle: the soldiers' id from the kind
// of road they land on, and the release of a drop one soldier after another.
class CreatNewEnemyFromEnemyOther : public Enemy_GetComponentData {
 public:
  int numberSoldierDrop = 3;
  float timeDelayToAppearOneEnemy = 0.4f;
  IndexEnemyGetDataMinMax indexSoliderMinMax;

  void Start() override;
  // "11", "22" or "33" by the road's terrain followed by a kind of indexSoliderMinMax.
  int GetIndexEnemyGetData(TypeRoadDraw typeRoadDraw);
  // The id of a terrain prefix and kind number; 0 when the kind leaves the id table.
  static int IdOf(const std::string& prefix, int kind);
  static std::string PrefixOf(TypeRoadDraw typeRoadDraw);
  // Releases the drop and then runs the callback; start it on the component.
  engine::Routine CreatNewEnemys(std::shared_ptr<IntityPath> intityPathOfSoldier, int indexEnemyGetData,
                                 int indexPosInLisMoveToSoldierAppear, bool isEnemyFromFly,
                                 std::function<void()> callBack);

 protected:
  // The prefix whose kinds the load check tests.
  virtual std::string PrefixChecked() const { return "11"; }
  // Logs one line when the kind range makes ids the table lacks.
  void CheckSoldierRange(const std::string& prefix) const;
};

}  // namespace game
