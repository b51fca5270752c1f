/*
 * Finds the unit's state on the same object: afresh at wake-up, or through WireData while the
 * handle is empty.
 */
#include "game/enemies/unit/Enemy_GetComponentData.h"

#include "engine/core/GameObject.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"

namespace game {

void Enemy_GetComponentData::Awake() { dataEnemy = gameObject->GetComponent<Enemy_Data_InObj>(); }

void Enemy_GetComponentData::WireData() {
  if (!dataEnemy) dataEnemy = gameObject->GetComponent<Enemy_Data_InObj>();
}

}  // namespace game
