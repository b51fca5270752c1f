/*
 * Ties two named animation events to the methods that switch objLook on and off; with an empty
 * handle they do nothing.
 */
#include "game/enemies/bosses/BossLookFromAnimation.h"

#include "engine/animation/AnimationEvents.h"

namespace game {

void BossLookFromAnimation::Awake() {
  // The string must match the event's name in the animation.
  engine::AnimationEvents::Register<BossLookFromAnimation>("ShowLook", &BossLookFromAnimation::ShowLook);
  engine::AnimationEvents::Register<BossLookFromAnimation>("HideLook", &BossLookFromAnimation::HideLook);
}

void BossLookFromAnimation::ShowLook() {
  if (engine::GameObject* look = objLook.Get()) look->SetActive(true);
}

void BossLookFromAnimation::HideLook() {
  if (engine::GameObject* look = objLook.Get()) look->SetActive(false);
}

}  // namespace game
