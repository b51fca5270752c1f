#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/sound/AudioClip.h"

namespace game {

// The music of a scene: tracks from its list with a random pause after each, on real time
// so that a paused battle keeps its music going.
class PlaySoundBackGround : public engine::Behaviour {
 public:
  bool isClipRandom = false;
  float timeDelayWhenStart = 0.0f;
  float timeDelayMax = 25.0f;
  float timeDelayMin = 15.0f;
  std::vector<engine::AudioClipPtr> arrClipBG;
  static engine::Handle<PlaySoundBackGround> instan;

  void Start() override;

 private:
  engine::Routine PlayMusic();
};

// The music of the first battle map: intro tracks while the first-play story runs, then
// battle tracks.
class OnSoundBackGroundMap1 : public engine::Behaviour {
 public:
  bool isClipRandom = false;
  float maxWhenStart = 0.0f;
  float maxWhenPlay = 0.0f;
  std::vector<engine::AudioClipPtr> arrClipStart;
  std::vector<engine::AudioClipPtr> arrClipBG;

  void Start() override;

 private:
  engine::Routine PlayMusic();
};

}  // namespace game
