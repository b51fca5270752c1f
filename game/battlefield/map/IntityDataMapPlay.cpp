/*
 * Fills the battle settings of one map: the constructor reads the stored map number first and then
 * loads the wave list, because the resource path is built from that number and the play mode.
 */
#include "game/battlefield/map/IntityDataMapPlay.h"

#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/foundation/store/DataController.h"

namespace game {

IntityDataMapPlay::IntityDataMapPlay(std::string nameTypeMap_, int heartMax_, int moneyBegin_)
    : nameTypeMap(std::move(nameTypeMap_)), heartMax(heartMax_), moneyBegin(moneyBegin_) {
  levelMap = Sub_DataMapPlay::GetLevelMapPlay();
  GetDataCallEnemy();
}

std::shared_ptr<ScriptableMapMorvane3> IntityDataMapPlay::GetDataCallEnemy() {
  // 0 means no number yet, so the stored one is read again. Map 7 outside a tournament, or without
  // a controller, loads DataO_CallEnemy/MapNormal/Map7.
  if (levelMap == 0) levelMap = Sub_DataMapPlay::GetLevelMapPlay();
  DataController* controller = DataController::Ins.Get();
  std::string folder = controller && controller->modePlay == ModePlay::TOURNAMENT ? "Tournament" : "MapNormal";
  dataCallEnemy = ScriptableMapMorvane3::Load("DataO_CallEnemy/" + folder + "/Map" + std::to_string(levelMap));
  if (!dataCallEnemy)
    MyDebug::Log("Không load được từ resource levelMap: " + std::to_string(levelMap) + " str: " + folder);
  return dataCallEnemy;
}

}  // namespace game
