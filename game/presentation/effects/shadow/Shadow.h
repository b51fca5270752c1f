#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

// The shadow of one unit: its transform and how far beyond the unit it lies.
struct EnemyShadow {
  engine::Handle<engine::Transform> traShadow;
  float disPosShadow = 0.08f;
};

// Places a unit's shadow on the far side of the unit as seen from the scene's sun point.
class Shadow : public engine::Behaviour {
 public:
  EnemyShadow eShadow;
  // The shadow's resting local scale.
  engine::Vector3 scaleDefault = engine::Vector3::One();

  // Keeps the record and takes the shadow's current local scale as the rest scale.
  void SetUp(const EnemyShadow& shadow);
  // Takes the rest scale from the record already held.
  void SetUp();
  void SetPosShadow();
  // For a unit drawn at rateScale of its largest scale: a shorter, larger shadow.
  void SetScaleShadow(float rateScale, float scaleMax);

 private:
  void PlaceAt(float distance);
  bool loggedBadScale_ = false;
};

}  // namespace game
