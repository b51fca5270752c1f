#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Ray.h"

namespace engine {

// What a camera shows in one frame: enough to convert between the world and the screen
// without the camera itself (the draw list keeps one per camera).
struct CameraView {
  int cameraId = 0;  // the camera's instance id
  float depth = 0.0f;
  Vector3 position;
  float orthographicSize = 5.0f;
  int pixelWidth = 1280;
  int pixelHeight = 720;
  Color background;
  int cullingMask = ~0;

  float Aspect() const { return static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight); }
  float HalfHeight() const { return orthographicSize; }
  float HalfWidth() const { return orthographicSize * Aspect(); }
  float PixelsPerUnit() const { return static_cast<float>(pixelHeight) / (2.0f * orthographicSize); }
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  // Whether a world rectangle (min, max in x-y) overlaps the view.
  bool Overlaps(Vector2 min, Vector2 max) const;
};

// An orthographic camera looking along +z from its object's position (the object's z is
// the camera's fixed z; rotation is ignored). Size is half the view height in world
// units; the view width follows the screen's aspect, so conversions hold for any window.
//
// Screen points are in pixels from the lower left corner, y up; their z is the distance
// in front of the camera. Viewport points run 0..1 across the screen.
//
// Cameras draw in ascending depth (ties in creation order); the first one drawn fills
// the screen with its background colour. A camera draws the objects whose layer is in
// its culling mask (all by default).
class Camera : public Behaviour {
 public:
  Camera();
  Camera(const Camera& o);
  ~Camera() override;

  float OrthographicSize() const { return orthographicSize_; }
  // Sizes of 0 or less are refused with a log line.
  void SetOrthographicSize(float size);
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Vector3 ScreenToWorldPoint(const Vector3& screen) const { return View().ScreenToWorldPoint(screen); }
  Vector3 WorldToScreenPoint(const Vector3& world) const { return View().WorldToScreenPoint(world); }
  Vector3 WorldToViewportPoint(const Vector3& world) const { return View().WorldToViewportPoint(world); }
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const { return View().ViewportToWorldPoint(viewport); }
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the camera's plane through the screen point, straight along +z.
  Ray ScreenPointToRay(const Vector3& screen) const;

  // This frame's view (position from the object, size from the screen).
  CameraView View() const;
  // Active and enabled.
  bool IsDrawing() const;

  // The first drawing camera tagged "MainCamera" (in creation order), or null.
  static Camera* Main();
  // Every drawing camera in draw order (depth, then creation order). For use within the call.
  static std::vector<Camera*> AllCameras();
  // Creation order, for ties.
  uint64_t Serial() const { return serial_; }

 private:
  float orthographicSize_ = 5.0f;
  float depth_ = 0.0f;
  Color background_{0.19f, 0.3f, 0.47f, 1.0f};
  int cullingMask_ = ~0;
  uint64_t serial_ = 0;
};

}  // namespace engine
