#pragma once

#include <cstdint>

namespace engine {

// Clocks of the frame loop. Game time (GT) is scaled by the time scale and stops while
// the app is paused; real time (RT) is not. Game code reads time only from here.
class Time {
 public:
  // The scaled delta of this frame (0 at time scale 0 or while paused).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // GT since start.
  static float GameTime();
  static double GameTimeAsDouble();
  // RT since start.
  static float RealtimeSinceStartup();
  static double RealtimeAsDouble();
  static int64_t FrameCount();
  // The fixed step: 1/49 s, exactly one fixed step per frame at time scale 1.
  static float FixedDeltaTime();
  // Kept exactly as set: no clamp, no smoothing.
  static float TimeScale();
  static void SetTimeScale(float scale);
};

}  // namespace engine
