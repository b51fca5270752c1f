/*
 * Turns two positions into a sprite heading by taking the direction's angle from +x and shifting
 * it a quarter turn, once the object overloads have checked that their objects are alive.
 */
#include "game/foundation/geometry/GetAnglePlugin.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

using engine::Mathf;

namespace game {

// From (0, 0) to (-1, 1) Atan2 gives 135 degrees, and 135 - 90 = 45, up and to the left.
// Coinciding positions give 0 - 90 = -90, not the 0 of a missing object.
float GetAnglePlugin::HeadingBetween(engine::Vector3 from, engine::Vector3 to) {
  float dx = to.x - from.x;
  float dy = to.y - from.y;
  // Same order of operations as the path angles, so axis directions come out exact.
  return Mathf::Atan2(dy, dx) * 180.0f / Mathf::PI - 90.0f;
}

float GetAnglePlugin::AngleFromObjToObj(const engine::GameObject* obj, const engine::GameObject* objTarget) {
  if (!obj || !obj->IsAlive() || !objTarget || !objTarget->IsAlive()) {
    engine::Log::Warning("GetAnglePlugin.AngleFromObjToObj: missing object, heading 0");
    return 0.0f;
  }
  return HeadingBetween(obj->transform->Position(), objTarget->transform->Position());
}

float GetAnglePlugin::AngleFromObjToPos(const engine::GameObject* obj, engine::Vector3 posTarget) {
  if (!obj || !obj->IsAlive()) {
    engine::Log::Warning("GetAnglePlugin.AngleFromObjToPos: missing object, heading 0");
    return 0.0f;
  }
  return HeadingBetween(obj->transform->Position(), posTarget);
}

float GetAnglePlugin::AngleFromThreePos(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3) {
  return engine::Vector2::Angle(p2 - p1, p3 - p1);
}

}  // namespace game
