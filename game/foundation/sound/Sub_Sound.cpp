/*
 * Routes sound requests from anywhere in the game to the players held by one SoundController. A
 * static call finds the service through instan, the matching instance method checks the clip or
 * volume, and the controller's single, loop or track player gets the request. Without a service, a
 * controller or a clip nothing plays, while volume changes fall back to DataSound and so are kept.
 * Awake has to run before the first request, because it fills instan and connects RunTex to the
 * typing sound.
 */
#include "game/foundation/sound/Sub_Sound.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/sound/DataSound.h"
#include "game/presentation/text/RunTex.h"

namespace game {

using engine::AudioClipPtr;

// Empty until the first Awake registers itself, so a request made earlier finds no service.
engine::Handle<Sub_Sound> Sub_Sound::instan;
// Bits of Reason already logged. Static because Service and the clip and volume checks log without
// an instance.
int Sub_Sound::loggedReasons_ = 0;

namespace {
// Each reason is its own bit, so one int remembers them all: after kNoService and kBadVolume,
// loggedReasons_ is 1 | 8 = 9. A further reason needs a free bit, such as 16.
enum Reason { kNoService = 1, kNoClip = 2, kNoController = 4, kBadVolume = 8 };

// Passes true so that typing respects paused effects. It goes through the static call, so it holds
// no instance and looks the service up each time.
void TypingSound(const AudioClipPtr& clip) { Sub_Sound::PlaySoundSingleStatic(clip, true); }
}  // namespace

// The bit decides, not the text: a second message under the same reason is dropped even if it is
// worded differently.
void Sub_Sound::LogOnce(int reason, const std::string& message) {
  if (loggedReasons_ & reason) return;
  loggedReasons_ |= reason;
  engine::Log::Warning(message);
}

void Sub_Sound::ResetLogOnce() { loggedReasons_ = 0; }

void Sub_Sound::Awake() {
  // The first service lives for the whole run; a later copy removes itself.
  if (!engine::Engine::KeepFirstInstance(instan, this)) return;
  // Only the kept instance gets here, as a later copy has already returned above.
  RunTex::playSound = &TypingSound;
}

// For requests whose loss deserves a warning. Calls that are normal in a run without sound read
// instan directly instead, so callers of either kind must expect null.
Sub_Sound* Sub_Sound::Service() {
  Sub_Sound* s = instan.Get();
  if (!s) LogOnce(kNoService, "Sub_Sound: no sound service in this run, sound requests are dropped");
  return s;
}

SoundController* Sub_Sound::Controller() {
  SoundController* c = soundControlScript.Get();
  if (!c) LogOnce(kNoController, "Sub_Sound: the service has no sound controller, sound requests are dropped");
  return c;
}

// Shares kNoClip with CheckClips, so after one missing clip an empty list is ignored without
// another warning.
bool Sub_Sound::CheckClip(const AudioClipPtr& clip) {
  if (clip) return true;
  LogOnce(kNoClip, "Sub_Sound: a request without a clip was ignored");
  return false;
}

// Looks only at whether the list is empty; its entries go on to the player as they are.
bool Sub_Sound::CheckClips(const Clips& clips) {
  if (!clips.empty()) return true;
  LogOnce(kNoClip, "Sub_Sound: a request without a clip was ignored");
  return false;
}

// Changes the argument in place, and callers may use it only when this returns true. For example
// 1.7 becomes 1, -0.2 becomes 0, and infinity is refused rather than clamped.
bool Sub_Sound::CleanVolume(float& volume) {
  // Must come before the clamp: NaN compares false with both bounds and would pass through it
  // unchanged.
  if (!std::isfinite(volume)) {
    LogOnce(kBadVolume, "Sub_Sound: a volume that is not a number was refused");
    return false;
  }
  volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
  return true;
}

// --- statics

void Sub_Sound::PlaySoundSingleStatic(const Clips& clips) {
  // This forwarding pattern repeats below: the service is looked up on each call and never kept,
  // so a service that has gone is noticed at the next request.
  if (Sub_Sound* s = Service()) s->PlaySoundSingle(clips);
}
void Sub_Sound::PlaySoundSingleStatic(const AudioClipPtr& clip, bool isCheckPause) {
  if (Sub_Sound* s = Service()) s->PlaySoundSingle(clip, isCheckPause);
}
void Sub_Sound::StopSoundSingleStatic(const AudioClipPtr& clip) {
  if (Sub_Sound* s = Service()) s->StopSoundSingle(clip);
}
void Sub_Sound::StopAllSoundSingleStatic() {
  if (Sub_Sound* s = Service()) s->StopAllSoundSingle();
}
void Sub_Sound::PlaySoundLoopStatic(const Clips& clips) {
  if (Sub_Sound* s = Service()) s->PlaySoundLoop(clips);
}
void Sub_Sound::StopSoundLoopStatic(const Clips& clips) {
  if (Sub_Sound* s = Service()) s->StopSoundLoop(clips);
}
void Sub_Sound::StopAllSoundLoopStatic() {
  // The scene door calls this on every opening, also in runs without sound.
  if (Sub_Sound* s = instan.Get()) s->StopAllSoundLoop();
}
void Sub_Sound::PlaySoundTrackStatic(const AudioClipPtr& clip, bool isCheckPause) {
  if (Sub_Sound* s = Service()) s->PlaySoundTrack(clip, isCheckPause);
}
void Sub_Sound::PlaySoundTrackStatic(const Clips& clips) {
  if (Sub_Sound* s = Service()) s->PlaySoundTrack(clips);
}
void Sub_Sound::FadeVolumeSoundTrackStatic() {
  // Reads instan directly, so a fade in a run without sound logs nothing.
  if (Sub_Sound* s = instan.Get()) s->FadeVolumeSoundTrack();
}
void Sub_Sound::PauseSoundStatic(TypeSound kind) {
  if (Sub_Sound* s = Service()) s->PauseSound(kind);
}
void Sub_Sound::PauseSoundStatic() {
  if (Sub_Sound* s = Service()) s->PauseSound();
}
void Sub_Sound::ContinueSoundStatic() {
  if (Sub_Sound* s = Service()) s->ContinueSound();
}
void Sub_Sound::AdiustVolumeSoundTrackStatic(float volume) {
  // With a service the instance method cleans the volume itself, so only the other branch has to
  // do it here.
  if (Sub_Sound* s = instan.Get()) {
    s->AdiustVolumeSoundTrack(volume);
  } else if (CleanVolume(volume)) {
    // Without the service the choice is still kept for the next start.
    DataSound::SaveVolumeTrack(volume);
  }
}
void Sub_Sound::AdiustVolumeSoundNormalStatic(float volume) {
  if (Sub_Sound* s = instan.Get()) {
    s->AdiustVolumeSoundNormal(volume);
  } else if (CleanVolume(volume)) {
    // The effects volume is stored apart from the music volume, so changing one leaves the other
    // alone.
    DataSound::SaveVolumeSingle(volume);
  }
}
void Sub_Sound::AdjustVolumeAllStatic(float volume) {
  AdiustVolumeSoundTrackStatic(volume);
  AdiustVolumeSoundNormalStatic(volume);
}
// On means full volume, not the earlier one: a volume of 0.4 switched off and on again ends at
// 1.0.
void Sub_Sound::OnSoundTrackStatic() { AdiustVolumeSoundTrackStatic(1.0f); }
void Sub_Sound::OffSoundTrackStatic() { AdiustVolumeSoundTrackStatic(0.0f); }
void Sub_Sound::OnSoundNormalStatic() { AdiustVolumeSoundNormalStatic(1.0f); }
void Sub_Sound::OffSoundNormalStatic() { AdiustVolumeSoundNormalStatic(0.0f); }
// Reads the stored value, not a player, so it also answers before any service has woken.
float Sub_Sound::GetVolumeSoundTrackStatic() { return DataSound::GetVolumeTrack(); }
float Sub_Sound::GetVolumeSoundNormalStatic() { return DataSound::GetVolumeSingle(); }

// --- the instance

void Sub_Sound::PlaySoundSingle(const Clips& clips) {
  // The clip is checked before the controller, so a missing clip is reported even when there is no
  // controller either.
  if (!CheckClips(clips)) return;
  // A controller that lacks this player is passed over silently; Controller warns only when the
  // controller itself is missing.
  if (SoundController* c = Controller(); c && c->soundSingleScript) c->soundSingleScript->PlayClips(clips);
}
void Sub_Sound::PlaySoundSingle(const AudioClipPtr& clip, bool isCheckPause) {
  if (!CheckClip(clip)) return;
  if (SoundController* c = Controller(); c && c->soundSingleScript) c->soundSingleScript->PlayClips(clip, isCheckPause);
}
void Sub_Sound::StopSoundSingle(const AudioClipPtr& clip) {
  if (!CheckClip(clip)) return;
  if (SoundController* c = Controller(); c && c->soundSingleScript) c->soundSingleScript->StopSoundSingle(clip);
}
void Sub_Sound::StopAllSoundSingle() {
  if (SoundController* c = Controller(); c && c->soundSingleScript) c->soundSingleScript->StopAllSoundSinggle();
}
void Sub_Sound::PlaySoundLoop(const Clips& clips) {
  if (!CheckClips(clips)) return;
  if (SoundController* c = Controller(); c && c->soundLoopScripts) c->soundLoopScripts->PlayClips(clips);
}
void Sub_Sound::StopSoundLoop(const Clips& clips) {
  // Having nothing to stop is no mistake, so an empty list returns without the warning that a play
  // request would log.
  if (clips.empty()) return;
  if (SoundController* c = Controller(); c && c->soundLoopScripts) c->soundLoopScripts->StopClips(clips);
}
void Sub_Sound::StopAllSoundLoop() {
  // Takes the handle directly instead of through Controller, so the scene door's routine call logs
  // nothing when no controller is set.
  if (SoundController* c = soundControlScript.Get(); c && c->soundLoopScripts) c->soundLoopScripts->StopAll();
}
void Sub_Sound::PlaySoundTrack(const AudioClipPtr& clip, bool isCheckPause) {
  if (!CheckClip(clip)) return;
  if (SoundController* c = Controller(); c && c->soundTrackScript) c->soundTrackScript->PlayClips(clip, isCheckPause);
}
void Sub_Sound::PlaySoundTrack(const Clips& clips) {
  if (!CheckClips(clips)) return;
  if (SoundController* c = Controller(); c && c->soundTrackScript) c->soundTrackScript->PlayClips(clips);
}
void Sub_Sound::FadeVolumeSoundTrack() {
  if (SoundController* c = soundControlScript.Get(); c && c->soundTrackScript) c->soundTrackScript->FadeVolumeToZero();
}
void Sub_Sound::PauseSound(TypeSound kind) {
  // The kind names the player that keeps going: SoundBackGround pauses both effect players and
  // leaves the music running.
  if (SoundController* c = Controller()) c->PauseExcept(kind);
}
// None matches no player, so nothing is spared.
void Sub_Sound::PauseSound() { PauseSound(TypeSound::None); }
void Sub_Sound::ContinueSound() {
  if (SoundController* c = Controller()) c->ContinueAll();
}
void Sub_Sound::AdiustVolumeSoundTrack(float volume) {
  if (!CleanVolume(volume)) return;
  // From here the volume lies in 0..1. A missing controller is not logged, because the request is
  // not lost: the else branch stores the value for later.
  if (SoundController* c = soundControlScript.Get()) {
    c->SetVolumeTrack(volume);
  } else {
    DataSound::SaveVolumeTrack(volume);
  }
}
void Sub_Sound::AdiustVolumeSoundNormal(float volume) {
  if (!CleanVolume(volume)) return;
  if (SoundController* c = soundControlScript.Get()) {
    c->SetVolumeSingle(volume);
  } else {
    DataSound::SaveVolumeSingle(volume);
  }
}
// Each call cleans its own copy of the volume, so a value that is not a number leaves both volumes
// as they were and is logged at most once.
void Sub_Sound::AdjustVolumeAll(float volume) {
  AdiustVolumeSoundTrack(volume);
  AdiustVolumeSoundNormal(volume);
}
void Sub_Sound::OnSoundTrack() { AdiustVolumeSoundTrack(1.0f); }
void Sub_Sound::OffSoundTrack() { AdiustVolumeSoundTrack(0.0f); }
void Sub_Sound::OnSoundNormal() { AdiustVolumeSoundNormal(1.0f); }
void Sub_Sound::OffSoundNormal() { AdiustVolumeSoundNormal(0.0f); }
float Sub_Sound::GetVolumeSoundTrack() const { return DataSound::GetVolumeTrack(); }
float Sub_Sound::GetVolumeSoundNormal() const { return DataSound::GetVolumeSingle(); }

// The static route means a slider needs no reference to the service, and moving it in a scene
// without one still saves the choice.
void AdiustVolumSound::SetVolumSoundNormal(float volume) { Sub_Sound::AdiustVolumeSoundNormalStatic(volume); }
void AdiustVolumSound::SetVolumSoundTrack(float volume) { Sub_Sound::AdiustVolumeSoundTrackStatic(volume); }

}  // namespace game
