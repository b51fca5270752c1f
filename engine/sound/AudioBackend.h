#pragma once

#include <vector>

#include "engine/sound/AudioClip.h"

namespace engine {

// What a sound backend does for the audio sources. Each source owns one voice; a voice
// plays one clip at a time. Voices are small numbers the backend hands out.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual bool IsSilent() const = 0;

  // Reads a clip's file: sets its length and keeps what is needed to play it.
  // False when the bytes are not a sound this backend can read.
  virtual bool Decode(AudioClip& clip, const std::vector<unsigned char>& bytes) = 0;

  virtual int NewVoice() = 0;
  virtual void FreeVoice(int voice) = 0;
  // Starts the clip from its beginning.
  virtual void Play(int voice, const AudioClipPtr& clip, bool loop, float volume) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetLoop(int voice, bool loop) = 0;
  // Playing and not paused.
  virtual bool IsPlaying(int voice) const = 0;
  virtual bool IsPaused(int voice) const = 0;
  // Seconds of the play position (0 when stopped).
  virtual double Position(int voice) const = 0;

  // Called once a frame with the frame's real-time delta.
  virtual void Advance(double realSeconds) = 0;
};

}  // namespace engine
