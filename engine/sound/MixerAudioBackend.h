#pragma once

#include "engine/sound/SilentAudioBackend.h"

namespace engine {

// Plays through SDL_mixer: one mixer channel per voice. The silent bookkeeping underneath
// keeps the state of clips that have no samples (made in code, or whose file is missing).
class MixerAudioBackend final : public SilentAudioBackend {
 public:
  // Opens the audio device; null when there is none.
  static std::unique_ptr<MixerAudioBackend> Open();
  ~MixerAudioBackend() override;

  bool IsSilent() const override { return false; }
  bool Decode(AudioClip& clip, const std::vector<unsigned char>& bytes) override;

  int NewVoice() override;
  void FreeVoice(int voice) override;
  void Play(int voice, const AudioClipPtr& clip, bool loop, float volume) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

 private:
  MixerAudioBackend() = default;
  bool HasSamples(int voice) const;
  int channels_ = 0;
};

}  // namespace engine
