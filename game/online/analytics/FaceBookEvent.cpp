/*
 * Sends map and diagnostic analytics events from installs whose stored key is 1. Start settles
 * that key while it is still 0, and both log methods read it back from settings on each call, so
 * the decision outlasts the run. Battles on the gift map send nothing.
 */
#include "game/online/analytics/FaceBookEvent.h"

#include "engine/storage/Settings.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/FirebaseControll.h"

namespace game {

void FaceBookEvent::Start() {
  if (indexLogEvent() == 0) SetIndexLogEvent(LoadSceneStart::IsFirstInstallApp() ? 1 : -1);
}

int FaceBookEvent::indexLogEvent() { return engine::Settings::GetInt(kKeyIndexLogEvent, 0); }
void FaceBookEvent::SetIndexLogEvent(int value) { engine::Settings::SetInt(kKeyIndexLogEvent, value); }

std::string FaceBookEvent::NameEventPlayMap(int typeLevel) {
  // Any level other than 1 and 2 falls to the last name: 1 gives "Che_Do_Trung_Binh", 3 gives
  // "Che_Do_Rat_Kho".
  const char* level = typeLevel == 1 ? "Trung_Binh" : typeLevel == 2 ? "Kho" : "Rat_Kho";
  return std::string("Che_Do_") + level;
}

std::string FaceBookEvent::NameParamPlayMap() { return Data_MapExpStar::GetIsMapBranch() ? "Map_Nhanh" : "Map_Thuong"; }

void FaceBookEvent::LogEventPlayMap(int map, int typeLevel) {
  if (indexLogEvent() != 1 || Data_MapExpStar::GetIsPlayMapGift()) return;
  FirebaseControll::LogEvent(NameEventPlayMap(typeLevel), NameParamPlayMap(), map);
}

void FaceBookEvent::LogEventCheckBug(int idEnemy) {
  if (indexLogEvent() != 1 || Data_MapExpStar::GetIsPlayMapGift()) return;
  FirebaseControll::LogEvent("BugDichKhongRaQuan", "id", idEnemy);
}

}  // namespace game
