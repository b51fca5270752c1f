/*
 * Binds two animation event names to methods that raise the matching event list. Both constructors
 * call RegisterEvents, so the names are bound whether the first component is built fresh or
 * copied.
 */
#include "game/presentation/relays/KeyFromAnimation.h"

#include "engine/animation/AnimationEvents.h"

namespace game {

namespace {
void RegisterEvents() {
  // The static's initialiser runs on the first call only, so many components still register once.
  static const bool registered = [] {
    engine::AnimationEvents::Register<KeyFromAnimation>("KeyAction", &KeyFromAnimation::KeyAction);
    engine::AnimationEvents::Register<KeyFromAnimation>("KeyAction2", &KeyFromAnimation::KeyAction2);
    return true;
  }();
  (void)registered;
}
}  // namespace

KeyFromAnimation::KeyFromAnimation() { RegisterEvents(); }

KeyFromAnimation::KeyFromAnimation(const KeyFromAnimation& o) : Behaviour(o), myEvent(o.myEvent), myEvent2(o.myEvent2) {
  RegisterEvents();
}

void KeyFromAnimation::KeyAction() { myEvent.Raise(); }

void KeyFromAnimation::KeyAction2() { myEvent2.Raise(); }

}  // namespace game
