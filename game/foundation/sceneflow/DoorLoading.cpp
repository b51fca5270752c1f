/*
 * Runs the loading door from its animation events: the end of the close clip runs the stored
 * callback behind the covered screen, and the end of the open clip runs whatever callback is
 * stored by then and switches the door off. Both ends set the time scale back to 1.
 * DoorLoading_Sound plays the clips, and DoorPanels places the two leaves from the animator's
 * state and progress.
 */
#include "game/foundation/sceneflow/DoorLoading.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/sound/Sub_Sound.h"

namespace game::DoorLoadScene {

bool DoorLoading::isOpenFinish = false;

// The strings must equal the event names in the animation clips, or the door's finish methods are
// not called by them.
void DoorLoading::Awake() {
  engine::AnimationEvents::Register<DoorLoading>("WhenCloseFinish", &DoorLoading::WhenCloseFinish);
  engine::AnimationEvents::Register<DoorLoading>("WhenOpenFinish", &DoorLoading::WhenOpenFinish);
}

void DoorLoading::WhenCloseFinish() {
  // The animation end and the forced finish race; the later one is dropped.
  if (isCloseFinish_) return;
  isCloseFinish_ = true;
  // The normal end came in time, so the pending forced finish is called off.
  if (Sub_DoorLoading* door = Sub_DoorLoading::instan.Get()) door->CancelInvoke(Sub_DoorLoading::kForceLoad);
  // C++ has no collector to ask for; the screen is covered, which is all the step needs.
  isOpenFinish = false;
  if (TextInObj* label = texDoor.Get()) label->SetTex(strTexDoor);
  // Taken out first, so an opening that never comes cannot run the close's work again.
  OwnedCall<> call = std::move(callBack);
  callBack = nullptr;
  call.Invoke();
  if (engine::Time::TimeScale() != 1.0f) engine::Time::SetTimeScale(1.0f);
}

void DoorLoading::WhenOpenFinish() {
  OwnedCall<> call = std::move(callBack);
  callBack = nullptr;
  call.Invoke();
  // Set after the callback, so work done in there comes before the door is reported open.
  isOpenFinish = true;
  if (engine::Time::TimeScale() != 1.0f) engine::Time::SetTimeScale(1.0f);
  gameObject->SetActive(false);
}

void DoorLoading_Sound::Awake() {
  engine::AnimationEvents::Register<DoorLoading_Sound>("TurnOnSoundDoorClose",
                                                       &DoorLoading_Sound::TurnOnSoundDoorClose);
  engine::AnimationEvents::Register<DoorLoading_Sound>("TurnOnSoundDoorOpen", &DoorLoading_Sound::TurnOnSoundDoorOpen);
}

void DoorLoading_Sound::TurnOnSoundDoorClose() { Sub_Sound::PlaySoundSingleStatic(clipClose, true); }
void DoorLoading_Sound::TurnOnSoundDoorOpen() { Sub_Sound::PlaySoundSingleStatic(clipOpen, true); }

void DoorPanels::LateUpdate() {
  auto* animator = GetComponent<engine::Animator>();
  float open = 0.0f;  // 0 closed, 1 fully open
  if (animator) {
    float t = animator->NormalizedTime();
    // Progress outside 0 to 1 would push the leaves past their end positions, so it is clamped.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    if (animator->IsInState(Sub_DoorLoading::kStateClose)) {
      open = 1.0f - t;
    } else if (animator->IsInState(Sub_DoorLoading::kStateOpen) ||
               animator->IsInState(Sub_DoorLoading::kStateOpenStartGame)) {
      open = t;
    }
  }
  // With no animator, or in another state, open stays 0 and the leaves stand closed. With travel
  // 10 and the close clip at 0.25, open is 0.75 and offset 7.5, so the leaves stand at -12.5 and
  // 12.5; fully closed they are at -5 and 5.
  const float offset = travel * open;
  if (engine::Transform* l = leafLeft.Get()) l->SetLocalPosition({-travel * 0.5f - offset, 0.0f, 0.0f});
  if (engine::Transform* r = leafRight.Get()) r->SetLocalPosition({travel * 0.5f + offset, 0.0f, 0.0f});
}

}  // namespace game::DoorLoadScene
