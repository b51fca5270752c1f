#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Leaves a fading line behind its moving object: a point each frame the object has moved
// far enough, each kept for `time` seconds of game time. Emitting can be switched off
// (points already laid stay until they age out) and the trail cleared. Being its own
// object, a trail detached from what carried it keeps drawing.
class TrailRenderer : public Renderer {
 public:
  bool Emitting() const { return emitting_; }
  void SetEmitting(bool e) { emitting_ = e; }
  // Drops every point laid so far.
  void Clear() { points_.clear(); }
  float Time() const { return time_; }
  // A time that is not a finite number of 0 or more is refused (points would never age out).
  void SetTime(float seconds);
  float MinVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
  Color StartColor() const { return startColor_; }
  void SetStartColor(const Color& c) { startColor_ = c; }
  Color EndColor() const { return endColor_; }
  void SetEndColor(const Color& c) { endColor_ = c; }
  void SetWidth(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }
  int PointCount() const { return static_cast<int>(points_.size()); }

  void PrepareFrame() override;
  bool Bounds(Vector2& min, Vector2& max) const override;
  void Record(int cameraIndex, DrawList& out) const override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  std::vector<Point> points_;  // oldest first
  std::vector<Vector3> drawn_;
  bool emitting_ = true;
  float time_ = 0.5f;
  float minVertexDistance_ = 0.05f;
  Color startColor_ = Color::White();
  Color endColor_ = Color::Clear();
  float startWidth_ = 0.1f;
  float endWidth_ = 0.0f;
};

}  // namespace engine
