/*
 * Registers OffThis as an animation event and acts on typeOff when it fires. The three hiding
 * modes share HideAncestor; the other two disable a component and leave the object active. The
 * collider is looked up in Start, the animator when the event first needs it.
 */
#include "game/presentation/relays/KeyOffObjFromAnimation.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

namespace {
void RegisterEvents() {
  static const bool registered = [] {
    engine::AnimationEvents::Register<KeyOffObjFromAnimation>("OffThis", &KeyOffObjFromAnimation::OffThis);
    return true;
  }();
  (void)registered;
}
}  // namespace

KeyOffObjFromAnimation::KeyOffObjFromAnimation() { RegisterEvents(); }

// A field added to the class must be added to this list too, or copies get its default instead of
// the source's value.
KeyOffObjFromAnimation::KeyOffObjFromAnimation(const KeyOffObjFromAnimation& o)
    : Behaviour(o),
      typeOff(o.typeOff),
      colliThis(o.colliThis),
      animatorThis(o.animatorThis),
      isGetAniThis(o.isGetAniThis) {
  RegisterEvents();
}

void KeyOffObjFromAnimation::OnEnable() {
  // A reused object starts with its collider on.
  if (typeOff == TypeOff::offColliderThis && colliThis) colliThis->SetEnabled(true);
}

void KeyOffObjFromAnimation::Start() {
  if (typeOff == TypeOff::offColliderThis && !colliThis) colliThis = GetComponent<engine::Collider2D>();
}

void KeyOffObjFromAnimation::HideAncestor(int up) {
  engine::Transform* t = transform;
  // up is the number of parents to climb: 0 is this object, 2 the grandparent. Running out of
  // parents leaves t null, and nothing is hidden.
  for (int i = 0; i < up && t; ++i) t = t->Parent();
  if (!t) {
    engine::Log::Warning("KeyOffObjFromAnimation " + Name() + ": no object that far up to hide");
    return;
  }
  t->gameObject->SetActive(false);
}

void KeyOffObjFromAnimation::OffThis() {
  switch (typeOff) {
    case TypeOff::offThis:
      HideAncestor(0);
      return;
    case TypeOff::offParentThis:
      HideAncestor(1);
      return;
    case TypeOff::offParentParentThis:
      HideAncestor(2);
      return;
    case TypeOff::offColliderThis:
      if (colliThis) colliThis->SetEnabled(false);
      return;
    default:
      // The flag makes a failed lookup final, so later events do not search again.
      if (!animatorThis && !isGetAniThis) {
        animatorThis = GetComponent<engine::Animator>();
        isGetAniThis = true;
      }
      if (animatorThis) animatorThis->SetEnabled(false);
      return;
  }
}

}  // namespace game
