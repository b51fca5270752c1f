#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

// A fill bar along x: rate 1 gives the full scaleMax.
class SetScaleObj : public engine::Behaviour {
 public:
  float scaleMax = 1.0f;
  // The local scale taken when the component is created, kept with the bar's x.
  engine::Vector3 scaleDefault = engine::Vector3::One();

  void Awake() override;
  void SetScaleFlowX(float rate);
};

}  // namespace game
