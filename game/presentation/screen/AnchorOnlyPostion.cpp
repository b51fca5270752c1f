/*
 * Turns the gap between the screen's ratio and the layout's into a single position shift, on the
 * side of 16:9 that typeScale selects.
 */
#include "game/presentation/screen/AnchorOnlyPostion.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/presentation/screen/RateScreen.h"

namespace game {

void AnchorOnlyPostion::Awake() { Anchor(); }

void AnchorOnlyPostion::Anchor() {
  if (isRunAwaked) return;
  // Set before the side test, so a run that shifts nothing also counts as the first.
  isRunAwaked = true;
  bool small = RateScreen::IsSmaller169();
  bool acts = (typeScale == TypeScale::bigger169 && !small) || (typeScale == TypeScale::small169 && small);
  if (!acts) return;
  float r = RateScreen::Rate(widthDefault, heightDefault);
  float r0 = (heightDefault * widthScreenToPlus) / (widthDefault * heightScreenToPlus);
  if (!(r0 != 1.0f) || widthDefault * heightScreenToPlus == 0.0f) {
    engine::Log::Warning("AnchorOnlyPostion " + Name() + ": reference screen equals the layout, no shift");
    return;
  }
  // With the default sizes r0 is 0.75: a 4:3 screen has r 0.75 and moves by plus, a 2:1 screen has
  // r 1.125 and moves by minus half of plus.
  float s = -plus * (r - 1.0f) / (1.0f - r0);
  engine::Vector3 p = transform->Position();
  if (typePlus == TypePosPlus::y) {
    p.y += s;
  } else {
    p.x += s;
  }
  transform->SetPosition(p);
}

}  // namespace game
