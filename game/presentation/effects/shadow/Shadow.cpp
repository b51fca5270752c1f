/*
 * Keeps a unit's shadow on the side away from the sun point, and resizes it with the unit's drawn
 * scale. SetUp has to run while the shadow is at its resting size, because SetScaleShadow
 * multiplies the scale recorded there. Both placing methods go through PlaceAt, which leaves the
 * shadow alone while the sun or the shadow transform is absent.
 */
#include "game/presentation/effects/shadow/Shadow.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/presentation/effects/shadow/SunToSetShadow.h"

namespace game {

void Shadow::SetUp(const EnemyShadow& shadow) {
  eShadow = shadow;
  SetUp();
}

void Shadow::SetUp() {
  if (engine::Transform* t = eShadow.traShadow.Get()) scaleDefault = t->LocalScale();
}

void Shadow::PlaceAt(float distance) {
  SunToSetShadow* sun = SunToSetShadow::instan.Get();
  engine::Transform* shadow = eShadow.traShadow.Get();
  if (!sun || !shadow) return;
  const engine::Vector3 p = sun->GetPosShadow(transform, distance);
  // GetPosShadow gives z 0, so the shadow keeps its own depth.
  shadow->SetPosition({p.x, p.y, shadow->Position().z});
}

void Shadow::SetPosShadow() { PlaceAt(eShadow.disPosShadow); }

void Shadow::SetScaleShadow(float rateScale, float scaleMax) {
  if (!SunToSetShadow::instan) return;
  // At rateScale 0.5, scaleMax 1 and disPosShadow 0.08 the distance is 0.04 and the growth 2.
  const float distance = eShadow.disPosShadow * rateScale / scaleMax;
  const float grow = scaleMax / rateScale;
  // A unit drawn at no size (or a largest size of 0) has no sensible shadow: it stays put.
  if (!std::isfinite(distance) || !std::isfinite(grow)) {
    if (!loggedBadScale_) {
      engine::Log::Warning("Shadow of " + Name() + ": scale " + std::to_string(rateScale) + " of " +
                           std::to_string(scaleMax) + " cannot be drawn, shadow left as it is");
    }
    loggedBadScale_ = true;
    return;
  }
  PlaceAt(distance);
  if (engine::Transform* t = eShadow.traShadow.Get()) t->SetLocalScale(scaleDefault * grow);
}

}  // namespace game
