#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/motion/MoveObjToPos.h"

namespace game {

// Items 3 (ice wave) and 5 (fire sweep): a damage object that slides across the map from
// where it was made, on game time, then goes back to the item pool.
class Item3_5 : public engine::Behaviour {
 public:
  bool isVibrateCamera = false;
  engine::Handle<MoveObjToPos> moveObjScript;

  // Game seconds from the start of the slide to the shake.
  static constexpr float kTimeToVibrate = 1.068f;
  // The shake asks for this many steps; the camera holds it to its own limit.
  static constexpr int kStepsVibrate = 10000;

  void Awake() override;
  void Appear();

 private:
  void WhenSlideEnds();
};

}  // namespace game
