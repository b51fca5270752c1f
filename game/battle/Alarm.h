#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// The battle's alarm: its object shows when an enemy passes its lane's alarm point.
class Alarm : public engine::Behaviour {
 public:
  // The last alarm created wins.
  static engine::Handle<Alarm> instan;
  engine::Handle<engine::GameObject> objAlarm;

  void Awake() override;
  // Shows the alarm object; nothing without an alarm.
  static void OnAlarm();
};

}  // namespace game
