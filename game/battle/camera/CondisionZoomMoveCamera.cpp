/*
 * Derives the map rectangle from one corner and its mirror through the origin, then the largest
 * view that fits and how far the camera centre may stray. Awake moves the marker before
 * SetUpBounds reads it, so the order of those two steps matters. The clamp methods combine the
 * rectangle with the camera's present size, which means a position that was inside can fall
 * outside after a zoom. GetPosCameraCanUse merely reports a position, while PosCameraCanUse1 moves
 * the camera.
 */
#include "game/battle/camera/CondisionZoomMoveCamera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"

namespace game {

void CondisionZoomMoveCamera::Awake() {
  // The placed map names its own view corner; the marker follows it.
  if (transform->ChildCount() > 0) {
    engine::Transform* marker = transform->GetChild(0);
    const engine::Vector3 p = marker->Position();
    const engine::Vector2 corner = Sub_DataMapPlay::GetViewCorner({p.x, p.y});
    marker->SetPosition({corner.x, corner.y, p.z});
  }
  SetUpBounds();
}

float CondisionZoomMoveCamera::ScreenW() { return static_cast<float>(engine::Screen::Width()); }
float CondisionZoomMoveCamera::ScreenH() { return static_cast<float>(engine::Screen::Height()); }

void CondisionZoomMoveCamera::SetUpBounds() {
  if (transform->ChildCount() > 0) {
    const engine::Vector3 p = transform->GetChild(0)->Position();
    pos1 = {p.x, p.y};
  }
  // With pos1 at (-16, 9), pos3 is (16, -9), pos2 (-16, -9) and pos4 (16, 9), so pos1 to pos4
  // measures the width, 32, and pos1 to pos2 the height, 18.
  pos3 = {-pos1.x, -pos1.y};
  pos2 = {pos1.x, pos3.y};
  pos4 = {pos3.x, pos1.y};
  if (engine::Camera* cam = cameraZoomMove.Get()) zCameraDefault = cam->transform->Position().z;
  posNull.z = zCameraDefault;
  const float w = MapWidth();
  const float h = MapHeight();
  const float s = (w / 2.0f) * ScreenH() / ScreenW();
  // An orthographic size is half the view's height, and s is the size at which the view is as wide
  // as the map. For a 32 by 18 map, a 1200 by 900 screen gives s = 12, whose height of 24 is too
  // tall, so 18 / 2 = 9 is used.
  maxZoomSize = 2.0f * s <= h ? s : h / 2.0f;
}

float CondisionZoomMoveCamera::MapWidth() const { return engine::Vector2::Distance(pos1, pos4); }
float CondisionZoomMoveCamera::MapHeight() const { return engine::Vector2::Distance(pos1, pos2); }

float CondisionZoomMoveCamera::LimX(float size) const {
  return std::fabs(MapWidth() / 2.0f - size * ScreenW() / ScreenH());
}

float CondisionZoomMoveCamera::LimY(float size) const { return std::fabs(MapHeight() / 2.0f - size); }

void CondisionZoomMoveCamera::PosCameraCanUse1(engine::Camera* camera) const {
  if (!camera) return;
  const float a = camera->OrthographicSize();
  const float limX = LimX(a), limY = LimY(a);
  engine::Vector3 p = camera->transform->Position();
  // Landing epsilon inside the limit keeps the next strict comparison from firing again. The x
  // axis goes first; a camera also out on y is corrected by the next call.
  if (p.x > limX)
    p.x = limX - epsilon;
  else if (p.x < -limX)
    p.x = -limX + epsilon;
  else if (p.y > limY)
    p.y = limY - epsilon;
  else if (p.y < -limY)
    p.y = -limY + epsilon;
  else
    return;
  camera->transform->SetPosition(p);
}

engine::Vector3 CondisionZoomMoveCamera::GetPosCameraCanUse(engine::Camera* camera) const {
  if (!camera) return posNull;
  const float a = camera->OrthographicSize();
  const float limX = LimX(a), limY = LimY(a);
  const engine::Vector3 p = camera->transform->Position();
  if (p.x > limX) return {limX, p.y, zCameraDefault};
  if (p.x < -limX) return {-limX, p.y, zCameraDefault};
  if (p.y > limY) return {p.x, limY, zCameraDefault};
  if (p.y < -limY) return {p.x, -limY, zCameraDefault};
  return posNull;
}

bool CondisionZoomMoveCamera::IsInside(engine::Camera* camera) const {
  const engine::Vector3 c = GetPosCameraCanUse(camera);
  // The x and y of posNull stay at -10000 and serve as the mark for "no clamp needed"; z plays no
  // part in the test.
  return c.x == posNull.x && c.y == posNull.y;
}

engine::Vector2 CondisionZoomMoveCamera::PosC(engine::Vector2 a, engine::Vector2 b, float g) {
  const engine::Vector2 d{b.x - a.x, b.y - a.y};
  const float m = d.Magnitude();
  if (m == 0.0f) return {0.0f, 0.0f};
  // With A at (0, 0), B at (3, 4) and g = 5, the length is 5 and the result is (6, 8).
  return {b.x + d.x / m * g, b.y + d.y / m * g};
}

}  // namespace game
