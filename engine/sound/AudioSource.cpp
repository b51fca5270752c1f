/*
 * Turns a source's settings and calls into operations on a backend voice. The voice is made at the
 * first Play(); until then the setters only store values, which Play() passes on, and the queries
 * answer false or 0.
 */
#include "engine/sound/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sound/Audio.h"
#include "engine/sound/AudioBackend.h"

namespace engine {

// The voice is left out: sharing it would let two sources control and free the same one.
AudioSource::AudioSource(const AudioSource& o) : Behaviour(o), clip_(o.clip_), volume_(o.volume_), loop_(o.loop_) {}

AudioSource::~AudioSource() {
  if (HasVoice()) Audio::Backend().FreeVoice(voice_);
}

// The epoch must match as well: voice 3 of an earlier backend may be another source's voice 3 in
// the present one.
bool AudioSource::HasVoice() const { return voice_ >= 0 && voiceEpoch_ == Audio::Epoch(); }

int AudioSource::Voice() {
  if (!HasVoice()) {
    voice_ = Audio::Backend().NewVoice();
    voiceEpoch_ = Audio::Epoch();
  }
  return voice_;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // NaN is caught first because std::clamp would let it through.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (HasVoice()) Audio::Backend().SetVolume(voice_, volume_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (HasVoice()) Audio::Backend().SetLoop(voice_, loop_);
}

void AudioSource::Play() {
  if (!clip_) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("A switched-off sound source on \"" + (gameObject ? gameObject->Name() : std::string()) +
                 "\" was asked to play; it stays silent");
    return;
  }
  // The backend may have changed since the clip was loaded, so its samples are renewed before the
  // voice starts.
  Audio::Prepare(*clip_);
  Audio::EnsureFrameHook();
  Audio::Backend().Play(Voice(), clip_, loop_, volume_);
}

void AudioSource::Pause() {
  if (HasVoice()) Audio::Backend().Pause(voice_);
}

void AudioSource::UnPause() {
  if (HasVoice()) Audio::Backend().Resume(voice_);
}

void AudioSource::Stop() {
  if (HasVoice()) Audio::Backend().Stop(voice_);
}

bool AudioSource::IsPlaying() const { return HasVoice() && Audio::Backend().IsPlaying(voice_); }

bool AudioSource::IsPaused() const { return HasVoice() && Audio::Backend().IsPaused(voice_); }

float AudioSource::PlayTime() const {
  return HasVoice() ? static_cast<float>(Audio::Backend().Position(voice_)) : 0.0f;
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
