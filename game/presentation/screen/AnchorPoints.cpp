/*
 * Computes the screen's ratio to the layout, turns the two automatic modes into concrete ones,
 * then applies the resulting scale, move or both. The scale is multiplied into the authored one.
 */
#include "game/presentation/screen/AnchorPoints.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/presentation/screen/RateScreen.h"

namespace game {

using engine::Vector3;

void AnchorPoints::MoveHorizontal(engine::Transform* tra, float k, float disCameraView) {
  Vector3 p = tra->Position();
  // An offset under 0.01 counts as unset, and x scales about world 0: x 4 with k 0.75 becomes 3.
  // With an offset of 8 the same point moves by 8 * -0.25, to 2.
  p.x = engine::Mathf::Abs(disCameraView) < 0.01f ? p.x * k : p.x + disCameraView * (k - 1.0f);
  tra->SetPosition(p);
}

void AnchorPoints::Awake() {
  scale = RateScreen::Rate(widthDefault, heightDefault);
  bool small = RateScreen::IsSmaller169();
  // Overwrites the field so the switch meets concrete modes only; narrow screens scale both axes,
  // 16:9 and wider stretch x alone.
  if (typeAnchor == TypeAnchor::AutoFixScale21Or43) typeAnchor = small ? TypeAnchor::Scale : TypeAnchor::ScaleX;
  if (typeAnchor == TypeAnchor::OnlyScaleWhenSmall169) typeAnchor = small ? TypeAnchor::Scale : TypeAnchor::None;

  Vector3 s = transform->LocalScale();
  switch (typeAnchor) {
    case TypeAnchor::ScaleX:
      transform->SetLocalScale(Vector3(s.x * scale, s.y, s.z));
      break;
    case TypeAnchor::Scale:
      transform->SetLocalScale(Vector3(s.x * scale, s.y * scale, s.z));
      break;
    case TypeAnchor::PointAnchor:
      MoveHorizontal(transform, scale, disCameraView);
      break;
    case TypeAnchor::PointAnchorReverse:
      // Divides by the ratio instead, so at 4:3 with no offset x 3 moves out to 4; a ratio of 0 is
      // skipped.
      if (scale != 0.0f) MoveHorizontal(transform, 1.0f / scale, disCameraView);
      break;
    case TypeAnchor::ScaleAndPointAnchor:
      transform->SetLocalScale(Vector3(s.x * scale, s.y * scale, s.z));
      MoveHorizontal(transform, scale, disCameraView);
      break;
    default:
      break;
  }
}

}  // namespace game
