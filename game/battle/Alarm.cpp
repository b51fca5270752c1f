/*
 * Switches the alarm object on through a static call; no code here switches it off again.
 */
#include "game/battle/Alarm.h"

namespace game {

engine::Handle<Alarm> Alarm::instan;

void Alarm::Awake() { instan = this; }

void Alarm::OnAlarm() {
  Alarm* alarm = instan.Get();
  if (!alarm) return;
  if (engine::GameObject* obj = alarm->objAlarm.Get()) {
    if (!obj->ActiveSelf()) obj->SetActive(true);
  }
}

}  // namespace game
