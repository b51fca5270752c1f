/*
 * Switches the battle between speeds 1 and 2 and keeps the choice in a static value.
 */
#include "game/battle/Btn_X2Speed.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

float Btn_X2Speed::timeScaleOldPrivate = 1.0f;

void Btn_X2Speed::Start() {
  // Set first, because SpeedReturnNormal returns early at scale 1 and leaves the stored choice
  // alone.
  timeScaleOldPrivate = 1.0f;
  SpeedReturnNormal();
}

void Btn_X2Speed::ShowLook(int look) {
  if (srThis || GetComponent<engine::SpriteRenderer>()) SetSpriteThis(look);
}

void Btn_X2Speed::X2Speed() {
  if (timeScaleOldPrivate != 1.0f) {
    timeScaleOldPrivate = 1.0f;
    ShowLook(0);
  } else {
    timeScaleOldPrivate = 2.0f;
    ShowLook(1);
  }
  // Scale 0 means paused, and writing the choice now would end the pause.
  if (engine::Time::TimeScale() != 0.0f) engine::Time::SetTimeScale(timeScaleOldPrivate);
}

void Btn_X2Speed::SpeedReturnNormal() {
  if (engine::Time::TimeScale() == 1.0f) return;
  engine::Time::SetTimeScale(1.0f);
  timeScaleOldPrivate = 1.0f;
  ShowLook(0);
}

}  // namespace game
