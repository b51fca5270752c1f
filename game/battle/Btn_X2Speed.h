#pragma once

#include "game/presentation/buttons/ChangeSpriteBtn.h"

namespace game {

// The speed button: normal and double speed. The chosen speed is what every resume and
// the end of a placing drag return to; while paused a new choice waits for the resume.
class Btn_X2Speed : public ChangeSpriteBtn {
 public:
  // The chosen speed, 1 or 2.
  static float timeScaleOld() { return timeScaleOldPrivate; }

  Btn_X2Speed() { timeScaleOldPrivate = 1.0f; }
  Btn_X2Speed(const Btn_X2Speed& o) : ChangeSpriteBtn(o) { timeScaleOldPrivate = 1.0f; }
  void Start() override;

  void X2Speed();
  // Back to normal speed, when the time scale is not exactly 1.
  void SpeedReturnNormal();

  static void ResetStatics() { timeScaleOldPrivate = 1.0f; }

 private:
  void ShowLook(int look);
  static float timeScaleOldPrivate;
};

}  // namespace game
