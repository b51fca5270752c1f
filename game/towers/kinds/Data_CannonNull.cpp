/*
 * Stands in for an unknown tower kind: writes are only logged and the level reads -1, while the
 * inherited GetIntityCannon still builds a record from the null table.
 */
#include "game/towers/kinds/Data_CannonNull.h"

#include "game/foundation/startup/MyDebug.h"
#include "game/towers/kinds/Data_CannonKinds.h"

namespace game {

void Data_CannonNull::UpLevelForever() { MyDebug::Log("NULL"); }

void Data_CannonNull::SetLevelCannon(int /*level*/) { MyDebug::Log("NULL"); }

int Data_CannonNull::GetLevelCannon() { return -1; }

std::string Data_CannonNull::KeyLevelCannon() const { return ""; }

int Data_CannonNull::DefaultLevelCannon() const { return -1; }

const CannonKindTable& Data_CannonNull::Table() const { return CannonKindTables::Data_CannonNull(); }

}  // namespace game
