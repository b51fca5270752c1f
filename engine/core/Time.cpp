/*
 * Reads time from the current engine's clocks, so the class holds no state of its own; only the
 * fixed step is a constant. The float getters narrow the stored value, while the AsDouble ones
 * return it without that loss.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

float Time::DeltaTime() { return static_cast<float>(Engine::Current().clocks.deltaTime); }
float Time::UnscaledDeltaTime() { return static_cast<float>(Engine::Current().clocks.unscaledDeltaTime); }
float Time::GameTime() { return static_cast<float>(Engine::Current().clocks.gameTime); }
double Time::GameTimeAsDouble() { return Engine::Current().clocks.gameTime; }
float Time::RealtimeSinceStartup() { return static_cast<float>(Engine::Current().clocks.realTime); }
double Time::RealtimeAsDouble() { return Engine::Current().clocks.realTime; }
int64_t Time::FrameCount() { return Engine::Current().clocks.frameCount; }
float Time::FixedDeltaTime() { return static_cast<float>(Engine::kFixedStep); }
float Time::TimeScale() { return Engine::Current().clocks.timeScale; }

void Time::SetTimeScale(float scale) {
  // NaN fails every comparison, so the negated test catches it where scale < 0 would let it
  // through.
  if (!(scale >= 0.0f)) {
    // A negative or NaN scale would run time backwards; keep the current one.
    Log::Error("Time scale must be 0 or more; the request was ignored");
    return;
  }
  Engine::Current().clocks.timeScale = scale;
}

}  // namespace engine
