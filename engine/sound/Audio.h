#pragma once

#include "engine/sound/AudioClip.h"

namespace engine {

class AudioBackend;

// The sound module's switch: which backend plays, chosen once at start. Sound runs on
// real time and ignores the time scale.
class Audio {
 public:
  // silent: play nothing but keep every source's state and clip lengths (tests, headless).
  // Otherwise SDL_mixer plays; when no device opens (or SDL_AUDIODRIVER is "dummy") the
  // silent backend is used after one log line. Choosing again stops every source.
  static void Init(bool silent);
  // Whether the silent backend is the one in use.
  static bool IsSilent();

  // Used by the sound module. The backend in use, chosen by default on first need.
  static AudioBackend& Backend();
  // Grows each time the backend changes, so voices and samples of an older one are known.
  static int Epoch();
  // Makes sure the clip's samples belong to the backend in use.
  static void Prepare(AudioClip& clip);
  // Makes sure the current engine advances the backend once a frame.
  static void EnsureFrameHook();
};

}  // namespace engine
