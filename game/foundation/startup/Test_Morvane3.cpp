/*
 * On Start, under the company name "Test" alone, writes progress and balances straight into the
 * stores.
 */
#include "game/foundation/startup/Test_Morvane3.h"

#include "engine/core/Application.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"

namespace game {

float Test_Morvane3::rateDamageHero = 0.8f;
float Test_Morvane3::rateDamageSkill = 1.5f;

void Test_Morvane3::Start() {
  if (engine::Application::CompanyName() != "Test") return;
  // Stops short of mapMax: with 4, maps 1 to 3 get 5 stars and map 4 keeps what it had.
  for (int map = 1; map < mapMax; ++map) {
    for (int difficulty = 1; difficulty <= 3; ++difficulty) Data_MapExpStar::SetStarMap(map, 5, difficulty);
  }
  if (mapMax >= 1) {
    Data_MapExpStar::SetMapMax(mapMax);
    Tutorial_ChooseMap::SetTutorialChooseMapFinish();
  }
  // The balance is overwritten, while experience is added again on every start.
  Data_MoneyGame::SetZulon(zulonTest);
  Data_MapExpStar::AddExp(expTest);
}

}  // namespace game
