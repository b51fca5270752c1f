#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Rotations. Euler angles are in degrees and applied z first, then x, then y, so a
// rotation about z alone (the battle plane) reads back as Euler z in 0..360.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
  static Quaternion AngleAxis(float deg, const Vector3& axis);
  // Rotation that turns +z toward forward with +y as close to up as it can.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // The angle between two rotations, the short way, 0..180.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }

  // Euler angles in degrees, each in 0..360.
  Vector3 EulerAngles() const;
  Quaternion Normalized() const;

  Quaternion operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(const Vector3& v) const;
  bool operator==(const Quaternion& o) const { return Dot(*this, o) > 0.999999f; }
};

// An affine transform: rotation and scale in the 3x3 part, translation in the last column.
struct Matrix4x4 {
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale);
  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(const Vector3& p) const;
  Vector3 MultiplyVector(const Vector3& v) const;
  // Inverse of an affine matrix; a singular one (a zero scale) inverts to identity.
  Matrix4x4 Inverse() const;
  Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
};

// On every placement read and world-view refresh: defined here so they inline.

inline Vector3 Quaternion::operator*(const Vector3& v) const {
  // v' = q v q^-1, expanded.
  float tx = 2.0f * (y * v.z - z * v.y);
  float ty = 2.0f * (z * v.x - x * v.z);
  float tz = 2.0f * (x * v.y - y * v.x);
  return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
}

inline Quaternion Quaternion::Normalized() const {
  float n = Mathf::Sqrt(Dot(*this, *this));
  if (n < 1e-12f) return Identity();
  return {x / n, y / n, z / n, w / n};
}

inline Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
  Vector3 cx = rot * Vector3(scale.x, 0, 0);
  Vector3 cy = rot * Vector3(0, scale.y, 0);
  Vector3 cz = rot * Vector3(0, 0, scale.z);
  Matrix4x4 r;
  r.m[0][0] = cx.x;
  r.m[0][1] = cy.x;
  r.m[0][2] = cz.x;
  r.m[0][3] = pos.x;
  r.m[1][0] = cx.y;
  r.m[1][1] = cy.y;
  r.m[1][2] = cz.y;
  r.m[1][3] = pos.y;
  r.m[2][0] = cx.z;
  r.m[2][1] = cy.z;
  r.m[2][2] = cz.z;
  r.m[2][3] = pos.z;
  return r;
}

inline Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
      if (j == 3) v += m[i][3];
      r.m[i][j] = v;
    }
  }
  return r;
}

inline Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

inline Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

}  // namespace engine
