/*
 * Maps a tween's linear progress to a curve, clamping it first so input outside 0..1 gives an end
 * value.
 */
#include "engine/tween/Easing.h"

#include <algorithm>

namespace engine {

float Eased(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    // At t = 0.5, u is -0.5 and the result about 1.088.
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f;
      constexpr float c3 = c1 + 1.0f;
      float u = t - 1.0f;
      return 1.0f + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

}  // namespace engine
