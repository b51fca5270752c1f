/*
 * Single-precision scalar arithmetic that the vector and rotation code builds on: constants, thin
 * wrappers over the standard library, clamping, interpolation and angle wrapping. Everything is
 * static and keeps no state. The angle helpers stack up: Repeat folds a difference into one turn,
 * DeltaAngle makes it the short way round, and LerpAngle and MoveTowardsAngle step along that
 * result. Those helpers work in degrees, while the trigonometric wrappers take and return radians.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Float helpers with the meanings game code expects: single precision throughout,
// round half to even, and the fixed constants the game's formulas were tuned with.
struct Mathf {
  static constexpr float PI = 3.1415927f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 57.29578f;
  // The smallest positive subnormal float, not the machine epsilon: adding it to 1 leaves 1.
  static constexpr float Epsilon = 1.401298e-45f;
  static constexpr float Infinity = INFINITY;

  static float Abs(float v) { return std::fabs(v); }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Tan(float v) { return std::tan(v); }
  static float Acos(float v) { return std::acos(v); }
  static float Asin(float v) { return std::asin(v); }
  static float Atan(float v) { return std::atan(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  // std::pow already gives 0^0 = 1.
  static float Pow(float b, float e) { return std::pow(b, e); }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  // Zero counts as positive, so the result is never 0.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends would divide by zero, so they give 0.
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  static float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  // Wraps t into [0, length).
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  // A triangle wave: with length 3, t = 4 stays 4 within the period of 6 and gives 3 - |4 - 3| =
  // 2.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  // Shortest signed difference between two angles in degrees, in [-180, 180].
  static float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20 below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // The result is not wrapped: 350 towards 10 with a step of 15 gives 365.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
  }
  // The tolerance grows with the larger magnitude. The Epsilon floor keeps it above zero, without
  // which 0 and 0 would fail the strict comparison.
  static bool Approximately(float a, float b) { return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f); }
  // Round half to even, never std::round (an exact half goes to the even integer).
  static float Round(float v) { return std::nearbyint(v); }
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
  // Rounds down where a bare cast would cut towards zero: -1.5 gives -2, not -1.
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
};

}  // namespace engine
