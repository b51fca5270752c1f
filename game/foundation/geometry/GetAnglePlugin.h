#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace game {

// Headings in degrees for turning sprites drawn pointing up: 0 points up (+y),
// counter-clockwise positive, in (-270, 90]; right is -90, left 90, down -180.
// Not to be mixed with the path angles of GetPosPlugin, which are 0 pointing right.
class GetAnglePlugin {
 public:
  // A missing object gives heading 0 and a log line.
  static float AngleFromObjToObj(const engine::GameObject* obj, const engine::GameObject* objTarget);
  static float AngleFromObjToPos(const engine::GameObject* obj, engine::Vector3 posTarget);
  // The unsigned angle at p1 between p2 and p3, 0 to 180; 0 when either arm has no length.
  static float AngleFromThreePos(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3);

 private:
  static float HeadingBetween(engine::Vector3 from, engine::Vector3 to);
};

}  // namespace game
