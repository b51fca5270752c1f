/*
 * Runs two music players on the same cycle: pick a track, play it, wait out its length plus a
 * random pause. The general player steps aside on map 1 and destroys itself when another instance
 * is registered. The map 1 player first cycles through intro tracks until Sub_Talk reports that it
 * has finished.
 */
#include "game/foundation/sound/PlaySoundBackGround.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/guide/Sub_Talk.h"

namespace game {

using engine::AudioClipPtr;

engine::Handle<PlaySoundBackGround> PlaySoundBackGround::instan;

namespace {
// Plays the clip as the music and gives its length; 0 for a missing clip.
float PlayTrack(const AudioClipPtr& clip) {
  Sub_Sound::PlaySoundTrackStatic(clip, true);
  return clip ? clip->Length() : 0.0f;
}
}  // namespace

void PlaySoundBackGround::Start() {
  // Map 1 has its own player.
  if (engine::Engine::ActiveSceneName() == "PlayGame" && Data_MapExpStar::GetMapCurrent() == 1) {
    // Switched off before it registers, so instan does not point to an inactive player.
    gameObject->SetActive(false);
    return;
  }
  if (instan && instan.Get() != this) {
    engine::Engine::Destroy(gameObject);
    return;
  }
  instan = this;
  StartRoutine(PlayMusic());
}

engine::Routine PlaySoundBackGround::PlayMusic() {
  co_await engine::WaitForSecondsRealtime(timeDelayWhenStart);
  if (arrClipBG.empty()) {
    engine::Log::Warning("PlaySoundBackGround " + Name() + ": no tracks, the scene stays silent");
    co_return;
  }
  // Without isClipRandom this single pick repeats for the whole scene.
  AudioClipPtr clip = engine::Random::Pick(arrClipBG);
  // Runs until the scene goes; each cycle waits at least one frame.
  while (true) {
    if (isClipRandom) clip = engine::Random::Pick(arrClipBG);
    const float length = PlayTrack(clip);
    // The pause counts from the track's end: a 60 second track with the default limits gives a
    // wait of 75 to 85 seconds.
    co_await engine::WaitForSecondsRealtime(engine::Random::Range(length + timeDelayMin, length + timeDelayMax));
  }
}

void OnSoundBackGroundMap1::Start() { StartRoutine(PlayMusic()); }

engine::Routine OnSoundBackGroundMap1::PlayMusic() {
  // Checked only between tracks, so an intro track and its pause run out before the battle music
  // starts.
  while (!Sub_Talk::IsFinish()) {
    if (arrClipStart.empty()) {
      // With no intro tracks the loop must still give up the frame, or it would spin here and
      // block the game.
      co_await engine::NextFrame();
      continue;
    }
    const float length = PlayTrack(engine::Random::Pick(arrClipStart));
    co_await engine::WaitForSecondsRealtime(engine::Random::Range(length, length + maxWhenStart));
  }
  if (arrClipBG.empty()) {
    engine::Log::Warning("OnSoundBackGroundMap1 " + Name() + ": no battle tracks, the battle stays silent");
    co_return;
  }
  AudioClipPtr clip = engine::Random::Pick(arrClipBG);
  while (true) {
    if (isClipRandom) clip = engine::Random::Pick(arrClipBG);
    const float length = PlayTrack(clip);
    co_await engine::WaitForSecondsRealtime(engine::Random::Range(length, length + maxWhenPlay));
  }
}

}  // namespace game
