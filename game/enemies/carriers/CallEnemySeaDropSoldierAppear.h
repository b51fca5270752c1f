#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/battlefield/TypeRoadDraw.h"

namespace game {

// Sends one soldier boat to each complete sea-and-land drop road pair at the first new
// wave after wave 0, and later a new boat to each pair whose boat was sunk. Off for a map
// without a complete pair.
class CallEnemySeaDropSoldierAppear : public engine::Behaviour {
 public:
  static engine::Handle<CallEnemySeaDropSoldierAppear> instan;

  float timeOneBoadAppear = 3;
  std::vector<int> lisIndexToGetDataBoadDropSoldier;
  std::vector<int> lisIndexRoadSeaDropSoldier;
  std::vector<int> lisIndexRoadDropSoldierNull;
  bool isFistCall = true;
  engine::RoutineHandle corIEDropSoldier;

  void Awake() override;
  void Start() override;
  void StartCallBoadDropSoldier(int waveIndex);
  void BoardDropSoldierDie(TypeRoadDraw typeRoadDraw);
  std::vector<int> GetLisRoadDropSoldier() const;
  static bool IsLandSeaDropSoldier(TypeRoadDraw typeLandDS, TypeRoadDraw typeSeaDS);
  static bool IsRoadDropSoldier(TypeRoadDraw typeRoad);
  // Pair n from 1 to 5; any other number sends nothing.
  void CallNewEnemyBoadDropSoldier(int indexOfRoadDropSoldier);
  void CallNewEnemyBoadDropSoldier(TypeRoadDraw typeRoadDraw);

 private:
  bool CheckRoads();
  engine::Routine DropSoldier(std::vector<int> roads);
  bool checked_ = false;
};

}  // namespace game
