#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

namespace game {

// A sound player: a fixed set of sources set in the scene (their number bounds how many
// sounds it plays at once) and a pause state. New sounds never create sources.
class SoundParent : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::AudioSource>> arrAudioSource;
  bool isPause = false;

  // The component's own start stays reachable beside the sources' Start below.
  using engine::Behaviour::Start;

  // One clip of the list at random, honouring the pause; nothing for an empty list.
  virtual void PlayClips(const std::vector<engine::AudioClipPtr>& clips) = 0;
  virtual void PlayClips(const engine::AudioClipPtr& clip, bool isCheckPause) = 0;
  virtual void StopAllSoundSinggle() {}
  virtual void StopSoundSingle(const engine::AudioClipPtr& /*clip*/) {}
  virtual void FadeVolumeToZero() {}

  void AidustVolume(float volume);
  void Pause();
  void Continue();
  // Gives the source the clip and plays it; while the player is paused the source starts
  // silently paused, so the clip begins when the player resumes.
  void CheckASourceToPlay(engine::AudioSource* source, const engine::AudioClipPtr& clip);

 protected:
  // A source holds a play while it sounds or waits paused.
  static bool IsBusy(const engine::AudioSource& source);
  static const engine::AudioClipPtr* PickRandom(const std::vector<engine::AudioClipPtr>& clips);
  void Start(engine::AudioSource* source, const engine::AudioClipPtr& clip, bool isCheckPause);
};

// One-shot effects: at most three copies of one clip at once; when every source is busy a
// request is dropped.
class SoundSingle : public SoundParent {
 public:
  static constexpr int kMaxSameClip = 3;

  std::vector<engine::Handle<engine::AudioSource>> lisAsOff;
  std::vector<engine::Handle<engine::AudioSource>> lisAsOn;

  void PlayClips(const std::vector<engine::AudioClipPtr>& clips) override;
  void PlayClips(const engine::AudioClipPtr& clip, bool isCheckPause) override;
  void StopAllSoundSinggle() override;
  void StopSoundSingle(const engine::AudioClipPtr& clip) override;

 private:
  engine::AudioSource* ChooseSource(const engine::AudioClipPtr& clip);
  void RebuildLists();
};

// Looping effects: a clip keeps to the source that already holds it; with every source
// taken, the first one is replaced.
class SoundLoop : public SoundParent {
 public:
  void PlayClips(const std::vector<engine::AudioClipPtr>& clips) override;
  void PlayClips(const engine::AudioClipPtr& clip, bool isCheckPause) override;
  // Empties the first source holding each clip.
  void StopClips(const std::vector<engine::AudioClipPtr>& clips);
  void StopAll();
};

// The music: always the first source.
class SoundTrack : public SoundParent {
 public:
  // Volume taken off per frame by the fade.
  float speedFade = 0.1f;
  engine::RoutineHandle corFade;

  void PlayClips(const std::vector<engine::AudioClipPtr>& clips) override;
  void PlayClips(const engine::AudioClipPtr& clip, bool isCheckPause) override;
  void FadeVolumeToZero() override;

 private:
  engine::Routine Fade();
  engine::AudioSource* First() const;
};

}  // namespace game
