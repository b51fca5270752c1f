/*
 * Small value types for 2D and 3D positions, directions and scales, with the arithmetic the
 * rotation and collider code uses. The two types convert into each other implicitly: going to 2D
 * drops z, going to 3D sets it to 0. Lengths, normalising and interpolation go through Mathf, and
 * the longer routines are defined in Vector.cpp. Equality is approximate in both types, while the
 * other operators work component by component without checks.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace engine {

// Declared early because Vector2 has a constructor from it; that constructor's body has to wait
// until Vector3 is complete.
struct Vector3;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Dropping z, as a 2D query or a 2D distance does.
  constexpr Vector2(const Vector3& v);

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  // Comparing squared lengths avoids a square root, but components beyond about 1.8e19 overflow to
  // infinity when squared.
  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
  // A zero vector normalises to zero.
  Vector2 Normalized() const {
    float m = Magnitude();
    // Anything no longer than 1e-5 counts as zero, which avoids dividing by a vanishing length.
    // Tiny but real directions are therefore lost; scale them up before normalising.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  // Can leave a zero vector, so the result has length 1 only if the input was longer than the
  // limit in Normalized.
  void Normalize() { *this = Normalized(); }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Clamping keeps the result on the segment: t = 1.5 gives b, not a point beyond it.
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
  // Unsigned angle in degrees, 0..180; 0 when either vector has no length.
  static float Angle(Vector2 from, Vector2 to);
  // Signed angle in degrees, counter-clockwise positive.
  static float SignedAngle(Vector2 from, Vector2 to);

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // There is no check for zero: s = 0 yields infinities or NaN, which is why MoveTowards rules out
  // a zero distance before dividing.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Approximate equality, as game engines compare vectors.
  bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
};

// Lets the scalar stand on the left as well; the result is the same.
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  // With z left out, a point lies in the plane z = 0.
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Deliberately not explicit, so a Vector2 can be passed wherever a Vector3 is expected.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  // The axes follow y up and z forward; Quaternion::Euler turns about Right, Up and Forward, so
  // these values also fix what its angles mean.
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
  Vector3 Normalized() const {
    float m = Magnitude();
    // The same cut-off as in 2D. LookRotation relies on the exact zero returned here to detect a
    // missing direction or side axis.
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  void Normalize() { *this = Normalized(); }

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Right x Up gives Forward, and swapping the operands flips the sign. The length is |a||b| sin
  // of the angle, so parallel vectors give zero.
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) {
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude();
  }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
  // Multiplies component by component, unlike Dot, which sums the products.
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Unsigned angle in degrees, 0..180; 0 when either vector has no length.
  static float Angle(const Vector3& from, const Vector3& to);

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(const Vector3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  // True when the points lie closer than about 1e-5. This is not transitive: x values 0, 0.8e-5
  // and 1.6e-5 match their neighbours, but the first and last differ. A NaN component makes even a
  // vector and itself unequal.
  bool operator==(const Vector3& o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
};

inline constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
// Placed after Vector3 because it reads the members of a complete type.
inline constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

}  // namespace engine
