/*
 * Lets other code read and change the turret's health through one component, passing changes to
 * the damage side and reads to the data. Each call wires first, so it also works before Awake.
 */
#include "game/enemies/turrets/Sub_EnemyCannon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/turrets/EnemyCannonAttacked.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"

namespace game {

void Sub_EnemyCannon::Awake() { Wire(); }

void Sub_EnemyCannon::Wire() {
  if (!enemyData) enemyData = gameObject->GetComponent<Enemy_Data_InObj>();
  if (!enemyAttacked) enemyAttacked = gameObject->GetComponent<EnemyCannonAttacked>();
}

// The terrain is ignored here, so a caller that cares must compare it beforehand.
void Sub_EnemyCannon::AddHeart(TypeTerrain, float minusHeart) {
  Wire();
  if (EnemyCannonAttacked* attacked = enemyAttacked.Get()) attacked->SetAddHeart(minusHeart);
}

float Sub_EnemyCannon::GetHeart() {
  Wire();
  // Without data the turret reports 0 health.
  return enemyData ? enemyData->GetHeart() : 0;
}

TypeTerrain Sub_EnemyCannon::GetTypeTerrain() {
  Wire();
  return enemyData ? enemyData->GetTypeTerrain() : TypeTerrain();
}

engine::Vector3 Sub_EnemyCannon::GetPos(TypeGetPos, engine::GameObject*) { return transform->Position(); }

}  // namespace game
