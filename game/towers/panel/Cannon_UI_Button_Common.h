#pragma once

#include "engine/core/Component.h"
#include "game/battlefield/TypeTerrain.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/towers/targeting/TypeTarget.h"

namespace game::Cannon {

class Cannon_Control_Base;

// The tower panel's buttons: each order goes to the selected tower, with its sound.
class Cannon_UI_Button_Common : public engine::Behaviour {
 public:
  void ChooseSell();
  void ChooseMoveCannon();
  // The sound plays only when hp was bought.
  void ChooseFixHeart();
  // A new upgrade with its sound; while one runs (and the battle is not slowed), up now.
  void ChooseUpLevel();
  void ChooseHellFire();
  void AutoHellFire();
  void NotAutoHellFire();
  void ChooseTargetNeargest();
  void ChooseTargetFarthest();
  void ChooseTargetWeakest();
  void ChooseTargetStrongest();
  void ChooseTargetLandOn();
  void ChooseTargetLandOff();
  void ChooseTargetSeaOn();
  void ChooseTargetSeaOff();
  void ChooseTargetFlyOn();
  void ChooseTargetFlyOff();

  Sub_Sound::Clips clipSell, clipFixHeart, clipMoveCannon, clipUpgrade, clipHellFire, clipAutoHellFire,
      clipTargetNearest, clipTargetNearExitMost, clipTargetWeakest, clipTargetStrongest, clipTargetLand, clipTargetFly,
      clipTargetSea;

  // Up now is offered only at a battle speed of at least this.
  static constexpr float kUpNowMinTimeScale = 0.9f;

 private:
  enum class Terrain { land, sea, fly };
  static Cannon_Control_Base* Control();
  void ChooseMode(TypeTarget mode, const Sub_Sound::Clips& clips);
  void ChooseTerrain(Terrain which, bool isOn, const Sub_Sound::Clips* firstClipOf);
  static void PlayFirst(const Sub_Sound::Clips& clips);
};

}  // namespace game::Cannon
