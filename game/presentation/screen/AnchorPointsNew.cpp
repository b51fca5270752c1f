/*
 * Fits the object in three independent steps, uniform scale, x scale and horizontal move, each
 * with its own condition, so several can apply in one run. Holds compares rateScreen, so Anchor
 * has to refresh that field before the first test.
 */
#include "game/presentation/screen/AnchorPointsNew.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "game/presentation/screen/AnchorPoints.h"
#include "game/presentation/screen/RateScreen.h"

namespace game {

using engine::Vector3;

std::map<int, int> AnchorPointsNew::dicSavePos;

void AnchorPointsNew::Awake() {
  if (isRunAwakeStart) Anchor();
}

bool AnchorPointsNew::Holds(CondisionAnchor condition) const {
  switch (condition) {
    case CondisionAnchor::allRateScreen:
      return true;
    case CondisionAnchor::small169:
      return rateScreen < engine::Screen::kLayoutAspect;
    case CondisionAnchor::bigger169:
      return rateScreen >= engine::Screen::kLayoutAspect;
    default:
      return false;
  }
}

void AnchorPointsNew::Anchor(OwnedCall<> callBack) {
  if (isOneFixAnchorWhenClickIcon) {
    const int id = gameObject->InstanceId();
    auto it = dicSavePos.find(id);
    if (it != dicSavePos.end()) {
      indexRunAnchorThis = it->second;
    } else {
      // The first run stores 2 but leaves the index as it was, so by default it goes on to fit. A
      // later run reads the 2 back and returns before the fitting and the callback.
      dicSavePos[id] = 2;
    }
    if (indexRunAnchorThis > 1) return;
  }
  scale = RateScreen::Rate(widthDefault, heightDefault);
  rateScreen = RateScreen::Aspect();
  if (Holds(condiScale)) {
    Vector3 s = transform->LocalScale();
    transform->SetLocalScale(Vector3(s.x * scale, s.y * scale, s.z));
  }
  if (Holds(condiScaleX)) {
    // Reads the scale again after the uniform step, so when both conditions hold x is multiplied
    // twice: at 4:3, 0.75 * 0.75 leaves 0.5625 of it.
    Vector3 s = transform->LocalScale();
    transform->SetLocalScale(Vector3(s.x * scale, s.y, s.z));
  }
  if (Holds(condiChangePos)) AnchorPoints::MoveHorizontal(transform, scale, disCameraView);
  callBack.Invoke();
}

}  // namespace game
