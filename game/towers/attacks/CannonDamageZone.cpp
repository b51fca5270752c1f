/*
 * Answers damage queries by asking the tower held in subCannon; with that handle empty, damage is
 * zero, the kind is pk_Heart and the terrain is a default one.
 */
#include "game/towers/attacks/CannonDamageZone.h"

#include "game/towers/control/Sub_Cannon.h"

namespace game::Cannon {

float CannonDamageZone::GetDamage(engine::GameObject* objOffAppterGetDamage) {
  Sub_Cannon* tower = subCannon.Get();
  return tower ? tower->GetDamage(objOffAppterGetDamage) * xDamage : 0.0f;
}

TypeDamageAttack CannonDamageZone::GetTypeDamageAttack() {
  // Tested before the tower, so a zone's own kind holds even without one.
  if (isOwnTypeDamage) return typeDamageOwn;
  Sub_Cannon* tower = subCannon.Get();
  return tower ? tower->GetTypeDamageAttack() : TypeDamageAttack::pk_Heart;
}

TypeTerrain CannonDamageZone::GetTypeTerrain() {
  Sub_Cannon* tower = subCannon.Get();
  return tower ? tower->GetTypeTerrain() : TypeTerrain();
}

}  // namespace game::Cannon
