#include "game/online/analytics/FaceBookEvent.h"

#include "engine/storage/Settings.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/FirebaseControll.h"

namespace game {

int FaceBookEvent::indexLogEvent() { return engine::Settings::GetInt(kKeyIndexLogEvent, 0); }
void FaceBookEvent::SetIndexLogEvent(int value) { engine::Settings::SetInt(kKeyIndexLogEvent, value); }

std::string FaceBookEvent::NameEventPlayMap(int typeLevel) {
  const char* level = typeLevel == 1 ? "Trung_Binh" : typeLevel == 2 ? "Kho" : "Rat_Kho";
  return std::string("Che_Do_") + level;
}

std::string FaceBookEvent::NameParamPlayMap() { return Data_MapExpStar::GetIsMapBranch() ? "Map_Nhanh" : "Map_Thuong"; }

void FaceBookEvent::LogEventPlayMap(int map, int typeLevel) {
  if (indexLogEvent() != 1 || Data_MapExpStar::GetIsPlayMapGift()) return;
  FirebaseControll::LogEvent(NameEventPlayMap(typeLevel) + " " + NameParamPlayMap() + "=" + std::to_string(map));
}

}  // namespace game
