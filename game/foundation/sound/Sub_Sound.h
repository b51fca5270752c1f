#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sound/AudioClip.h"
#include "game/foundation/sound/SoundController.h"
#include "game/foundation/sound/TypeSound.h"

namespace game {

// The access point of the persistent sound service: one-shot effects, looping effects and
// the music, two stored volumes, pause by kind and the music fade of the scene door. Each
// static operation forwards to the single service. A request made while no service exists,
// or for a missing clip, plays nothing and is reported once per reason.
class Sub_Sound : public engine::Behaviour {
 public:
  static engine::Handle<Sub_Sound> instan;
  engine::Handle<SoundController> soundControlScript;

  using Clips = std::vector<engine::AudioClipPtr>;

  static void PlaySoundSingleStatic(const Clips& clips);
  // isCheckPause false plays even while effects are paused.
  static void PlaySoundSingleStatic(const engine::AudioClipPtr& clip, bool isCheckPause);
  static void StopSoundSingleStatic(const engine::AudioClipPtr& clip);
  static void StopAllSoundSingleStatic();
  static void PlaySoundLoopStatic(const Clips& clips);
  static void StopSoundLoopStatic(const Clips& clips);
  static void StopAllSoundLoopStatic();
  static void PlaySoundTrackStatic(const engine::AudioClipPtr& clip, bool isCheckPause);
  static void PlaySoundTrackStatic(const Clips& clips);
  static void FadeVolumeSoundTrackStatic();
  // Pauses every player except the one of the kind; None pauses all three.
  static void PauseSoundStatic(TypeSound kind);
  static void PauseSoundStatic();
  static void ContinueSoundStatic();
  static void AdiustVolumeSoundTrackStatic(float volume);
  static void AdiustVolumeSoundNormalStatic(float volume);
  static void AdjustVolumeAllStatic(float volume);
  static void OnSoundTrackStatic();
  static void OffSoundTrackStatic();
  static void OnSoundNormalStatic();
  static void OffSoundNormalStatic();
  // The stored volumes; they need no service.
  static float GetVolumeSoundTrackStatic();
  static float GetVolumeSoundNormalStatic();

  void PlaySoundSingle(const Clips& clips);
  void PlaySoundSingle(const engine::AudioClipPtr& clip, bool isCheckPause);
  void StopSoundSingle(const engine::AudioClipPtr& clip);
  void StopAllSoundSingle();
  void PlaySoundLoop(const Clips& clips);
  void StopSoundLoop(const Clips& clips);
  void StopAllSoundLoop();
  void PlaySoundTrack(const engine::AudioClipPtr& clip, bool isCheckPause);
  void PlaySoundTrack(const Clips& clips);
  void FadeVolumeSoundTrack();
  void PauseSound(TypeSound kind);
  void PauseSound();
  void ContinueSound();
  void AdiustVolumeSoundTrack(float volume);
  void AdiustVolumeSoundNormal(float volume);
  void AdjustVolumeAll(float volume);
  void OnSoundTrack();
  void OffSoundTrack();
  void OnSoundNormal();
  void OffSoundNormal();
  float GetVolumeSoundTrack() const;
  float GetVolumeSoundNormal() const;

  void Awake() override;

  // Forgets which reasons were already logged (tests).
  static void ResetLogOnce();

 private:
  static Sub_Sound* Service();
  SoundController* Controller();
  static bool CheckClip(const engine::AudioClipPtr& clip);
  static bool CheckClips(const Clips& clips);
  // A volume outside 0..1 is clamped; one that is not a number is refused.
  static bool CleanVolume(float& volume);
  static void LogOnce(int reason, const std::string& message);
  static int loggedReasons_;
};

// The volume sliders of a scene call these.
class AdiustVolumSound : public engine::Behaviour {
 public:
  void SetVolumSoundNormal(float volume);
  void SetVolumSoundTrack(float volume);
};

}  // namespace game
