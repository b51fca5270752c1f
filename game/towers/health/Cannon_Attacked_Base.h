#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game::Cannon {

// Damage taken by a tower: full hp at coming into play, the hp bar, and the tower's
// removal when its hp falls to 1 or below. The flicker of a badly damaged tower and the
// hit flash come with the rest of the damage handling.
class Cannon_Attacked_Base : public Cannon_GetDataCommond {
 public:
  void Appear();
  // The runtime state's hp-change hook.
  void WhenChangeHear();
  // The bar and its frame.
  void SetOnOffTraHeart(bool isOn);

  engine::Handle<engine::Transform> traHearPicture;
  Sub_Sound::Clips arrClipDie;
  float scaleDefault = -1.0f;
  float heartOld = -1.0f;
  float heartCurrent = -1.0f;

 private:
  void SetBarScaleX(float x);
};

}  // namespace game::Cannon
