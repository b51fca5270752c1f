#include "game/presentation/art/CoverView.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game::GameArt {

void CoverView::OnEnable() { Fit(); }

// After the camera has moved and zoomed this frame, before the frame is drawn.
void CoverView::LateUpdate() { Fit(); }

void CoverView::Fit() {
  const engine::Camera* cam = engine::Camera::Main();
  if (!cam) return;
  const engine::Vector3 at = cam->transform->Position();
  const float h = 2.0f * cam->OrthographicSize();
  transform->SetPosition({at.x, at.y, transform->Position().z});
  // The box's sprite is one unit wide: its world scale is its size.
  engine::Vector3 up{1, 1, 1};
  if (const engine::Transform* parent = transform->Parent()) up = parent->LossyScale();
  if (up.x == 0.0f || up.y == 0.0f) return;
  transform->SetLocalScale({h * cam->Aspect() / up.x, h / up.y, 1});
}

}  // namespace game::GameArt
