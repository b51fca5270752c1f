/*
 * Works out where a shadow falls, as a flat point with z 0 whose depth the caller supplies. The
 * first component to wake takes instan, and later ones leave it alone while it is held.
 */
#include "game/presentation/effects/shadow/SunToSetShadow.h"

#include "game/foundation/geometry/GetPosPlugin.h"

namespace game {

engine::Handle<SunToSetShadow> SunToSetShadow::instan;

void SunToSetShadow::Awake() {
  if (!instan) instan = this;
}

engine::Vector3 SunToSetShadow::GetPosShadow(engine::Vector3 position, float distance) const {
  const engine::Vector2 p = GetPosPlugin::GetPosOutAB(transform->Position(), position, distance);
  return {p.x, p.y, 0.0f};
}

engine::Vector3 SunToSetShadow::GetPosShadow(const engine::Transform* target, float distance) const {
  return GetPosShadow(target->Position(), distance);
}

}  // namespace game
