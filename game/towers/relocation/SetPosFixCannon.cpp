/*
 * Copies the anchor's position in LateUpdate, after the frame's Update moves; without an anchor,
 * or with copying off, the tower can be moved freely.
 */
#include "game/towers/relocation/SetPosFixCannon.h"

namespace game {

void SetPosFixCannon::LateUpdate() {
  if (!isOnSetPos) return;
  if (engine::Transform* anchor = traToSetPos.Get()) transform->SetPosition(anchor->Position());
}

void SetPosFixCannon::SetParentPosFixThis(engine::Transform* traParent, engine::Vector3 pos) {
  if (!traToSetPos) traToSetPos = engine::GameObject::Create("ObjToSetPosCannon")->transform;
  engine::Transform* anchor = traToSetPos.Get();
  anchor->SetParent(traParent, true);
  // Set in world space after the parenting, so the parent's own offset does not shift it.
  anchor->SetPosition(pos);
}

engine::GameObject* SetPosFixCannon::GetObjLandParent() const {
  engine::Transform* anchor = traToSetPos.Get();
  engine::Transform* parent = anchor ? anchor->Parent() : nullptr;
  return parent ? parent->gameObject : nullptr;
}

}  // namespace game
