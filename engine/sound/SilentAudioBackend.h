#pragma once

#include <vector>

#include "engine/sound/AudioBackend.h"

namespace engine {

// Plays nothing but keeps each voice's state and play position on real time, so a clip
// that does not loop stops playing once its length has passed. Used by tests, headless
// runs and machines without an audio device; the mixer backend builds on it.
class SilentAudioBackend : public AudioBackend {
 public:
  bool IsSilent() const override { return true; }
  bool Decode(AudioClip& clip, const std::vector<unsigned char>& bytes) override;

  int NewVoice() override;
  void FreeVoice(int voice) override;
  void Play(int voice, const AudioClipPtr& clip, bool loop, float volume) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetLoop(int voice, bool loop) override;
  bool IsPlaying(int voice) const override;
  bool IsPaused(int voice) const override;
  double Position(int voice) const override;
  void Advance(double realSeconds) override;

 protected:
  struct Voice {
    bool used = false;
    bool playing = false;
    bool paused = false;
    bool loop = false;
    float volume = 1.0f;
    double length = 0.0;
    double position = 0.0;
    AudioClipPtr clip;
  };
  Voice* At(int voice);
  const Voice* At(int voice) const;
  std::vector<Voice> voices_;
};

}  // namespace engine
