#pragma once

#include "engine/core/Component.h"
#include "engine/sound/AudioClip.h"

namespace engine {

// A sound source on an object: a clip slot (may be empty), volume, loop flag and the
// play state. Plays on real time, whatever the time scale. Switching the source or its
// object off stops it; destroying it ends its sound.
class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  // A copy takes the settings, not the sound playing.
  AudioSource(const AudioSource& o);
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() override;

  const AudioClipPtr& Clip() const { return clip_; }
  // Setting another clip (or none) stops the sound playing.
  void SetClip(AudioClipPtr clip);
  float Volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  // Takes effect at the next Play on the mixer; the silent backend honours it at once.
  void SetLoop(bool loop);

  // From the beginning of the clip; nothing without a clip, or while switched off.
  void Play();
  // Holds the play position; a source paused right after Play resumes from the start.
  void Pause();
  void UnPause();
  void Stop();
  // Playing and not paused.
  bool IsPlaying() const;
  bool IsPaused() const;
  // Seconds into the clip.
  float PlayTime() const;

  void OnDisable() override;

 private:
  // The voice of the backend in use, made on first need.
  int Voice();
  bool HasVoice() const;

  AudioClipPtr clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  int voice_ = -1;
  int voiceEpoch_ = 0;
};

}  // namespace engine
