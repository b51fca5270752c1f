#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A polyline through points, coloured from the start colour to the end colour. Points
// are in world space, or in the object's space when useWorldSpace is off.
class LineRenderer : public Renderer {
 public:
  int PositionCount() const { return static_cast<int>(points_.size()); }
  // Grows with points at the origin or drops the last ones; a negative count means 0.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored with a log line (and read as zero).
  void SetPosition(int index, const Vector3& p);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& points) { points_ = points; }
  const std::vector<Vector3>& Positions() const { return points_; }

  Color StartColor() const { return startColor_; }
  void SetStartColor(const Color& c) { startColor_ = c; }
  Color EndColor() const { return endColor_; }
  void SetEndColor(const Color& c) { endColor_ = c; }
  float StartWidth() const { return startWidth_; }
  float EndWidth() const { return endWidth_; }
  void SetWidth(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }
  void SetWidth(float width) { SetWidth(width, width); }
  bool UseWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool w) { useWorldSpace_ = w; }

  void PrepareFrame() override;
  bool Bounds(Vector2& min, Vector2& max) const override;
  void Record(int cameraIndex, DrawList& out) const override;

 private:
  std::vector<Vector3> points_;
  std::vector<Vector3> world_;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  bool useWorldSpace_ = true;
};

// Bounds of a point list grown by a margin; false when the list is empty.
bool PointBounds(const std::vector<Vector3>& points, float margin, Vector2& min, Vector2& max);

}  // namespace engine
