/*
 * A plain RGBA value with named colours, blending and component-wise tinting; apart from the blend
 * factor nothing is clamped, so callers keep components in range.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace engine {

// A colour with components 0..1; alpha 0 is fully transparent.
struct Color {
  // The default is opaque white, which leaves a colour unchanged when multiplied with it.
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  // Not pure yellow: it compares unequal to {1, 1, 0}.
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  static Color Lerp(const Color& x, const Color& y, float t) {
    // Keeps the result between x and y: t = 1.5 gives y.
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Exact comparison, without a tolerance for rounding.
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

}  // namespace engine
