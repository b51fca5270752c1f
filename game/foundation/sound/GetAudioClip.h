#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sound/AudioClip.h"

namespace game {

// The two shared button sounds of a scene: an accepted and a refused tap.
class GetAudioClip : public engine::Behaviour {
 public:
  // The first one created in the scene; later ones do not replace it while it lives.
  static engine::Handle<GetAudioClip> instan;
  engine::AudioClipPtr click;
  engine::AudioClipPtr clickNotOk;

  void Awake() override;
};

}  // namespace game
