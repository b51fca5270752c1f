/*
 * Saves the parent before detaching, since it could not be read afterwards, then copies its
 * position each update while it still exists.
 */
#include "game/presentation/relays/ParentNullSetPosParentOld.h"

#include "engine/core/Transform.h"

namespace game {

void ParentNullSetPosParentOld::Start() {
  traParent = transform->Parent();
  transform->SetParent(nullptr, true);
}

void ParentNullSetPosParentOld::Update() {
  if (engine::Transform* parent = traParent.Get()) transform->SetPosition(parent->Position());
}

}  // namespace game
