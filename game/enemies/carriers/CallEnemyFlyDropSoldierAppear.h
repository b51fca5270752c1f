#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

// Sends flying carriers along the map's carrier roads at each new wave: from wave w / 6 up
// to (not including) w / 3 of them, timeOneFlyAppear apart. Off for a map without them.
class CallEnemyFlyDropSoldierAppear : public engine::Behaviour {
 public:
  static engine::Handle<CallEnemyFlyDropSoldierAppear> instan;

  float timeOneFlyAppear = 10;
  std::vector<int> lisIndexToGetDataFlyDropSoldier;
  engine::RoutineHandle corIEDropSoldier;

  void Awake() override;
  void Start() override;
  void StartCallFlyDropSoldier(int waveIndex);
  // How many carriers a wave sends.
  static int CountForWave(int waveIndex);

 private:
  // The roads are known once the map is built; until then the spawner stays on.
  bool CheckRoads();
  engine::Routine DropSoldier(int count);
  bool checked_ = false;
};

}  // namespace game
