#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

// The sun point of a scene: shadows fall away from it.
class SunToSetShadow : public engine::Behaviour {
 public:
  static engine::Handle<SunToSetShadow> instan;

  // The point the distance beyond the position on the line from the sun through it, at
  // z 0; (0, 0, 0) for a position on the sun point itself.
  engine::Vector3 GetPosShadow(engine::Vector3 position, float distance) const;
  engine::Vector3 GetPosShadow(const engine::Transform* target, float distance) const;

  void Awake() override;
};

}  // namespace game
