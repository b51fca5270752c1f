#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sound/AudioClip.h"

namespace game {

// The access point of the persistent sound service. Only the one-shot request the buttons
// make exists so far; the players behind it come with the sound service itself. Until
// then a request is dropped with one log line per reason, so buttons work without sound.
class Sub_Sound : public engine::Behaviour {
 public:
  static engine::Handle<Sub_Sound> instan;

  // Plays the clip as a one-shot effect; isCheckPause false plays even while effects are
  // paused. A missing clip or a missing service plays nothing.
  static void PlaySoundSingleStatic(const engine::AudioClipPtr& clip, bool isCheckPause);
  void PlaySoundSingle(const engine::AudioClipPtr& clip, bool isCheckPause);

  void Awake() override;

  // Forgets which reasons were already logged (tests).
  static void ResetLogOnce();

 private:
  static void LogOnce(int reason, const std::string& message);
  static int loggedReasons_;
};

}  // namespace game
