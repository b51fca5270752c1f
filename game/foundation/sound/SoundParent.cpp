/*
 * Plays clips on fixed sets of sources for three kinds of player, which differ in how they choose
 * a source. The list form of PlayClips draws one clip and hands it to the single form, which
 * chooses a source and calls Start. With isCheckPause set, Start goes through CheckASourceToPlay,
 * so a paused player holds the clip back until Continue. Sources may be null, so each use checks
 * them first.
 */
#include "game/foundation/sound/SoundParent.h"

#include "engine/core/Random.h"
#include "game/foundation/sound/DataSound.h"

namespace game {

using engine::AudioClipPtr;
using engine::AudioSource;

void SoundParent::AidustVolume(float volume) {
  for (auto& s : arrAudioSource)
    if (s) s->SetVolume(volume);
}

void SoundParent::Pause() {
  for (auto& s : arrAudioSource)
    if (s) s->Pause();
  isPause = true;
}

void SoundParent::Continue() {
  for (auto& s : arrAudioSource)
    if (s) s->UnPause();
  isPause = false;
}

void SoundParent::CheckASourceToPlay(AudioSource* source, const AudioClipPtr& clip) {
  if (!source) return;
  source->SetClip(clip);
  if (!isPause) {
    source->Play();
    return;
  }
  // Started at volume 0 and paused at once, so nothing leaks out before the resume.
  float volume = source->Volume();
  source->SetVolume(0.0f);
  source->Play();
  source->Pause();
  // Put back while the source is paused, so it resumes at the volume it had before.
  source->SetVolume(volume);
}

bool SoundParent::IsBusy(const AudioSource& source) {
  // Paused counts as busy, so a clip waiting for the resume is not overwritten by a later effect.
  return source.Clip() && (source.IsPlaying() || source.IsPaused());
}

const AudioClipPtr* SoundParent::PickRandom(const std::vector<AudioClipPtr>& clips) {
  if (clips.empty()) return nullptr;
  return &engine::Random::Pick(clips);
}

void SoundParent::Start(AudioSource* source, const AudioClipPtr& clip, bool isCheckPause) {
  if (!source) return;
  if (isCheckPause) {
    CheckASourceToPlay(source, clip);
  } else {
    // This way ignores isPause: the clip sounds even while the player is paused.
    source->SetClip(clip);
    source->Play();
  }
}

// --- one-shot effects

void SoundSingle::PlayClips(const std::vector<AudioClipPtr>& clips) {
  if (const AudioClipPtr* clip = PickRandom(clips)) PlayClips(*clip, true);
}

void SoundSingle::PlayClips(const AudioClipPtr& clip, bool isCheckPause) {
  if (!clip) return;
  Start(ChooseSource(clip), clip, isCheckPause);
}

AudioSource* SoundSingle::ChooseSource(const AudioClipPtr& clip) {
  // Finished sources can still be listed in lisAsOn with their clip, so IsBusy keeps them out of
  // the count.
  int same = 0;
  for (auto& s : lisAsOn)
    if (s && s->Clip() == clip && IsBusy(*s)) ++same;
  if (same >= kMaxSameClip) return nullptr;
  // Finished sources stay handed out until the free list runs dry; only then is it rebuilt.
  std::erase_if(lisAsOff, [](const engine::Handle<AudioSource>& s) { return !s; });
  if (lisAsOff.empty()) RebuildLists();
  if (lisAsOff.empty()) return nullptr;
  engine::Handle<AudioSource> chosen = lisAsOff.front();
  lisAsOff.erase(lisAsOff.begin());
  lisAsOn.push_back(chosen);
  return chosen.Get();
}

void SoundSingle::RebuildLists() {
  // With five sources of which two are busy, three become free again. With all five busy the free
  // list stays empty, ChooseSource returns null and Start drops the request.
  lisAsOff.clear();
  lisAsOn.clear();
  for (auto& s : arrAudioSource) {
    if (!s) continue;
    (IsBusy(*s) ? lisAsOn : lisAsOff).push_back(s);
  }
}

void SoundSingle::StopAllSoundSinggle() {
  // Includes sources that wait paused, so they do not sound after Continue. They rejoin the free
  // list at the next rebuild.
  for (auto& s : arrAudioSource)
    if (s && IsBusy(*s)) s->Stop();
}

void SoundSingle::StopSoundSingle(const AudioClipPtr& clip) {
  if (!clip) return;
  for (auto& s : arrAudioSource)
    if (s && s->Clip() == clip) s->Stop();
}

// --- looping effects

void SoundLoop::PlayClips(const std::vector<AudioClipPtr>& clips) {
  if (const AudioClipPtr* clip = PickRandom(clips)) PlayClips(*clip, true);
}

void SoundLoop::PlayClips(const AudioClipPtr& clip, bool isCheckPause) {
  if (!clip) return;
  AudioSource* chosen = nullptr;
  for (auto& s : arrAudioSource) {
    // A null clip marks a free source, which is why StopClips and StopAll clear the clip.
    if (s && (!s->Clip() || s->Clip() == clip)) {
      chosen = s.Get();
      break;
    }
  }
  if (!chosen && !arrAudioSource.empty()) chosen = arrAudioSource.front().Get();
  Start(chosen, clip, isCheckPause);
}

void SoundLoop::StopClips(const std::vector<AudioClipPtr>& clips) {
  for (const AudioClipPtr& clip : clips) {
    if (!clip) continue;
    for (auto& s : arrAudioSource) {
      if (s && s->Clip() == clip) {
        s->SetClip(nullptr);
        break;
      }
    }
  }
}

void SoundLoop::StopAll() {
  for (auto& s : arrAudioSource)
    if (s) s->SetClip(nullptr);
}

// --- music

AudioSource* SoundTrack::First() const { return arrAudioSource.empty() ? nullptr : arrAudioSource.front().Get(); }

void SoundTrack::PlayClips(const std::vector<AudioClipPtr>& clips) {
  if (const AudioClipPtr* clip = PickRandom(clips)) PlayClips(*clip, true);
}

void SoundTrack::PlayClips(const AudioClipPtr& clip, bool isCheckPause) {
  AudioSource* source = First();
  // A missing clip returns before the fade is stopped, so the current track and its fade go on.
  if (!source || !clip) return;
  // A new track undoes the fade of the last scene change.
  StopRoutine(corFade);
  source->SetVolume(DataSound::GetVolumeTrack());
  Start(source, clip, isCheckPause);
}

void SoundTrack::FadeVolumeToZero() {
  // Stops a running fade first, so that two do not lower the volume at the same time.
  StopRoutine(corFade);
  if (!First()) return;
  corFade = StartRoutine(Fade());
}

engine::Routine SoundTrack::Fade() {
  AudioSource* first = First();
  float v = first ? first->Volume() : 0.0f;
  // Bounded: every pass either ends or takes at least the fade step off v.
  const float step = speedFade > 0.0f ? speedFade : 0.1f;
  while (true) {
    AudioSource* source = First();
    // Fetched again on each pass, since the source may have gone during the awaited frame.
    if (!source) co_return;
    // From volume 1 with a step of 0.1 this takes ten frames: 0.9, 0.8 and so on down to about 0.
    // The threshold absorbs the small rounding remainder, and the clamp keeps a last step from
    // going below 0.
    if (v > 0.01f) {
      v -= step;
      source->SetVolume(v < 0.0f ? 0.0f : v);
      co_await engine::NextFrame();
    } else {
      source->SetVolume(0.0f);
      co_return;
    }
  }
}

}  // namespace game
