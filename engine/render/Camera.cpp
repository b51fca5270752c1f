/*
 * Converts points between world, viewport and screen for an orthographic view, and keeps every
 * Camera listed in Graphics for as long as it lives. Camera takes a fresh CameraView for world
 * conversions, and CameraView goes through viewport space in both directions. Main and AllCameras
 * filter the Graphics list anew on each call, so enabling or retagging a camera takes effect at
 * once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace engine {

Vector3 CameraView::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(
      {screen.x / static_cast<float>(pixelWidth), screen.y / static_cast<float>(pixelHeight), screen.z});
}

Vector3 CameraView::WorldToScreenPoint(const Vector3& world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth), v.y * static_cast<float>(pixelHeight), v.z};
}

Vector3 CameraView::WorldToViewportPoint(const Vector3& world) const {
  return {(world.x - position.x) / (2.0f * HalfWidth()) + 0.5f, (world.y - position.y) / (2.0f * HalfHeight()) + 0.5f,
          world.z - position.z};
}

Vector3 CameraView::ViewportToWorldPoint(const Vector3& viewport) const {
  return {position.x + (viewport.x - 0.5f) * 2.0f * HalfWidth(), position.y + (viewport.y - 0.5f) * 2.0f * HalfHeight(),
          position.z + viewport.z};
}

// Edges that just touch count as overlapping, and z plays no part.
bool CameraView::Overlaps(Vector2 min, Vector2 max) const {
  const float hw = HalfWidth();
  const float hh = HalfHeight();
  return max.x >= position.x - hw && min.x <= position.x + hw && max.y >= position.y - hh && min.y <= position.y + hh;
}

Camera::Camera() : serial_(Graphics::NextSerial()) {
  Graphics::Add(this);
  Graphics::EnsureInstalled();
}

// A copy takes its own serial and its own place in the Graphics list. A field added to Camera must
// be added here too, or copies get its default value.
Camera::Camera(const Camera& o)
    : Behaviour(o),
      orthographicSize_(o.orthographicSize_),
      depth_(o.depth_),
      background_(o.background_),
      cullingMask_(o.cullingMask_),
      serial_(Graphics::NextSerial()) {
  Graphics::Add(this);
  Graphics::EnsureInstalled();
}

// Graphics holds plain pointers, so a camera left in the list would dangle.
Camera::~Camera() { Graphics::Remove(this); }

void Camera::SetOrthographicSize(float size) {
  // Written as a negated comparison so that NaN is refused as well. A size of 0 would make the
  // viewport conversion divide by zero.
  if (!(size > 0.0f) || !std::isfinite(size)) {
    Log::Error("A camera size must be a finite number above 0; kept " + std::to_string(orthographicSize_));
    return;
  }
  orthographicSize_ = size;
}

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }
float Camera::Aspect() const { return Screen::Aspect(); }

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  Ray ray;
  // The point's z is replaced by 0 to put the origin on the camera's own plane.
  ray.origin = ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  ray.direction = Vector3::Forward();
  return ray;
}

CameraView Camera::View() const {
  CameraView v;
  v.cameraId = InstanceId();
  v.depth = depth_;
  v.position = transform ? transform->Position() : Vector3{};
  v.orthographicSize = orthographicSize_;
  v.pixelWidth = Screen::Width();
  v.pixelHeight = Screen::Height();
  v.background = background_;
  v.cullingMask = cullingMask_;
  return v;
}

bool Camera::IsDrawing() const { return IsActiveAndEnabled(); }

Camera* Camera::Main() {
  for (Camera* c : Graphics::Cameras()) {
    if (c->IsDrawing() && c->gameObject->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Graphics::Cameras()) {
    if (c->IsDrawing()) out.push_back(c);
  }
  // Graphics lists cameras in creation order, and the stable sort keeps that order among equal
  // depths.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
  return out;
}

}  // namespace engine
