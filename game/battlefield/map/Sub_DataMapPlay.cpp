/*
 * Keeps no state of its own: the chosen level number is written to the engine's settings under one
 * key, and the battle settings come from a Data_MapNormal built anew for each request.
 */
#include "game/battlefield/map/Sub_DataMapPlay.h"

#include "engine/storage/Settings.h"
#include "game/battlefield/map/CallMapToPlay.h"

namespace game {

int Sub_DataMapPlay::GetLevelMapPlay() { return Data_MapPlay_Parent::GetLevelMapToPlay(); }

void Sub_DataMapPlay::SetDataMapPlay(int levelMapToPlay) {
  engine::Settings::SetInt(kKeyLevelMapToPlay, levelMapToPlay);
}

std::unique_ptr<Data_MapPlay_Parent> Sub_DataMapPlay::GetScriptDataMap() { return std::make_unique<Data_MapNormal>(); }

// The temporary provider is destroyed at the end of this statement, so the record has to leave by
// value.
IntityDataMapPlay Sub_DataMapPlay::GetIntityMapPlay() { return GetScriptDataMap()->GetIntityDataMapPlay(); }

engine::Vector2 Sub_DataMapPlay::GetViewCorner(engine::Vector2 fallback) {
  const CallMapToPlay* placer = CallMapToPlay::instan.Get();
  return placer ? placer->ViewCorner(fallback) : fallback;
}

}  // namespace game
