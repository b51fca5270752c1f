#include "game/foundation/geometry/RotateToTargetParent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/foundation/geometry/GetAnglePlugin.h"
#include "game/foundation/geometry/Static_Function.h"

using engine::GameObject;
using engine::Mathf;
using engine::Quaternion;
using engine::Transform;

namespace game {

namespace {

// The angle between the part's rotation and the rotation about z by heading. For a part
// turned about z alone it is the heading difference the short way, computed on headings
// so that a part exactly at the snap angle is not pushed out of it by quaternion noise.
float AngleToHeading(const Quaternion& current, const Quaternion& target, float heading) {
  Quaternion q = current.Normalized();
  if (Mathf::Abs(q.x) < 1e-6f && Mathf::Abs(q.y) < 1e-6f) {
    return Mathf::Abs(Mathf::DeltaAngle(q.EulerAngles().z, heading));
  }
  return Quaternion::Angle(target, q);
}

float CurrentHeading(const Transform* tra) { return tra->EulerAngles().z; }

bool IsPresent(const GameObject* obj) { return obj && obj->IsAlive(); }

}  // namespace

bool RotateToTargetParent::TurnToward(Transform* tra, float heading, float snapAngle, float speedRotate,
                                      float* angleOld) {
  Quaternion target = Quaternion::Euler(0.0f, 0.0f, heading);
  Quaternion current = tra->Rotation();
  float a = AngleToHeading(current, target, heading);
  if (a <= snapAngle) {
    tra->SetRotation(target);
    if (angleOld) *angleOld = heading;
    return true;
  }
  float maxDegrees = speedRotate * engine::Time::DeltaTime();
  if (maxDegrees > 0.0f) tra->SetRotation(Quaternion::RotateTowards(current, target, maxDegrees));
  if (angleOld) *angleOld = CurrentHeading(tra);
  return false;
}

bool RotateToTargetParent::SmootRotation(GameObject* objRotate, const engine::Handle<GameObject>& objTarget,
                                         float speedRotate, bool isCheckWall) {
  float unused = 0.0f;
  return SmootRotation(objRotate, objTarget, speedRotate, unused, isCheckWall);
}

bool RotateToTargetParent::SmootRotation(GameObject* objRotate, engine::Vector3 posTarget, float speedRotate) {
  if (!IsPresent(objRotate)) {
    engine::Log::Warning("RotateToTargetParent.SmootRotation: missing object to turn");
    return false;
  }
  float heading = GetAnglePlugin::AngleFromObjToPos(objRotate, posTarget);
  return TurnToward(objRotate->transform, heading, kSnapPoint, speedRotate, nullptr);
}

bool RotateToTargetParent::SmootRotation(GameObject* objRotate, const engine::Handle<GameObject>& objTarget,
                                         float speedRotate, float& angleOld, bool isCheckWall) {
  if (!IsPresent(objRotate)) {
    engine::Log::Warning("RotateToTargetParent.SmootRotation: missing object to turn");
    return false;
  }
  engine::Handle<Transform> traTarget = objTarget ? objTarget->transform : nullptr;
  bool outOfSight = isCheckWall && Static_Function::WallBetween(objRotate->transform->Position(), traTarget);
  // Without the wall check a missing target has no heading either: refuse the same way.
  if (outOfSight || !objTarget) {
    angleOld = CurrentHeading(objRotate->transform);
    return false;
  }
  float heading = GetAnglePlugin::AngleFromObjToObj(objRotate, objTarget.Get());
  return TurnToward(objRotate->transform, heading, kSnapObject, speedRotate, &angleOld);
}

}  // namespace game
