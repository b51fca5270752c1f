#pragma once

#include "engine/math/Vector.h"

namespace game {

// A placed tower, item or hero comes into play at a position.
class IAppear {
 public:
  virtual ~IAppear() = default;
  virtual void Appear(engine::Vector3 posAppear) = 0;
};

}  // namespace game
