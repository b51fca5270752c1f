/*
 * Steps vectors towards a target and measures the angles between them, using the scaled dot
 * product for the size and, in 2D, the cross product for the sign.
 */
#include "engine/math/Vector.h"

namespace engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  Vector2 d = target - current;
  float dist = d.Magnitude();
  // The zero test matters for a negative maxDelta, which would otherwise reach 0 / 0.
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + d / dist * maxDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  float denom = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can carry the cosine of parallel vectors past 1, where acos gives NaN.
  float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return Mathf::Acos(c) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  float unsignedAngle = Angle(from, to);
  // (1, 0) to (0, -1) has cross product -1 and gives -90; exactly opposite vectors have 0 and give
  // +180.
  float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return unsignedAngle * sign;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 d = target - current;
  float dist = d.Magnitude();
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + d / dist * maxDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  float denom = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return Mathf::Acos(c) * Mathf::Rad2Deg;
}

}  // namespace engine
