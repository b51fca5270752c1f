/*
 * Passes one-shot sound requests to a single surviving service object, where each ends as a
 * warning at most. Awake claims the shared handle, the static call forwards through it, and
 * LogOnce lets each reason through once until ResetLogOnce clears the record.
 */
#include "game/foundation/Sub_Sound.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

engine::Handle<Sub_Sound> Sub_Sound::instan;
int Sub_Sound::loggedReasons_ = 0;

namespace {
// Each reason is its own bit, so loggedReasons_ holds any mix: after 1 and 4 it is 5, and only 2
// can still log.
enum Reason { kNoService = 1, kNoClip = 2, kNoPlayers = 4 };
}

void Sub_Sound::LogOnce(int reason, const std::string& message) {
  if (loggedReasons_ & reason) return;
  loggedReasons_ |= reason;
  engine::Log::Warning(message);
}

void Sub_Sound::ResetLogOnce() { loggedReasons_ = 0; }

void Sub_Sound::Awake() {
  // The first service lives for the whole run; a later copy removes itself.
  if (instan && instan.Get() != this) {
    engine::Engine::Destroy(gameObject);
    return;
  }
  instan = this;
  transform->SetParent(nullptr, true);
  engine::Engine::DontDestroyOnLoad(gameObject);
}

void Sub_Sound::PlaySoundSingleStatic(const engine::AudioClipPtr& clip, bool isCheckPause) {
  Sub_Sound* s = instan.Get();
  if (!s) {
    LogOnce(kNoService, "Sub_Sound: no sound service in this run, sound requests are dropped");
    return;
  }
  s->PlaySoundSingle(clip, isCheckPause);
}

void Sub_Sound::PlaySoundSingle(const engine::AudioClipPtr& clip, bool /*isCheckPause*/) {
  if (!clip) {
    LogOnce(kNoClip, "Sub_Sound: a one-shot request without a clip was ignored");
    return;
  }
  LogOnce(kNoPlayers, "Sub_Sound: the sound players are not built yet, one-shot effects are dropped");
}

}  // namespace game
