/*
 * Sends each volume change to both the store and the players, and pauses or resumes the players as
 * a group. Awake runs the stored values through the same setters. Players that are not set are
 * skipped.
 */
#include "game/foundation/sound/SoundController.h"

#include "game/foundation/sound/DataSound.h"

namespace game {

void SoundController::Awake() {
  SetVolumeTrack(DataSound::GetVolumeTrack());
  SetVolumeSingle(DataSound::GetVolumeSingle());
}

void SoundController::SetVolumeTrack(float volume) {
  // Saved even without a player; SoundTrack reads the stored value again whenever it starts a
  // track.
  DataSound::SaveVolumeTrack(volume);
  if (soundTrackScript) soundTrackScript->AidustVolume(volume);
}

void SoundController::SetVolumeSingle(float volume) {
  DataSound::SaveVolumeSingle(volume);
  if (soundLoopScripts) soundLoopScripts->AidustVolume(volume);
  if (soundSingleScript) soundSingleScript->AidustVolume(volume);
}

// The spared player is left as it is: one that was already paused stays paused until ContinueAll.
void SoundController::PauseExcept(TypeSound kind) {
  if (kind != TypeSound::SoundSinggle && soundSingleScript) soundSingleScript->Pause();
  if (kind != TypeSound::SoundLoop && soundLoopScripts) soundLoopScripts->Pause();
  if (kind != TypeSound::SoundBackGround && soundTrackScript) soundTrackScript->Pause();
}

void SoundController::ContinueAll() {
  if (soundSingleScript) soundSingleScript->Continue();
  if (soundLoopScripts) soundLoopScripts->Continue();
  if (soundTrackScript) soundTrackScript->Continue();
}

}  // namespace game
