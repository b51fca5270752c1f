#pragma once

#include "engine/core/Event.h"

namespace game {

// The battle's placing (drag). Only its two static hooks are here so far.
class ChooseObjOnToPlayPutMap {
 public:
  // Raised while an object is dragged and when a drag is cancelled.
  static engine::Slot<> deleWhenMoveMouse;
  static engine::Slot<> deleWhenCancel;
};

}  // namespace game
