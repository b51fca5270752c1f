#pragma once

#include <algorithm>

#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "game/foundation/sound/SoundController.h"
#include "game/foundation/sound/SoundParent.h"
#include "game/foundation/sound/Sub_Sound.h"

// How many players of the sound service's one-shot (or looping) player sound the clip now;
// 0 without a sound service.
inline int ClipsSounding(const engine::AudioClipPtr& clip, bool looping = false) {
  const game::Sub_Sound* sound = game::Sub_Sound::instan.Get();
  if (!sound || !sound->soundControlScript) return 0;
  const game::SoundParent* player =
      looping ? static_cast<const game::SoundParent*>(sound->soundControlScript->soundLoopScripts.Get())
              : static_cast<const game::SoundParent*>(sound->soundControlScript->soundSingleScript.Get());
  if (!player) return 0;
  return static_cast<int>(std::count_if(player->arrAudioSource.begin(), player->arrAudioSource.end(),
                                        [&](const auto& s) { return s && s->IsPlaying() && s->Clip() == clip; }));
}
