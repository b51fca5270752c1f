#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/foundation/sound/SoundParent.h"
#include "game/foundation/sound/TypeSound.h"

namespace game {

// Holds the three players of the sound service and applies the stored volumes to them.
class SoundController : public engine::Behaviour {
 public:
  engine::Handle<SoundTrack> soundTrackScript;
  engine::Handle<SoundLoop> soundLoopScripts;
  engine::Handle<SoundSingle> soundSingleScript;

  void Awake() override;

  void SetVolumeTrack(float volume);
  void SetVolumeSingle(float volume);
  // Every player except the one of the kind; None pauses all three.
  void PauseExcept(TypeSound kind);
  void ContinueAll();
};

}  // namespace game
