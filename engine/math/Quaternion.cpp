/*
 * Builds, converts and blends rotations, and inverts affine matrices. Euler composes three
 * AngleAxis turns, and EulerAngles reads angles from the matrix terms of the same order.
 * LookRotation goes from axis columns to a quaternion and falls back on FromToRotation when up
 * gives no side axis. Slerp and RotateTowards limit their fraction, then hand over to
 * SlerpUnclamped. Since q and -q are the same rotation, the blends negate one end when the dot
 * product is negative, which takes the short way round.
 */
#include "engine/math/Quaternion.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float deg, const Vector3& axis) {
  Vector3 n = axis.Normalized();
  // A unit quaternion holds the half angle: 90 degrees about +z gives (0, 0, 0.7071, 0.7071). The
  // axis may have any length but must not be zero.
  float half = deg * Mathf::Deg2Rad * 0.5f;
  float s = Mathf::Sin(half);
  return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  Quaternion qx = AngleAxis(xDeg, Vector3::Right());
  Quaternion qy = AngleAxis(yDeg, Vector3::Up());
  Quaternion qz = AngleAxis(zDeg, Vector3::Forward());
  // The rightmost factor acts on a vector first. EulerAngles assumes this order, so the two must
  // change together.
  return qy * qx * qz;
}

// Floor also brings negative angles up: -90 becomes -90 + 360 = 270. A tiny negative angle can
// round to exactly 360, hence the second check.
static float Wrap360(float deg) {
  float r = deg - std::floor(deg / 360.0f) * 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  // Values within float noise of 360 read as 0 so an exact quarter turn stays exact.
  if (r > 359.9999f) r = 0.0f;
  return r;
}

Vector3 Quaternion::EulerAngles() const {
  Quaternion q = Normalized();
  // Rotation matrix terms for R = Ry * Rx * Rz.
  float r12 = 2.0f * (q.y * q.z - q.w * q.x);  // m[1][2]
  // Rounding can push the sine just past 1, where asin would return NaN.
  float sx = Mathf::Clamp(-r12, -1.0f, 1.0f);
  float ex, ey, ez;
  // The limit is reached about 0.26 degrees from a quarter turn about x. Closer than that, both
  // arguments of each atan2 below approach zero and no longer fix y and z separately.
  if (Mathf::Abs(sx) < 0.99999f) {
    ex = std::asin(sx);
    float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    ey = Mathf::Atan2(r02, r22);
    ez = Mathf::Atan2(r10, r11);
  } else {
    // Gimbal lock: put everything into y.
    ex = sx > 0 ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
    float r01 = 2.0f * (q.x * q.y - q.w * q.z);
    float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    ey = Mathf::Atan2(-r01, r00);
    ez = 0.0f;
  }
  return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  // A zero up, or one parallel to forward, leaves no side axis; the shortest turn from +z is used
  // instead.
  if (r.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::Forward(), f);
  Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times a component that is well away from zero: w when the trace is
  // positive, otherwise the largest of x, y and z. Looking along -z has trace -1 and m11 = 1, so
  // the third branch gets s = 4 and yields (0, 1, 0, 0).
  if (trace > 0.0f) {
    float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.Normalized();
  Vector3 b = to.Normalized();
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return Identity();
  // Opposite vectors have no cross product to turn about, so any perpendicular axis serves. Right
  // fails when a itself lies along x, and Up then takes its place.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin and the dot is cos, so (c, 1 + d) is the half-angle
  // quaternion scaled by 2 cos(half); normalising removes the factor without trigonometry. A zero
  // input ends as identity.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // Abs treats q and -q as one rotation, and Min keeps rounding from leaving the domain of acos.
  // Differences under about 0.16 degrees read as 0.
  float d = Mathf::Min(Mathf::Abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  return d > 0.999999f ? 0.0f : Mathf::Acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
  Quaternion b = bIn;
  float d = Dot(a, b);
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal ends the sine below goes to zero, so a straight blend, normalised again,
  // replaces the division.
  if (d > 0.9995f) {
    Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.Normalized();
  }
  float theta = Mathf::Acos(d);
  float s = Mathf::Sin(theta);
  float wa = Mathf::Sin((1.0f - t) * theta) / s;
  float wb = Mathf::Sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& bIn, float t) {
  // Blends in a straight line and normalises, so it follows the arc of Slerp but not at an even
  // angular speed.
  t = Mathf::Clamp01(t);
  Quaternion b = Dot(a, bIn) < 0.0f ? Quaternion{-bIn.x, -bIn.y, -bIn.z, -bIn.w} : bIn;
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  // Also keeps the division below from meeting zero.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30 the fraction is 1/3; Min prevents overshooting.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

Matrix4x4 Matrix4x4::Inverse() const {
  float a = m[0][0], b = m[0][1], c = m[0][2];
  float d = m[1][0], e = m[1][1], f = m[1][2];
  float g = m[2][0], h = m[2][1], i = m[2][2];
  // The 3x3 part is inverted by cofactors over the determinant. The limit is absolute, so a
  // uniform scale of 1e-7 (determinant 1e-21) already counts as singular.
  float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  if (std::fabs(det) < 1e-20f) return Matrix4x4{};
  float inv = 1.0f / det;
  Matrix4x4 r;
  r.m[0][0] = (e * i - f * h) * inv;
  r.m[0][1] = (c * h - b * i) * inv;
  r.m[0][2] = (b * f - c * e) * inv;
  r.m[1][0] = (f * g - d * i) * inv;
  r.m[1][1] = (a * i - c * g) * inv;
  r.m[1][2] = (c * d - a * f) * inv;
  r.m[2][0] = (d * h - e * g) * inv;
  r.m[2][1] = (b * g - a * h) * inv;
  r.m[2][2] = (a * e - b * d) * inv;
  Vector3 t = Translation();
  for (int row = 0; row < 3; ++row) {
    // The inverse must undo the translation after the rotation and scale, so the offset is the
    // negated old one passed through the inverted 3x3 part, which has to be filled first.
    r.m[row][3] = -(r.m[row][0] * t.x + r.m[row][1] * t.y + r.m[row][2] * t.z);
  }
  return r;
}

}  // namespace engine
