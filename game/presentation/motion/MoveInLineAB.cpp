/*
 * Shuttles an object between two points that Start reads from the markers once, so markers moved
 * later have no effect. Update steps towards posTarget, swaps it near an end and holds the object
 * until countTimeIdle has passed.
 */
#include "game/presentation/motion/MoveInLineAB.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/geometry/GetAnglePlugin.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void MoveInLineAB::Start() {
  if (!traPosA || !traPosB) {
    engine::Log::Warning("MoveInLineAB " + Name() + ": a marker is missing, the object stays");
    canMove_ = false;
    return;
  }
  posA = traPosA->Position();
  posB = traPosB->Position();
  posTarget = posA;
  float heading = GetAnglePlugin::AngleFromObjToObj(traPosA->gameObject, traPosB->gameObject);
  transform->SetEulerAngles(Vector3(0.0f, 0.0f, heading - 90.0f));
  if (!(speedMove > 0.0f)) {
    // It would never reach a marker; it waits on the first one instead of drifting off.
    engine::Log::Warning("MoveInLineAB " + Name() + ": speed " + std::to_string(speedMove) +
                         " never reaches a marker, the object stays on marker A");
    transform->SetPosition(posA);
    canMove_ = false;
  }
}

void MoveInLineAB::Update() {
  if (!canMove_) return;
  float now = engine::Time::GameTime();
  if (now > countTimeIdle) transform->SetPosition(Vector3::MoveTowards(transform->Position(), posTarget, speedMove));
  Vector2 here(transform->Position());
  bool switched = false;
  // A marker counts as reached less than one step away in x-y: at speed 0.1, an object 0.05 short
  // turns there.
  if (Vector2::Distance(here, Vector2(posA)) < speedMove) {
    posTarget = posB;
    switched = true;
  } else if (Vector2::Distance(here, Vector2(posB)) < speedMove) {
    posTarget = posA;
    switched = true;
  }
  // While pausing, the object still stands near the marker and switched is true each frame;
  // without this check the pause would renew itself for ever.
  if (switched && countTimeIdle < now) countTimeIdle = now + timeIdle;
}

}  // namespace game
