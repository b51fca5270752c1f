/*
 * Simulates playback with a table of voices whose index is the voice number. Play() fills a voice,
 * Advance() moves its position by real time and ends or wraps it, and the queries read the result.
 * Calls with a number that is out of range or freed find nothing in At() and do nothing.
 */
#include "engine/sound/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/AudioLength.h"

namespace engine {

namespace {
// Sums of frame deltas drift by a few ulps; a clip of 1 s is over after 49 frames of 1/49 s.
constexpr double kTimeSlack = 1e-7;
}  // namespace

bool SilentAudioBackend::Decode(AudioClip& clip, const std::vector<unsigned char>& bytes) {
  auto seconds = SoundFileLength(bytes);
  if (!seconds) return false;
  clip.SetLength(static_cast<float>(*seconds));
  return true;
}

int SilentAudioBackend::NewVoice() {
  // The lowest free slot is reused, which keeps numbers small; the mixer backend relies on this,
  // as it needs a channel for each number.
  for (size_t i = 0; i < voices_.size(); ++i) {
    if (!voices_[i].used) {
      voices_[i] = Voice{};
      voices_[i].used = true;
      return static_cast<int>(i);
    }
  }
  voices_.push_back(Voice{});
  voices_.back().used = true;
  return static_cast<int>(voices_.size() - 1);
}

void SilentAudioBackend::FreeVoice(int voice) {
  // Resetting the slot also releases its share of the clip.
  if (Voice* v = At(voice)) *v = Voice{};
}

// The pointer holds only until the next NewVoice(), which may move the vector's storage.
SilentAudioBackend::Voice* SilentAudioBackend::At(int voice) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size()) || !voices_[voice].used) return nullptr;
  return &voices_[voice];
}

const SilentAudioBackend::Voice* SilentAudioBackend::At(int voice) const {
  if (voice < 0 || voice >= static_cast<int>(voices_.size()) || !voices_[voice].used) return nullptr;
  return &voices_[voice];
}

void SilentAudioBackend::Play(int voice, const AudioClipPtr& clip, bool loop, float volume) {
  Voice* v = At(voice);
  if (!v || !clip) return;
  v->clip = clip;
  // Copied at the start, so a later change of the clip's length doesn't affect this run.
  v->length = clip->Length();
  v->loop = loop;
  v->volume = volume;
  v->position = 0.0;
  v->paused = false;
  // A clip of no length that does not loop is over as soon as it starts.
  v->playing = loop || v->length > kTimeSlack;
}

void SilentAudioBackend::Pause(int voice) {
  Voice* v = At(voice);
  // Pausing a stopped voice leaves no flag behind.
  if (v && v->playing) v->paused = true;
}

void SilentAudioBackend::Resume(int voice) {
  if (Voice* v = At(voice)) v->paused = false;
}

void SilentAudioBackend::Stop(int voice) {
  Voice* v = At(voice);
  if (!v) return;
  v->playing = false;
  v->paused = false;
  v->position = 0.0;
}

void SilentAudioBackend::SetVolume(int voice, float volume) {
  if (Voice* v = At(voice)) v->volume = volume;
}

void SilentAudioBackend::SetLoop(int voice, bool loop) {
  if (Voice* v = At(voice)) v->loop = loop;
}

bool SilentAudioBackend::IsPlaying(int voice) const {
  const Voice* v = At(voice);
  return v && v->playing && !v->paused;
}

bool SilentAudioBackend::IsPaused(int voice) const {
  const Voice* v = At(voice);
  return v && v->playing && v->paused;
}

double SilentAudioBackend::Position(int voice) const {
  const Voice* v = At(voice);
  return v && v->playing ? v->position : 0.0;
}

void SilentAudioBackend::Advance(double realSeconds) {
  // Written as a negation so that NaN is rejected along with zero and negative deltas.
  if (!(realSeconds > 0.0)) return;
  for (Voice& v : voices_) {
    if (!v.used || !v.playing || v.paused) continue;
    v.position += realSeconds;
    if (v.position + kTimeSlack < v.length) continue;
    if (v.loop) {
      if (v.length > kTimeSlack) {
        // Removes whole rounds at once, so a long frame can't leave the position past the end:
        // 2.25 s into a 1 s clip gives 2 cycles and position 0.25. Within the slack just below the
        // end the remainder is slightly negative, and max() makes it 0.
        double cycles = std::floor((v.position + kTimeSlack) / v.length);
        v.position = std::max(0.0, v.position - cycles * v.length);
      } else {
        // A loop without length stays playing at 0; dividing by its length is avoided.
        v.position = 0.0;
      }
    } else {
      v.playing = false;
      v.position = 0.0;
    }
  }
}

}  // namespace engine
