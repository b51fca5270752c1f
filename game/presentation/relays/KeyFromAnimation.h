#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventList.h"

namespace game {

// Relays the animation events KeyAction and KeyAction2 to event lists bound in the scene.
class KeyFromAnimation : public engine::Behaviour {
 public:
  KeyFromAnimation();
  KeyFromAnimation(const KeyFromAnimation& o);

  engine::EventList<> myEvent;
  engine::EventList<> myEvent2;

  void KeyAction();
  void KeyAction2();
};

}  // namespace game
