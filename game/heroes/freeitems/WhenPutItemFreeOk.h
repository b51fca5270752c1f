#pragma once

#include "engine/core/Component.h"

namespace game {

// Base of the free-item buttons: the placing recognises a free button by it and tells it
// when its item was placed.
class WhenPutItemFreeOk : public engine::Behaviour {
 public:
  virtual void PutOk() = 0;
};

}  // namespace game
