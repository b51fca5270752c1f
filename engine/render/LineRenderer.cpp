/*
 * Keeps a polyline's points and turns them into one Line draw command per call of Record.
 * PrepareFrame copies or transforms points_ into world_, and Bounds and Record read only world_. A
 * point changed after PrepareFrame therefore shows up in the next frame.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Leaves min and max untouched for an empty list and ignores z. Points (0, 0) and (2, 1) with
// margin 0.5 give (-0.5, -0.5) to (2.5, 1.5).
bool PointBounds(const std::vector<Vector3>& points, float margin, Vector2& min, Vector2& max) {
  if (points.empty()) return false;
  min = max = Vector2(points[0]);
  for (const auto& p : points) {
    min.x = std::min(min.x, p.x);
    min.y = std::min(min.y, p.y);
    max.x = std::max(max.x, p.x);
    max.y = std::max(max.y, p.y);
  }
  min -= Vector2{margin, margin};
  max += Vector2{margin, margin};
  return true;
}

void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& p) {
  if (index < 0 || index >= PositionCount()) {
    Log::Error("Line point " + std::to_string(index) + " is out of range (" + std::to_string(PositionCount()) +
               " points)");
    return;
  }
  points_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return {};
  return points_[static_cast<size_t>(index)];
}

void LineRenderer::PrepareFrame() {
  if (useWorldSpace_) {
    world_ = points_;
    return;
  }
  world_.resize(points_.size());
  for (size_t i = 0; i < points_.size(); ++i) world_[i] = FrameMatrix().MultiplyPoint(points_[i]);
}

bool LineRenderer::Bounds(Vector2& min, Vector2& max) const {
  if (world_.size() < 2) return false;
  // Half the wider end covers the line on both sides: widths 0.1 and 0.3 give 0.15.
  return PointBounds(world_, std::max(startWidth_, endWidth_) * 0.5f, min, max);
}

void LineRenderer::Record(int cameraIndex, DrawList& out) const {
  DrawCommand& c = AddCommand(DrawKind::Line, cameraIndex, out);
  c.points = world_;
  c.color = startColor_;
  c.endColor = endColor_;
  c.startWidth = startWidth_;
  c.endWidth = endWidth_;
}

}  // namespace engine
