/*
 * Lays timed points along an object's path and draws them as a line from the object backwards.
 * PrepareFrame ages and adds points, then rebuilds drawn_, which Bounds and Record read.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace engine {

void TrailRenderer::SetTime(float seconds) {
  // Written as a negated comparison so that NaN is refused as well.
  if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
    Log::Error("A trail time must be a finite number of 0 or more; kept " + std::to_string(time_));
    return;
  }
  time_ = seconds;
}

void TrailRenderer::PrepareFrame() {
  const double now = Time::GameTimeAsDouble();
  std::erase_if(points_, [&](const Point& p) { return now - p.born > static_cast<double>(time_); });
  const Vector3 here = FrameMatrix().Translation();
  if (emitting_ &&
      (points_.empty() || Vector3::Distance(points_.back().position, here) >= std::max(minVertexDistance_, 0.0f))) {
    points_.push_back({here, now});
  }
  // The newest end follows the object, the oldest end fades: drawn from the head back.
  drawn_.clear();
  if (emitting_) drawn_.push_back(here);
  for (size_t i = points_.size(); i-- > 0;) {
    // A point laid this frame equals the head already in drawn_; skipping it avoids a segment of
    // zero length.
    if (!drawn_.empty() && i + 1 == points_.size() && points_[i].position == drawn_.back()) continue;
    drawn_.push_back(points_[i].position);
  }
}

bool TrailRenderer::Bounds(Vector2& min, Vector2& max) const {
  if (drawn_.size() < 2) return false;
  return PointBounds(drawn_, std::max(startWidth_, endWidth_) * 0.5f, min, max);
}

void TrailRenderer::Record(int cameraIndex, DrawList& out) const {
  DrawCommand& c = AddCommand(DrawKind::Trail, cameraIndex, out);
  c.points = drawn_;
  c.color = startColor_;
  c.endColor = endColor_;
  c.startWidth = startWidth_;
  c.endWidth = endWidth_;
}

}  // namespace engine
