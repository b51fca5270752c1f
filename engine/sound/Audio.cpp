/*
 * Holds the one sound backend of the process and replaces it on request. Backend() creates one on
 * first need through Init(), which falls back to the silent backend when the mixer doesn't open,
 * so callers get a usable reference. Each change raises the epoch, and sources and clips compare
 * their stored epoch with it to notice that their voice or samples belong to an earlier backend.
 */
#include "engine/sound/Audio.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/sound/MixerAudioBackend.h"
#include "engine/sound/SilentAudioBackend.h"

namespace engine {

namespace {

struct AudioState {
  std::unique_ptr<AudioBackend> backend;
  int epoch = 0;
  // Lives inside the engine's hook; expires with that engine.
  std::weak_ptr<int> hookToken;
};

AudioState& State() {
  // Never freed: sources may be released from static destructors at exit.
  static AudioState* state = new AudioState();
  return *state;
}

}  // namespace

void Audio::Init(bool silent) {
  AudioState& s = State();
  // Asking for the mode already in use keeps every voice. After a fallback to silence, Init(false)
  // doesn't stop here, so it tries the device again.
  if (s.backend && s.backend->IsSilent() == silent) return;
  s.backend.reset();
  if (!silent) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::strcmp(driver, "dummy") == 0) {
      Log::Info("The audio driver is the dummy one, sound is silent");
    } else {
      s.backend = MixerAudioBackend::Open();
    }
  }
  if (!s.backend) s.backend = std::make_unique<SilentAudioBackend>();
  ++s.epoch;
  EnsureFrameHook();
}

bool Audio::IsSilent() { return Backend().IsSilent(); }

AudioBackend& Audio::Backend() {
  AudioState& s = State();
  if (!s.backend) Init(false);
  return *s.backend;
}

int Audio::Epoch() {
  Backend();
  return State().epoch;
}

void Audio::Prepare(AudioClip& clip) {
  AudioBackend& backend = Backend();
  // Read after Backend(), which may create the backend and raise the epoch.
  int epoch = State().epoch;
  if (clip.nativeEpoch == epoch) return;
  // Marked before loading, so a missing or unreadable file is tried once per backend and not at
  // every Play.
  clip.nativeEpoch = epoch;
  clip.native.reset();
  if (clip.ResourcePath().empty()) return;
  auto bytes = Assets::LoadBytes(clip.ResourcePath(), AssetType::Audio);
  if (!bytes) return;
  if (!backend.Decode(clip, *bytes)) {
    Log::Warning("The sound \"" + clip.ResourcePath() + "\" could not be read; it plays as silence");
  }
}

void Audio::EnsureFrameHook() {
  AudioState& s = State();
  // An expired token means the engine that held the hook is gone; a live one prevents a second
  // hook, which would advance time twice a frame.
  if (!Engine::HasCurrent() || !s.hookToken.expired()) return;
  auto token = std::make_shared<int>(0);
  s.hookToken = token;
  // Advanced at the start of the frame, before any game code reads is-playing.
  Engine::AddPhaseHook(Engine::Phase::Input, [token] {
    (void)token;
    Audio::Backend().Advance(Engine::Current().clocks.unscaledDeltaTime);
  });
}

}  // namespace engine
