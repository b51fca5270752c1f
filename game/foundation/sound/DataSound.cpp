/*
 * Passes the volumes straight to and from the settings store. No copy is kept and the range is not
 * enforced here, so callers must pass 0 to 1.
 */
#include "game/foundation/sound/DataSound.h"

#include "engine/storage/Settings.h"

namespace game {

float DataSound::GetVolumeTrack() { return engine::Settings::GetFloat(kKeyVolumeTrack, 1.0f); }
void DataSound::SaveVolumeTrack(float volume) { engine::Settings::SetFloat(kKeyVolumeTrack, volume); }
float DataSound::GetVolumeSingle() { return engine::Settings::GetFloat(kKeyVolumeSingle, 1.0f); }
void DataSound::SaveVolumeSingle(float volume) { engine::Settings::SetFloat(kKeyVolumeSingle, volume); }

}  // namespace game
