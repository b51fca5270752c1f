/*
 * Holds the hero's entry point and first target, filling unset ones from the object's first two
 * children, while the first live instance registers itself in instan.
 */
#include "game/heroes/entry/PosFirstAppearHero.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Handle<PosFirstAppearHero> PosFirstAppearHero::instan;

void PosFirstAppearHero::Awake() {
  if (!instan) instan = this;
  const auto& children = gameObject->transform->Children();
  if (!traPosAppear && !children.empty()) traPosAppear = children[0];
  if (!traPosTarget && children.size() > 1) traPosTarget = children[1];
}

void PosFirstAppearHero::Start() {
  if (!instan) instan = this;
}

void PosFirstAppearHero::OnDestroy() {
  // Only the registered instance clears the handle, so destroying a duplicate leaves it in place.
  if (instan.Get() == this) instan.Reset();
}

void PosFirstAppearHero::SetPosMoveToTarget(engine::Vector3 pos) {
  posMoveToTarget = pos;
  isSetPos = true;
}

engine::Vector3 PosFirstAppearHero::GetPosMoveToTarget() const {
  if (isSetPos) return posMoveToTarget;
  const engine::Transform* t = traPosTarget.Get();
  return t ? t->Position() : transform->Position();
}

}  // namespace game
