#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/effects/sprite/OnMaterialHit.h"
#include "game/towers/unit/Cannon_GetDataCommond.h"

namespace game::Cannon {

// Damage taken by a tower: full hp at coming into play, the hp bar that flickers while the
// tower is badly hurt, the hit flash, and the tower's removal at 1 hp or below.
class Cannon_Attacked_Base : public Cannon_GetDataCommond {
 public:
  void Appear();
  // The runtime state's hp-change hook.
  void WhenChangeHear();
  // The bar and its frame.
  void SetOnOffTraHeart(bool isOn);
  // Stops the flicker unless it is known to be off.
  void SetOffAllEfxDarkNight();
  // Starts the flicker unless it is known to be on; the argument is not used.
  void SetOnEfxDN(int unused);

  engine::Handle<engine::Transform> traHearPicture;
  Sub_Sound::Clips arrClipDie;
  engine::Handle<OnMaterialHit> onMateHitScript;
  float scaleDefault = -1.0f;
  float heartOld = -1.0f;
  float heartCurrent = -1.0f;
  bool isSetOffAllEfxDNed = false;
  bool isSetOnEfxDNed = false;
  engine::RoutineHandle corEfxFlick;
  engine::Handle<engine::SpriteRenderer> srheart;

  // Below max hp / this the bar flickers.
  static constexpr float kFlickerDivisor = 2.2f;
  static constexpr float kFlickerSeconds = 0.1f;
  // Hits that leave this much hp or less do not flash the tower.
  static constexpr float kFlashAboveHp = 10.0f;

 private:
  engine::Routine IEEfxFlick();
  void SetBarScaleX(float x);
  void SetBarRendererOn(bool isOn);
};

}  // namespace game::Cannon
